#pragma once

// Answers the framework's modal message boxes from inside their modal loops, one queued
// answer per box, in the order the boxes open, and keeps each box's title and text.

#include <OvMessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        m_poll.start();
    }

    // Queues the button that the next box gets; before it is pressed, whileOpen runs
    // with the box on screen.
    void answer(QDialogButtonBox::StandardButton button, std::function<void()> whileOpen = {})
    {
        m_answers.append({button, std::move(whileOpen)});
    }
    int pending() const { return int(m_answers.size()); }

    QStringList titles;
    QStringList texts;

private:
    struct Answer
    {
        QDialogButtonBox::StandardButton button;
        std::function<void()> whileOpen;
    };

    void poll()
    {
        if (m_answers.isEmpty())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = modal ? modal->findChild<OvMessageBox*>() : nullptr;
        if (!box || box == m_lastBox)
            return;
        m_lastBox = box;
        const Answer next = m_answers.takeFirst();
        titles << modal->windowTitle();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo")))
            texts << label->text();
        if (next.whileOpen)
            next.whileOpen();
        if (QAbstractButton* button = box->button(next.button))
            button->click();
    }

    QTimer m_poll;
    QList<Answer> m_answers;
    QPointer<OvMessageBox> m_lastBox;
};
