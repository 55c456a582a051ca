/*
 * Builds a small notice in code, with a text, a clickable link and a check box over an OK button.
 * The check box is the inverse of the stored "show at start-up" option: the constructor reads the
 * option into it and accept() writes it back. Texts are set in retranslate(), which runs at
 * construction and again on a language change.
 */
#include "convert/dialogs/ATISupportNotifyDlg.h"

#include "device/settings/ConverterOptionHolder.h"

#include <OvProductInfo.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ATISupportNotifyDlg::ATISupportNotifyDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ATISupportNotifyDlg"));
    resize(478, 89);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("frmContent"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* container = new QFrame(content);
    container->setObjectName(QStringLiteral("frmContentContainer"));
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(container);
    m_text->setObjectName(QStringLiteral("label"));
    m_text->setMinimumSize(460, 24);
    m_text->setWordWrap(true);
    m_link = new QLabel(container);
    m_link->setObjectName(QStringLiteral("labelATISupport"));
    // Without this a click would only emit linkActivated, and no browser would open.
    m_link->setOpenExternalLinks(true);
    containerLayout->addWidget(m_text);
    containerLayout->addWidget(m_link);
    contentLayout->addWidget(container);
    outer->addWidget(content);

    auto* buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    buttonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttonColumn = new QVBoxLayout(buttonFrame);
    buttonColumn->setObjectName(QStringLiteral("verticalLayout"));
    buttonColumn->setSpacing(0);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins margins = row->contentsMargins();
    // Only the left margin is fixed, at 9; the other three keep the layout's own values.
    row->setContentsMargins(9, margins.top(), margins.right(), margins.bottom());
    m_hide = new QCheckBox(buttonFrame);
    m_hide->setObjectName(QStringLiteral("chkHideThisMsg"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, buttonFrame);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(m_hide);
    row->addWidget(buttons);
    buttonColumn->addLayout(row);
    outer->addWidget(buttonFrame);
    // Goes to the override, so OK stores the check box before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &ATISupportNotifyDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    retranslate();
    m_hide->setChecked(!ConverterOptionHolder::instance()->isATISupportShowAtStartUp());
}

void ATISupportNotifyDlg::retranslate()
{
    m_text->setText(tr("In order to use the AMD APP technology, you have to install AMD Graphics Driver first. More "
                       "info, please visit:"));
    m_hide->setText(tr("Do not show this message again"));
    // Escaping keeps a quote or ampersand in the address from breaking the href attribute or the
    // link text.
    const QString url = OvProductInfo::instance()->extendParam(QStringLiteral("aboutATIUrl")).toHtmlEscaped();
    // The two-argument arg() fills both places in one pass. Chained calls would scan the inserted
    // address again and could take a sequence in it such as %2F for the marker %2.
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url, url));
}

void ATISupportNotifyDlg::accept()
{
    // A ticked box stores false, and the next dialog then starts with the box ticked. Leaving the
    // dialog by Escape does not come through here and keeps the option as it was.
    ConverterOptionHolder::instance()->setATISupportShowAtStartUp(!m_hide->isChecked());
    QDialog::accept();
}

void ATISupportNotifyDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
