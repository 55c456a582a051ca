#include "OvAboutDlg.h"

#include "OvProductInfo.h"
#include "OvResourceMgr.h"
#include "ui_OvAboutDlg.h"

#include <QEvent>
#include <QPixmap>

namespace {
QSize aboutImageSize()
{
    const double zoom = OvResourceMgr::getZoomDPI();
    return QSize(int(476 * zoom), int(138 * zoom));
}
} // namespace

OvAboutDlg::OvAboutDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OvAboutDlg>())
{
    m_ui->setupUi(this);
    m_ui->lblAboutImage->setFixedSize(aboutImageSize());
    m_ui->frmVertProductVersion->hide();
    updateAboutInfo();
}

OvAboutDlg::~OvAboutDlg() = default;

void OvAboutDlg::setHorzProductVersion(bool horizontal)
{
    if (horizontal == m_horzProductVersion)
        return;
    m_horzProductVersion = horizontal;
    m_ui->frmHorzProductVersion->setVisible(horizontal);
    m_ui->frmVertProductVersion->setVisible(!horizontal);
}

void OvAboutDlg::setLinkFontColor(const QColor& color)
{
    m_linkFontColor = color;
    updateAboutInfo();
}

QString OvAboutDlg::link(const QString& address) const
{
    // The address comes from the product files; it is escaped so that it can only ever
    // be the link's text and target.
    const QString escaped = address.toHtmlEscaped();
    if (m_linkFontColor.isValid()) {
        return QStringLiteral(" <a href=\"%1\" style=\"color:%2\">%1</a>").arg(escaped, m_linkFontColor.name());
    }
    return QStringLiteral(" <a href=\"%1\">%1</a>").arg(escaped);
}

void OvAboutDlg::updateAboutInfo()
{
    const OvProductInfo* product = OvProductInfo::instance();

    const QString name = product->productName();
    m_ui->labelProduct->setText(name);
    m_ui->labelProduct_2->setText(name);

    const QString version = tr("Version: %1").arg(product->productVersion());
    m_ui->labelVersion->setText(version);
    m_ui->labelVersion_2->setText(version);

    // Where the product names no address, the box shows none.
    const QString home = product->homePage().trimmed();
    const QString support = product->supportUrl().trimmed();
    m_ui->labelHomePage->setText(home.isEmpty() ? QString() : tr("HomePage:") + link(home));
    m_ui->labelHomePage->setVisible(!home.isEmpty());
    m_ui->labelSupport->setText(support.isEmpty() ? QString() : tr("Support:") + link(support));
    m_ui->labelSupport->setVisible(!support.isEmpty());

    // "Copyright © 2008-2026 Company. All rights reserved."
    m_ui->labelCopyright->setText(tr("Copyright") + QStringLiteral(" <span>&copy;</span> ")
                                  + tr("%1 %2. All rights reserved.")
                                            .arg(product->foundToYear(), product->companyFullName().toHtmlEscaped()));

    const QPixmap image(OvResourceMgr::instance()->aboutImagePath());
    if (image.isNull())
        m_ui->lblAboutImage->clear();
    else
        m_ui->lblAboutImage->setPixmap(image.scaled(aboutImageSize(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void OvAboutDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateAboutInfo();
    }
}
