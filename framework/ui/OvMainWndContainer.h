#pragma once

#include "OvBaseContainer.h"
#include "OvMainWindow.h"

// The framed main window around a content main window of type T (a QMainWindow): built
// with the parent and true (title bar shown); the content is m_pContent.
template <class T>
class OvMainWndContainer : public OvBaseContainer<T, OvMainWindow>
{
public:
    OvMainWndContainer(QWidget* parent, bool showTitleBar)
        : OvBaseContainer<T, OvMainWindow>(parent, showTitleBar)
    {
    }

    ~OvMainWndContainer() override = default;
};
