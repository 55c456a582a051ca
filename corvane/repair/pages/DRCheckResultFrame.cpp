#include "repair/pages/DRCheckResultFrame.h"

#include "repair/pages/DRFormParts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

struct DRCheckResultFrame::Form
{
    QLabel* labelDoctor = nullptr;
    QLabel* labelDBStatus = nullptr;
    QLabel* labelNote = nullptr;
    QLabel* label = nullptr;
    QLabel* labelCheckResult = nullptr;
    QToolButton* toolButtonCancel = nullptr;
    QToolButton* toolButtonContinue = nullptr;
};

using DRFormParts::frameIn;
using DRFormParts::layoutOn;

DRCheckResultFrame::DRCheckResultFrame(QWidget* parent)
    : QFrame(parent)
    , m_form(new Form)
{
    setObjectName(QStringLiteral("DRCheckResultFrameClass"));
    resize(609, 492);
    auto* top = layoutOn<QVBoxLayout>(this, "verticalLayout_2");

    QFrame* row1 = frameIn(this, "horizontalFrame");
    row1->setMinimumHeight(150);
    auto* row1Layout = layoutOn<QHBoxLayout>(row1, "horizontalLayout", QMargins{35, 25, 35, 25});
    m_form->labelDoctor = new QLabel(row1);
    m_form->labelDoctor->setObjectName(QStringLiteral("labelDoctor"));
    m_form->labelDoctor->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_form->labelDoctor->setMinimumSize(120, 150);
    m_form->labelDoctor->setScaledContents(true);
    m_form->labelDoctor->setAlignment(Qt::AlignCenter);
    row1Layout->addWidget(m_form->labelDoctor);
    QFrame* shortMsg = frameIn(row1, "frameShortMsg");
    auto* shortLayout = layoutOn<QVBoxLayout>(shortMsg, "verticalLayout");
    m_form->labelDBStatus = new QLabel(shortMsg);
    m_form->labelDBStatus->setObjectName(QStringLiteral("labelDBStatus"));
    m_form->labelDBStatus->setWordWrap(true);
    shortLayout->addWidget(m_form->labelDBStatus);
    row1Layout->addWidget(shortMsg);
    row1Layout->addItem(new QSpacerItem(120, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    top->addWidget(row1);

    QFrame* row2 = frameIn(this, "horizontalFrame1");
    auto* row2Layout = layoutOn<QHBoxLayout>(row2, "horizontalLayout_3");
    row2Layout->addItem(new QSpacerItem(80, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    QFrame* result = frameIn(row2, "frameResult");
    auto* resultLayout = layoutOn<QVBoxLayout>(result, "verticalLayout_3");
    resultLayout->setSpacing(6);
    auto* noteRow = new QHBoxLayout;
    noteRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_form->labelNote = new QLabel(result);
    m_form->labelNote->setObjectName(QStringLiteral("labelNote"));
    m_form->label = new QLabel(result);
    m_form->label->setObjectName(QStringLiteral("label"));
    noteRow->addWidget(m_form->labelNote);
    noteRow->addWidget(m_form->label, 1);
    resultLayout->addLayout(noteRow);
    m_form->labelCheckResult = new QLabel(result);
    m_form->labelCheckResult->setObjectName(QStringLiteral("labelCheckResult"));
    m_form->labelCheckResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_form->labelCheckResult->setWordWrap(true);
    resultLayout->addWidget(m_form->labelCheckResult, 1);
    row2Layout->addWidget(result, 1);
    row2Layout->addItem(new QSpacerItem(80, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    top->addWidget(row2, 1);

    QFrame* bottom = frameIn(this, "bottomToolBar");
    auto* bottomLayout = layoutOn<QHBoxLayout>(bottom, "horizontalLayout_2");
    bottomLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form->toolButtonCancel = new QToolButton(bottom);
    m_form->toolButtonCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    m_form->toolButtonCancel->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_form->toolButtonContinue = new QToolButton(bottom);
    m_form->toolButtonContinue->setObjectName(QStringLiteral("toolButtonContinue"));
    m_form->toolButtonContinue->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bottomLayout->addWidget(m_form->toolButtonCancel);
    bottomLayout->addWidget(m_form->toolButtonContinue);
    bottomLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addWidget(bottom);

    retranslateForm();
    connect(m_form->toolButtonCancel, &QToolButton::clicked, this, &DRCheckResultFrame::cancelFromCheckResult);
    connect(m_form->toolButtonContinue, &QToolButton::clicked, this, &DRCheckResultFrame::continueFromCheckResult);
}

DRCheckResultFrame::~DRCheckResultFrame() { delete m_form; }

void DRCheckResultFrame::retranslateForm()
{
    m_form->label->setText(QCoreApplication::translate("DRCheckResultFrameClass", "Note:"));
    // The buttons show the skin's icons; a skin without icons shows these names instead.
    m_form->toolButtonCancel->setText(QCoreApplication::translate("DRCheckResultFrameClass", "Cancel"));
    m_form->toolButtonContinue->setText(QCoreApplication::translate("DRCheckResultFrameClass", "Continue"));
}

int DRCheckResultFrame::repairType(const DeviceDBStatus_st* status)
{
    const int s0 = status->itdbStatus, s1 = status->sqdbStatus, s2 = status->mediadirStatus;
    if (s0 == -1 && s1 == -1 && s2 == -1)
        m_repairType = NotRepairable;
    else if (s1 == -1 || s1 == 1)
        m_repairType = s2 == 1 ? ITunesDatabase : ITunesDatabaseAndFiles;
    else if (s1 == 0)
        m_repairType = s2 == 1 ? BothDatabases : Everything;
    else
        m_repairType = NotRepairable;
    return m_repairType;
}

void DRCheckResultFrame::showStatus(const DeviceDBStatus_st* status)
{
    const int type = repairType(status);
    QString headline, explanation;
    switch (type) {
    case ITunesDatabase:
        headline = tr("iTunes Database has damaged condition!");
        explanation = tr("Device Database hasn't damaged condition, and its file information is basically complete; "
                         "but iTunes Database has damaged condition, so need to repair iTunes Database with two "
                         "steps:\n  1. Find the multimedia files in your device, and please check and modify their "
                         "ID3 info;\n  2. Save all file information and repair database.");
        break;
    case BothDatabases:
        headline = tr("Device Database and iTunes Database both have damaged conditions!");
        explanation = tr("Device Database and iTunes Database both have damaged conditions, so the program will "
                         "generate brand new databases with two steps:\n  1. Find the multimedia files in your "
                         "device, and please check and modify their ID3 info;\n  2. Save all file information and "
                         "repair databases.");
        break;
    case Everything:
        headline = tr("Device Database, iTunes Database and device file catalogue all have damaged conditions.");
        explanation = tr("Device Database, iTunes Database and device file catalogue all have damaged conditions. "
                         "The program will try to repair your multimedia files with two steps:\n  1. Find the "
                         "multimedia files in your device, and please check and modify their ID3 info;\n  2. Save "
                         "all file information and repair all databases.");
        break;
    case ITunesDatabaseAndFiles:
        headline = tr("iTunes database and device file catalogue both have damaged conditions!");
        explanation = tr("iTunes Database and device file catalogue both have damaged conditions. The program will "
                         "try to repair your multimedia files with two steps:\n  1. Find the multimedia files in "
                         "your device, and please check and modify their ID3 info;\n  2. Save all file information "
                         "and repair all databases.");
        break;
    default:
        m_form->toolButtonContinue->setEnabled(false);
        headline = tr("iTunes Database has damaged condition!");
        explanation = tr("The database in device is badly damaged, and this program cannot repair it. But you can "
                         "repair it using \"Restore\" function of iTunes.");
        break;
    }
    m_form->labelDBStatus->setText(headline);
    m_form->labelCheckResult->setText(explanation);
}

void DRCheckResultFrame::resetStatus(DeviceDBStatus_st* status)
{
    status->itdbStatus = 1;
    status->sqdbStatus = 1;
    status->mediadirStatus = 1;
}

bool DRCheckResultFrame::isITunesDatabaseDamaged(const DeviceDBStatus_st* status) { return status->itdbStatus != 1; }

bool DRCheckResultFrame::leaveWarning(const DeviceDBStatus_st* status, QString& text)
{
    const bool damaged = isITunesDatabaseDamaged(status);
    if (!damaged)
        return false;
    switch (repairType(status)) {
    case ITunesDatabase:
    case ITunesDatabaseAndFiles:
        text = tr("iTunes Database repair isn't completed. If don't finish repair, this program cannot load all "
                  "multimedia files from current device normally.");
        break;
    case BothDatabases:
    case Everything:
        text = tr("The device repair isn't completed. If don't finish repair, this program cannot load all "
                  "multimedia files from current device normally.");
        break;
    default: break;
    }
    return true;
}

void DRCheckResultFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}
