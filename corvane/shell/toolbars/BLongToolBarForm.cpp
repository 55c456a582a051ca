#include "shell/toolbars/BLongToolBarForm.h"
#include "ui_BLongToolBarForm.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/toolbars/TargetDeviceMenu.h"
#include "shell/toolbars/ToolBarCommands.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMetaMethod>

namespace {
using ItemType = AbstractDeviceItemData::ItemType;
}

BLongToolBarForm::BLongToolBarForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BLongToolBarForm>())
{
    m_ui->setupUi(this);

    m_addFilesAction = new QAction(this);
    m_addFolderAction = new QAction(this);
    auto* addMenu = new QMenu(this);
    addMenu->addAction(m_addFilesAction);
    addMenu->addAction(m_addFolderAction);
    m_ui->btnAdd->setMenu(addMenu);
    m_ui->btnAdd->setPopupMode(QToolButton::MenuButtonPopup);

    m_toDeviceMenu = new QMenu(this);
    connect(m_toDeviceMenu, &QMenu::aboutToShow, this, &BLongToolBarForm::onToDeviceMenuAboutToShow);
    m_ui->btnToDevice->setMenu(m_toDeviceMenu);
    m_ui->btnToDevice->setPopupMode(QToolButton::MenuButtonPopup);
    retranslate();

    connectCommands();

    const bool editing = ProductFeatures.isSupportID3Edit != 0;
    m_ui->btnEdit->setVisible(editing);
    m_ui->lblLine2->setVisible(editing);
    m_ui->btnDoctor->setVisible(ProductFeatures.isSupportIdoctor != 0);
}

BLongToolBarForm::~BLongToolBarForm() = default;

void BLongToolBarForm::connectCommands()
{
    // updateButtonState keeps a button whose command is not installed disabled.
    const auto run = &ToolBarCommands::runner;
    connect(m_ui->btnAdd, &QToolButton::clicked, this, run(&ToolBarCommands::importFiles));
    connect(m_addFilesAction, &QAction::triggered, this, run(&ToolBarCommands::importFiles));
    connect(m_addFolderAction, &QAction::triggered, this, run(&ToolBarCommands::importFolder));
    connect(m_ui->btnDelete, &QToolButton::clicked, this, run(&ToolBarCommands::deleteChecked));
    connect(m_ui->btnEdit, &QToolButton::clicked, this, &BLongToolBarForm::EditAction);
    connect(m_ui->btnToDevice, &QToolButton::clicked, this, run(&ToolBarCommands::sendCheckedToDevice));
    connect(m_ui->btnToPC, &QToolButton::clicked, this, run(&ToolBarCommands::exportCheckedToPC));
    connect(m_ui->btnToiTunes, &QToolButton::clicked, this, run(&ToolBarCommands::exportCheckedToiTunes));
    connect(m_ui->btnDoctor, &QToolButton::clicked, this, &BLongToolBarForm::onCheckCurrentDevice);
}

void BLongToolBarForm::updateButtonState()
{
    const DeviceModel* model = DeviceModel::instance();
    const ToolBarCommands& commands = ToolBarCommands::instance();
    const bool canImport = model->canImportFiles();
    const int devices = model->deviceCount();
    const int checked = model->checkedTrackCount();
    const bool readOnly = model->isCurrentPlaylistReadOnly();
    const int type = model->currentItemType();

    const bool addShown = devices == 0 || canImport;
    m_ui->btnAdd->setVisible(addShown);
    m_ui->btnAdd->setEnabled(canImport && !readOnly && commands.importFiles);
    m_addFilesAction->setEnabled(bool(commands.importFiles));
    m_addFolderAction->setEnabled(bool(commands.importFolder));

    const bool deleteShown = !isOneOf(type, {ItemType::ReadOnlyPlaylist, ItemType::CameraRoll, ItemType::CameraShots,
                                             ItemType::VoiceRecordings, ItemType::CameraRollPhotos});
    m_ui->btnDelete->setVisible(deleteShown);
    m_ui->btnDelete->setEnabled(checked > 0 && !readOnly && commands.deleteChecked);
    m_ui->lblLine1->setVisible(addShown || deleteShown);

    const bool editShown = !isOneOf(type, {ItemType::CameraRoll, ItemType::PhotoAlbum, ItemType::CameraShots,
                                           ItemType::VoiceRecordings, ItemType::CameraRollPhotos})
                           && ProductFeatures.isSupportID3Edit;
    m_ui->btnEdit->setVisible(editShown);
    m_ui->lblLine2->setVisible(editShown);
    // Editing needs a page that listens; on the others the button would do nothing.
    m_ui->btnEdit->setEnabled(model->canEditID3()
                              && isSignalConnected(QMetaMethod::fromSignal(&BLongToolBarForm::EditAction)));

    m_ui->btnToDevice->setVisible(!isOneOf(type, {ItemType::CameraRoll, ItemType::CameraShots,
                                                  ItemType::VoiceRecordings, ItemType::CameraRollPhotos}));
    m_ui->btnToDevice->setEnabled(devices >= 2 && checked > 0 && commands.sendCheckedToDevice);

    const bool photos = isPhotoListType(type);
    const bool iTunesShown = !(devices > 0 && photos) && ProductType != ProductTypes::NoITunesExport;
    m_ui->btnToiTunes->setVisible(iTunesShown);
    if (iTunesShown)
        m_ui->btnToiTunes->setEnabled(checked > 0 && !photos && commands.exportCheckedToiTunes);

    m_ui->btnToPC->setEnabled(devices >= 1 && checked > 0 && commands.exportCheckedToPC);

    m_ui->btnDoctor->setVisible(isOneOf(type, {ItemType::Music, ItemType::Movies, ItemType::Books, ItemType::Ringtones})
                                && ProductFeatures.isSupportIdoctor);
    m_ui->btnDoctor->setEnabled(bool(commands.checkDevice));
}

void BLongToolBarForm::onCheckCurrentDevice()
{
    auto* device = qobject_cast<AppleDevice*>(DeviceModel::instance()->currentDevice());
    const ToolBarCommands::DeviceCommand& check = ToolBarCommands::instance().checkDevice;
    if (device && check)
        check(device);
}

void BLongToolBarForm::onToDeviceMenuAboutToShow()
{
    const bool available = bool(ToolBarCommands::instance().sendCheckedToDevices);
    for (QAction* entry : TargetDeviceMenu::fill(m_toDeviceMenu)) {
        entry->setEnabled(available);
        connect(entry, &QAction::triggered, this, &BLongToolBarForm::onImportFiles2SelectDevice);
    }
}

void BLongToolBarForm::onImportFiles2SelectDevice()
{
    const QList<AppleDevice*> chosen = TargetDeviceMenu::choose(sender(), this);
    const ToolBarCommands::TargetsCommand send = ToolBarCommands::instance().sendCheckedToDevices;
    if (!chosen.isEmpty() && send) {
        QList<AppleDevice*> targets = chosen;
        send(targets);
    }
}

void BLongToolBarForm::retranslate()
{
    m_ui->retranslateUi(this);
    m_addFilesAction->setText(tr("Add File(s)..."));
    m_addFolderAction->setText(tr("Add Folder..."));
}

void BLongToolBarForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
