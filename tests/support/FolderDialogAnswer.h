#pragma once

// Answers a test's folder dialog (QFileDialog) from inside its modal loop.

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>

#include <memory>

// Answers the folder dialog with folder for as long as the returned timer lives (a
// dialog still reading its folder may miss the first answer, so it is repeated); the
// dialog's caption is kept in caption when one is given.
inline std::unique_ptr<QTimer> answerFolderDialog(const QString& folder, QString* caption = nullptr)
{
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [folder, caption] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                if (caption)
                    *caption = dialog->windowTitle();
                dialog->setDirectory(folder);
                dialog->selectFile(QString());
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
        }
    });
    timer->start(50);
    return timer;
}
