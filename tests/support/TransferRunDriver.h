#pragma once

// Drives the windows of a transfer that a test starts: confirms the transfer question and
// closes the "Task Process" window with OK once its run has ended, keeping its details
// (and, when shotName is set, a review shot of the ended window).

#include "ReviewShots.h"
#include "TaskWindowProbe.h"
#include "transfer/TransferProgressForm.h"
#include "transfer/exportMessageDlg.h"

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class TransferRunDriver : public QObject
{
public:
    TransferRunDriver()
    {
        using namespace TaskWindowProbe;
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto* box = shownContent<exportMessageDlg>(); box && box != m_lastBox) {
                m_lastBox = box;
                box->accept();
                return;
            }
            if (auto* form = shownContent<TransferProgressForm>(); form && form != m_lastForm && hasEnded(form)) {
                m_lastForm = form;
                ++runs;
                details = TaskWindowProbe::details(form);
                if (!shotName.isEmpty())
                    ReviewShots::shoot(form->window(), shotName);
                child<QPushButton>(form, "btnOk")->click();
            }
        });
        m_poll.start(10);
    }
    int runs = 0;
    QString details;
    QString shotName;

private:
    QTimer m_poll;
    QPointer<exportMessageDlg> m_lastBox;
    QPointer<TransferProgressForm> m_lastForm;
};
