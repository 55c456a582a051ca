#pragma once

#include "OvBaseContainer.h"
#include "OvMainWindow.h"

// The program's main window (a QMainWindow content of type T) inside the framed
// main window; built like OvDialogContainer, the content deleted first.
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
