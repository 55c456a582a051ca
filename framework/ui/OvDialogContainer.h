#pragma once

#include "OvBaseContainer.h"
#include "OvDialogEx.h"

// The one way the program shows a dialog: built on the stack with the dialog
// parent and true (title bar shown), configured through m_pContent, run with exec().
template <class T>
class OvDialogContainer : public OvBaseContainer<T, OvDialogEx>
{
public:
    OvDialogContainer(QWidget* parent, bool showTitleBar)
        : OvBaseContainer<T, OvDialogEx>(parent, showTitleBar)
    {
    }

    ~OvDialogContainer() override = default;
};
