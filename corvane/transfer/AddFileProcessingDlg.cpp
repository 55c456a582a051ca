/*
 * Passes the scan's file, result and progress values on to the form's widgets, and turns each way
 * of dismissing the window into the same signal, userCancelProcess. The Cancel slot, reject() and
 * closeEvent() emit it and leave the window open, so it ends through accept(), which the owner of
 * the scan calls.
 */
#include "transfer/AddFileProcessingDlg.h"
#include "ui_AddFileProcessingDlg.h"

#include <OvResourceMgr.h>

#include <QCloseEvent>
#include <QFontMetrics>

#include <cmath>

AddFileProcessingDlg::AddFileProcessingDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AddFileProcessingDlg>())
{
    m_ui->setupUi(this);
    // After setupUi() the size is the form's own, and it is scaled and rounded: at zoom 1.5 a
    // width of 401 gives a minimum of 602.
    const double zoom = OvResourceMgr::getZoomDPI();
    setMinimumSize(int(std::lround(size().width() * zoom)), int(std::lround(size().height() * zoom)));
    // No minimize or maximize button on the frame. The close button stays (it asks the
    // scan to stop); with it Qt keeps the system-menu hint, whatever is asked.
    setWindowFlags((windowFlags() | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &AddFileProcessingDlg::onBtnCancelClicked);
    m_ui->progressBar->hide();
}

AddFileProcessingDlg::~AddFileProcessingDlg() = default;

void AddFileProcessingDlg::setProcessingFilePath(const QString& path)
{
    QLabel* line = m_ui->lblProcessFilePath;
    const QString text = tr("Processing:%1").arg(path);
    // The cut fits the label's width at this moment and is not redone when the label is resized
    // later.
    line->setText(QFontMetrics(line->font()).elidedText(text, Qt::ElideRight, line->width()));
}

void AddFileProcessingDlg::setProcessResult(const QString& result)
{
    m_ui->lblProcessResult->setText(tr("Result:%1").arg(result));
}

void AddFileProcessingDlg::setProgressMaximum(int maximum) { m_ui->loadProgress->setMaximum(maximum); }

void AddFileProcessingDlg::setProgressValue(int value) { m_ui->loadProgress->setValue(value); }

void AddFileProcessingDlg::setCurrentPage(bool busy) { m_ui->stackedWidget->setCurrentIndex(busy ? 1 : 0); }

// The base reject() is not called: it would end the dialog while the scan still runs.
void AddFileProcessingDlg::reject() { emit userCancelProcess(); }

void AddFileProcessingDlg::onBtnCancelClicked() { emit userCancelProcess(); }

void AddFileProcessingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit userCancelProcess();
}

void AddFileProcessingDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The two lines keep what they show until the next file or result.
    const QString processing = m_ui->lblProcessFilePath->text();
    const QString result = m_ui->lblProcessResult->text();
    // This call sets the form's texts again, so both lines are read before it and written back
    // after it.
    m_ui->retranslateUi(this);
    m_ui->lblProcessFilePath->setText(processing);
    m_ui->lblProcessResult->setText(result);
}
