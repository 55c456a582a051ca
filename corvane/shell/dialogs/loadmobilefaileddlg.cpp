#include "shell/dialogs/loadmobilefaileddlg.h"
#include "ui_loadmobilefaileddlg.h"

#include <OvSettings.h>

#include <QEvent>
#include <QStyle>

loadmobilefaileddlg::loadmobilefaileddlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::loadmobilefaileddlg>())
{
    m_ui->setupUi(this);
    // The skin may give its own picture; the platform's warning sign until it does.
    m_ui->lbliTunesWarnIcon->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    connect(m_ui->okButton, &QPushButton::clicked, this, &loadmobilefaileddlg::closedlg);
}

loadmobilefaileddlg::~loadmobilefaileddlg() = default;

QString loadmobilefaileddlg::showSettingKey() { return QStringLiteral("Preferences/ShowiTunesLoadFailedDlg"); }

void loadmobilefaileddlg::closedlg()
{
    OvSettings::instance()->setApplicationParam(showSettingKey(), !m_ui->chkShowAgain->isChecked());
    done(0);
}

void loadmobilefaileddlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
