#pragma once

// Answers the modal windows a test opens: a timer looks for the first visible window of
// the kind asked for (a framed message box, a file dialog, any content widget) and acts
// on it once, so a test can drive code that runs its own modal loop.

#include <OvMessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace DialogAnswers {

// The first visible top-level window that is a T or holds one.
template <class T>
T* shownWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        if (auto* found = qobject_cast<T*>(window))
            return found;
        if (auto* found = window->findChild<T*>(); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Acts once on the first T that shows while the returned timer lives. A file dialog that
// has not finished reading its folder may refuse an answer and say so in a message box;
// with repeat set the action is then tried again until the dialog has gone.
template <class T>
std::unique_ptr<QTimer> whenShown(const std::function<void(T*)>& action, bool repeat = false)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [raw, action, repeat] {
        if (repeat) {
            if (auto* box = shownWindow<QMessageBox>()) {
                box->close();
                return;
            }
        }
        if (T* window = shownWindow<T>()) {
            if (!repeat)
                raw->stop();
            action(window);
        }
    });
    timer->start(20);
    return timer;
}

// Presses a button of the next framed message box, remembering its title and text.
struct MessageAnswer
{
    QString title;
    QString text;
    int shown = 0;
};

inline std::unique_ptr<QTimer> answerMessage(QDialogButtonBox::StandardButton button, MessageAnswer* seen)
{
    return whenShown<OvMessageBox>([button, seen](OvMessageBox* box) {
        if (seen) {
            ++seen->shown;
            if (QWidget* frame = box->window())
                seen->title = frame->windowTitle();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo")))
                seen->text = label->text();
        }
        if (QAbstractButton* pressed = box->button(button))
            pressed->click();
        else
            box->reject();
    });
}

// Answers the next folder dialog with folder (an empty text cancels it), remembering
// its caption and the folder it started in.
struct FolderAnswer
{
    QString caption;
    QString start;
    int shown = 0;
};

inline std::unique_ptr<QTimer> answerFolder(const QString& folder, FolderAnswer* seen)
{
    return whenShown<QFileDialog>(
            [folder, seen](QFileDialog* dialog) {
                if (seen && seen->shown++ == 0) {
                    seen->caption = dialog->windowTitle();
                    seen->start = dialog->directory().absolutePath();
                }
                if (folder.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // With nothing typed, a folder dialog answers the folder it shows. The answer
                // is given from a timer of its own: a refusal runs a message box, which this
                // timer must stay free to close.
                dialog->setDirectory(folder);
                dialog->selectFile(QString());
                if (auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    typed->clear();
                QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
            },
            true);
}

} // namespace DialogAnswers
