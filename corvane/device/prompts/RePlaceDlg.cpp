/*
 * Turns the dialog's radio buttons and check box into one Answer code, which done() makes the
 * dialog's result.
 */
#include "device/prompts/RePlaceDlg.h"

#include "ui_RePlaceDlg.h"

#include <QCloseEvent>
#include <QEvent>

RePlaceDlg::RePlaceDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::RePlaceDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &RePlaceDlg::yes);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &RePlaceDlg::no);
    m_ui->ReplaceradioButton->setChecked(true);
}

RePlaceDlg::~RePlaceDlg() = default;

void RePlaceDlg::setInfoText(QString text)
{
    m_infoText = std::move(text);
    m_ui->infoTextBrowser->setText(m_infoText);
}

void RePlaceDlg::yes()
{
    int code = ReplaceFile;
    if (m_ui->skipradioButton->isChecked())
        code = SkipFile;
    else if (m_ui->renameadioButton->isChecked())
        code = RenameFile;
    // The three "all" answers follow the single ones in the same order, so adding 4 - 1 = 3 maps
    // RenameFile (2) to RenameAll (5); a new Answer must keep that spacing.
    if (m_ui->yestoallcheckBox->isChecked())
        code += ReplaceAll - ReplaceFile;
    done(code);
}

void RePlaceDlg::no() { done(Declined); }

void RePlaceDlg::closeEvent(QCloseEvent* event)
{
    // Closing the window ends with 7, as no() does; QDialog's own close handling would give 0.
    done(Declined);
    event->accept();
}

void RePlaceDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The question is the caller's; losing it would leave the user guessing.
        if (!m_infoText.isEmpty())
            m_ui->infoTextBrowser->setText(m_infoText);
    }
    QDialog::changeEvent(event);
}
