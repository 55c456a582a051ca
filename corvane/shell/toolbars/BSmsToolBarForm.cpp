#include "shell/toolbars/BSmsToolBarForm.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "pim/contacts/ContactDeviceCommands.h"
#include "shell/toolbars/ToolBarCommands.h"

#include <OvFileUtils.h>
#include <OvSettings.h>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QSpacerItem>
#include <QToolButton>

namespace {
using ItemType = AbstractDeviceItemData::ItemType;

// The products that import, delete and restore contacts on the device.
bool contactProduct() { return ProductType == ProductTypes::CameraRoll || ProductType == ProductTypes::CameraRoll2; }
} // namespace

BSmsToolBarForm::BSmsToolBarForm(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("BSmsToolBarForm"));
    resize(542, 69);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->addItem(new QSpacerItem(44, 37, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnAdd = addButton("btnAdd");
    m_btnIPhoneTransfer = addButton("btnIPhoneTransfer");
    m_btnBackup = addButton("btnBackup");
    m_btnDelete = addButton("btnDelete");
    m_btnIPhoneRestore = addButton("btnIPhoneRestore");
    layout->addItem(new QSpacerItem(29, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    const QString preferred = currentPreferences.destinationDirectory;
    m_folder = !preferred.isEmpty() && !OvFileUtils::makeOSLikePath(preferred).isEmpty()
                       ? OvFileUtils::makeOSLikePath(preferred)
                       : OvSettings::instance()->outputRootDir();

    ContactDeviceCommands* contacts = ContactDeviceCommands::instance();
    m_addMenu = new QMenu(this);
    m_importCsvAction = m_addMenu->addAction(QString());
    m_importVcardAction = m_addMenu->addAction(QString());
    m_btnAdd->setMenu(m_addMenu);
    m_btnAdd->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_btnAdd, &QToolButton::clicked, contacts, &ContactDeviceCommands::onImportContact4Csv);
    connect(m_importCsvAction, &QAction::triggered, contacts, &ContactDeviceCommands::onImportContact4Csv);
    connect(m_importVcardAction, &QAction::triggered, contacts, &ContactDeviceCommands::onImportContact4Vcf);
    connect(m_btnIPhoneTransfer, &QToolButton::clicked, this, &BSmsToolBarForm::onIPhoneTransferStartslots);
    connect(m_btnBackup, &QToolButton::clicked, this, &BSmsToolBarForm::onBackupStartslots);
    connect(m_btnDelete, &QToolButton::clicked, contacts, &ContactDeviceCommands::onDeleteCheckedContact);
    connect(m_btnIPhoneRestore, &QToolButton::clicked, contacts, &ContactDeviceCommands::onRestoreContact);
    retranslate();
    updateButtonStates();
}

BSmsToolBarForm::~BSmsToolBarForm() = default;

QToolButton* BSmsToolBarForm::addButton(const char* name)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout()->addWidget(button);
    return button;
}

void BSmsToolBarForm::updateButtonStates()
{
    const DeviceModel* model = DeviceModel::instance();
    const int t = model->currentItemType();
    const bool variant = contactProduct();
    const int checked = model->checkedContactCount();
    const ToolBarCommands& commands = ToolBarCommands::instance();

    m_btnAdd->setVisible(t == ItemType::ContactEntries && variant);
    m_btnDelete->setVisible(t == ItemType::ContactEntries && variant);
    m_btnDelete->setEnabled(checked > 0);
    m_btnIPhoneRestore->setVisible(ProductFeatures.isContainContacts && t == ItemType::BackupContacts && variant);
    m_btnBackup->setVisible(
            isOneOf(t, {ItemType::Messages, ItemType::Contacts, ItemType::CallList, ItemType::ContactEntries}));
    // The export and backup run in the main window; without it installed they stay off.
    m_btnBackup->setEnabled(model->hasPhoneData() && bool(commands.backupPhoneData));
    // The Backup row and its headers show no list of their own: there is nothing to export.
    const bool listShown = !isOneOf(
            t, {ItemType::BackupSource, ItemType::SmsHeader, ItemType::ContactsHeader, ItemType::CallListHeader});
    m_btnIPhoneTransfer->setEnabled(
            listShown
            && (checked > 0 || !isOneOf(t, {ItemType::Contacts, ItemType::BackupContacts, ItemType::ContactEntries}))
            && bool(commands.exportPhoneData));
}

void BSmsToolBarForm::onIPhoneTransferStartslots()
{
    if (const ToolBarCommands::FolderCommand command = ToolBarCommands::instance().exportPhoneData)
        command(m_folder);
    emit onIPhoneTransferStartsignal(m_folder);
}

void BSmsToolBarForm::onBackupStartslots()
{
    if (const ToolBarCommands::FolderCommand command = ToolBarCommands::instance().backupPhoneData)
        command(m_folder);
    emit onBackupStartsignal(m_folder);
}

void BSmsToolBarForm::retranslate()
{
    m_btnAdd->setText(tr("Add"));
    m_btnAdd->setToolTip(tr("Import Contacts to device"));
    m_btnIPhoneTransfer->setText(tr("Transfer"));
    m_btnIPhoneTransfer->setToolTip(tr("Export file(s) to PC"));
    m_btnBackup->setText(tr("Backup"));
    m_btnBackup->setToolTip(tr("Backup"));
    m_btnDelete->setText(tr("Delete"));
    m_btnDelete->setToolTip(tr("Delete the checked contacts"));
    m_btnIPhoneRestore->setText(tr("Restore"));
    m_btnIPhoneRestore->setToolTip(tr("Restore the Contacts of device"));
    m_importCsvAction->setText(tr("Import Contacts from *.csv file..."));
    m_importVcardAction->setText(tr("Import Contacts from vCard file(s)..."));
}

void BSmsToolBarForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
