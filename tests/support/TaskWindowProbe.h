#pragma once

// What the tests of the "Task Process" window read off it: widgets by object name, the
// counters, the details, the result picture, and whether OK has become the way on.

#include "transfer/TransferProgressForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>

namespace TaskWindowProbe {

template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

inline QString labelText(TransferProgressForm* form, const char* name) { return child<QLabel>(form, name)->text(); }

inline QString details(TransferProgressForm* form) { return child<QTextBrowser>(form, "textBrowser")->toPlainText(); }

inline QString resultPicture(TransferProgressForm* form) { return child<QLabel>(form, "lbl4GIF")->styleSheet(); }

// A run has ended when OK is the way on.
inline bool hasEnded(TransferProgressForm* form)
{
    auto* ok = child<QPushButton>(form, "btnOk");
    return !ok->isHidden() && ok->isEnabled() && child<QPushButton>(form, "btnCancel")->isHidden();
}

// The first visible widget of a kind inside a visible top-level window: the content of a
// dialog that a run has put up.
template <class T>
T* shownContent()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto* found = window->findChild<T*>(); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace TaskWindowProbe
