#pragma once

// Drives the repair wizard from inside its modal run: the open repair dialog, when there
// is one, is handed to a step that looks at its current page and clicks what a user
// would. The step runs every few milliseconds and, once the dialog is found, again at each
// change of page, once the wizard has set the new page up and before anything that comes
// later can move it on: a page the wizard leaves on its own (a quick scan or rebuild) is
// seen however busy the machine is.

#include "repair/pages/DRCheckResultFrame.h"
#include "repair/pages/DRRepairFrame.h"
#include "repair/pages/DRRepairResultFrame.h"
#include "repair/pages/DRScanFileFrame.h"
#include "repair/review/DREditFileFrame.h"
#include "repair/wizard/DeviceRepair.h"
#include "repair/wizard/DeviceRepairFrame.h"

#include <OvMessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

class RepairWizardDriver
{
public:
    using Step = std::function<void(DeviceRepair* dialog, DeviceRepairFrame* wizard)>;

    explicit RepairWizardDriver(Step step)
        : m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
        m_timer.start();
    }

    // The open repair dialog, or null.
    static DeviceRepair* openDialog()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (auto* dialog = top->findChild<DeviceRepair*>())
                return dialog;
        }
        return nullptr;
    }

    static void click(QWidget* page, const char* button)
    {
        if (auto* b = page->findChild<QToolButton*>(QLatin1String(button)); b && b->isEnabled())
            b->click();
    }

    // Continue on the review page, answering its question with Yes.
    static void continueReview(DeviceRepairFrame* wizard)
    {
        auto* poll = new QTimer;
        poll->setInterval(5);
        auto ticks = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, ticks] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = modal ? modal->findChild<OvMessageBox*>() : nullptr;
            if (box) {
                if (QAbstractButton* yes = box->button(QDialogButtonBox::Yes))
                    yes->click();
            }
            if (box || ++*ticks > 4000)
                poll->deleteLater();
        });
        poll->start();
        click(wizard->editFilePage(), "toolButtonContinue");
    }

    // Positions seen, in order, once each time they became current.
    QList<int> positions;
    int dialogsSeen = 0;

private:
    void tick()
    {
        if (m_busy) {
            // The page changed in an event loop the step runs (a message, a wait): the step
            // looks again once it has returned.
            m_again = true;
            return;
        }
        QPointer<DeviceRepair> dialog = openDialog();
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog != m_last) {
            m_last = dialog;
            ++dialogsSeen;
            if (auto* stack = dialog->frame()->findChild<QStackedWidget*>())
                QObject::connect(
                        stack, &QStackedWidget::currentChanged, &m_timer, [this] { tick(); }, Qt::QueuedConnection);
        }
        m_busy = true;
        do {
            m_again = false;
            DeviceRepairFrame* wizard = dialog->frame();
            if (positions.isEmpty() || positions.last() != wizard->currentPosition())
                positions << wizard->currentPosition();
            m_step(dialog, wizard);
        } while (m_again && dialog && dialog->isVisible());
        m_busy = false;
    }

    Step m_step;
    QTimer m_timer;
    QPointer<DeviceRepair> m_last;
    bool m_busy = false;
    bool m_again = false;
};
