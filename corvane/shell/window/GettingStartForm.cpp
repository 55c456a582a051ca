/*
 * Fits the welcome page to the product that is running. The constructor gives the pictures, makes
 * the children, picks one of two stacked pages and then shows or hides the parts that depend on
 * ProductType and ProductFeatures. Product wording is laid over the form's own texts by
 * applyProductTexts, so it has to run after setupUi and again after each retranslateUi; the
 * language change handler does both in that order.
 */
#include "shell/window/GettingStartForm.h"
#include "ui_GettingStartForm.h"

#include "device/settings/ProductConfiguration.h"
#include "device/settings/ProductVariants.h"
#include "shell/toolbars/BLongToolBarForm.h"
#include "shell/toolbars/BOptionToolBarForm.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <QEvent>
#include <QFileInfo>

namespace {

// The product whose welcome page speaks of iPods only.
const QString kIPodOnlyProduct = QStringLiteral("Pelvarin");

} // namespace

GettingStartForm::GettingStartForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::GettingStartForm>())
{
    // The product's pictures are given before the children are made: a style sheet set on a
    // widget that has them styles each of them again, a good part of the window's start.
    m_resourceFolder = QStringLiteral("%1/").arg(OvResourceMgr::instance()->productResourceRoot());
    setStyleSheet(QStringLiteral("QFrame#frmViewZone{border-image: url(%1/getting_start_bg.png);}"
                                 "QFrame#frmViewZone_2{border-image: url(%1/getting_start_bg.png);}"
                                 "QLabel#lblDevicePic{border-image: url(%1/devicepic.png);}")
                          .arg(m_resourceFolder));
    m_ui->setupUi(this);
    // The form makes the pages as plain children; they must be stacked here before
    // setCurrentWidget below can find one of them.
    m_ui->stackedWidget->takeChildPages();

    // Set before applyProductTexts runs, which gives the nail picture only in this mode.
    m_toPcMode = exportsToComputer();
    m_ui->stackedWidget->setCurrentWidget(m_toPcMode ? m_ui->pg_topc : m_ui->pg_manager);

    applyProductTexts();

    // Phone products speak of messages and contacts in the first two steps.
    const bool phone = isPhoneProduct();
    m_ui->frmQuenlarInfo1->setVisible(!phone);
    m_ui->frmQuenlarInfo2->setVisible(!phone);
    m_ui->frmSMSInfo1->setVisible(phone);
    m_ui->frmSMSInfo2->setVisible(phone);

    m_ui->frmID3Note->setVisible(ProductFeatures.isSupportID3Edit != 0);

    m_ui->frmWorkZone->updateButtonState();
    m_ui->frmWorkZone_2->updateButtonState();
    m_ui->frmWorkZone_2->setPhoneProductMode(1);

    if (ProductType == ProductTypes::NoITunesExport)
        m_ui->frmToiTunesNote->hide();
}

// Defined here, where the Ui class is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
GettingStartForm::~GettingStartForm() = default;

BLongToolBarForm* GettingStartForm::longToolBar() const { return m_ui->frmWorkZone; }
BOptionToolBarForm* GettingStartForm::optionToolBar() const { return m_ui->frmWorkZone_2; }

void GettingStartForm::applyProductTexts()
{
    if (m_toPcMode) {
        QString picture =
                QStringLiteral("%1/nailpic_%2.png").arg(m_resourceFolder, OvResourceMgr::instance()->currentLanguage());
        // A picture for the current language comes first; where that file does not exist, the one
        // without a language in its name is used.
        if (!QFileInfo::exists(picture))
            picture = m_resourceFolder + QStringLiteral("/nailpic.png");
        m_ui->lblNailPic->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
    }

    // A native name that merely contains the word counts too.
    if (OvProductInfo::instance()->productNativeName().contains(kIPodOnlyProduct)) {
        m_ui->lblConnectTip->setText(tr("1. Please connect iPod."));
        m_ui->label_24->setText(tr(" to import file(s) to iPod."));
        m_ui->label_26->setText(tr(" to export file(s) from iPod to other devices."));
        m_ui->label_28->setText(tr(" to export file(s) from iPod to computer."));
    }

    if (ProductType == ProductTypes::PhoneDataContactsFirst)
        m_ui->lblCheckTip_2->setText(tr("2. Select Contacts/SMS and transfer to PC."));
}

void GettingStartForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back, so the product's wording has to follow it.
        m_ui->retranslateUi(this);
        applyProductTexts();
    }
}
