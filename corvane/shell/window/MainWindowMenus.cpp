// The main window's menus: their connections, the entries that the product fixes at
// start, the rules that enable and show each entry just before its menu opens, the
// entries built at every opening (optical drives, connected devices) and the commands
// that are more than a call of the device controller.
//
// An entry is enabled only when its rule allows it and the program has its command; an
// entry whose command does not exist yet stays disabled whatever the selection.

#include "shell/window/MainWindow.h"
#include "ui_MainWindow.h"

#include "convert/commands/ConversionPageCommands.h"
#include "convert/pages/FfVideoForm.h"
#include "convert/ringtone/RingtoneMakerForm.h"
#include "convert/ringtone/RingtonePageCommands.h"
#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/window/TrackView.h"
#include "transfer/preferencesdlg.h"

#include <OvFileUtils.h>
#include <OvProductInfo.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QStringList>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The product parameter that shows the Blu-ray loading: set when it reads as the integer 1.
bool blurayInputEnabled()
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QStringLiteral("enableBDInput")).toInt(&ok, 10);
    return ok && value == 1;
}

// Whether the product shows the kind at all.
bool productOffersKind(int type)
{
    const ProductFeatureBlock& f = ProductFeatures;
    switch (type) {
    case ItemType::Podcasts: return f.isContainPodcats;
    case ItemType::Music: return f.isContainMusic;
    case ItemType::ITunesU: return f.isContainiTunesU;
    case ItemType::Movies: return f.isContainMovies;
    case ItemType::Books: return f.isContainBooks;
    case ItemType::TVShows: return f.isContainTVShows;
    case ItemType::Ringtones: return f.isContainRingtones;
    case ItemType::CameraRoll: return f.isContainCameraRoll;
    case ItemType::PhotoAlbum: return f.isContainPictures;
    case ItemType::CameraShots: return f.isContainCameraShot;
    case ItemType::VoiceRecordings: return f.isContainVoiceMenos;
    case ItemType::Messages: return f.isContainSMS;
    case ItemType::Contacts: return f.isContainContacts;
    case ItemType::CallList: return f.isContainCalllist;
    default: return false;
    }
}

} // namespace

// The kinds the export menus offer, with the entry of each menu that exports the kind:
// Export to PC, Export to iTunes (none where iTunes takes no photos), Export to Devices.
QList<MainWindow::ExportKind> MainWindow::exportKinds() const
{
    const Ui::MainWindow* ui = m_ui.get();
    return {{ItemType::Music, ui->actionAll_Music, ui->actionAll_Music_2, ui->actionAll_Music_3},
            {ItemType::Movies, ui->actionAll_Movies, ui->actionAll_Movies_2, ui->actionAll_Movies_3},
            {ItemType::TVShows, ui->actionAll_TV_Shows, ui->actionAll_TV_Shows_2, ui->actionAll_TV_Shows_3},
            {ItemType::Podcasts, ui->actionAll_Podcasts, ui->actionAll_Podcasts_2, ui->actionAll_Podcasts_3},
            {ItemType::ITunesU, ui->actionAll_iTunes_U, ui->actionAll_iTunes_U_2, ui->actionAll_iTunes_U_3},
            {ItemType::Books, ui->actionAll_Books, ui->actionAll_Books_2, ui->actionAll_Books_3},
            {ItemType::Ringtones, ui->actionAll_Ringtones, ui->actionAll_Ringtones_2, ui->actionAll_Ringtone},
            {ItemType::VoiceRecordings, ui->actionAll_Voice_Memos, ui->actionAll_Voice_Memos_2,
             ui->actionAll_Voice_Memos_3},
            {ItemType::CameraShots, ui->actionAll_Camera_Shot, ui->actionAll_Camera_Shot_2,
             ui->actionAll_Camera_Shot_3},
            {ItemType::CameraRoll, ui->actionAll_Camera_Roll, nullptr, ui->actionAll_Camera_Roll_2},
            {ItemType::PhotoAlbum, ui->actionAll_Pictures, nullptr, ui->actionAll_Picture}};
}

int MainWindow::exportKindOf(const QAction* action, QAction* ExportKind::*column) const
{
    for (const ExportKind& kind : exportKinds()) {
        if (kind.*column == action)
            return kind.type;
    }
    return ItemType::NoItem;
}

template <class Functor>
void MainWindow::wireAction(QAction* action, Functor&& functor)
{
    connect(action, &QAction::triggered, this, std::forward<Functor>(functor));
    m_commandActions.insert(action);
}

void MainWindow::enableCommand(QAction* action, bool rule) { action->setEnabled(rule && hasCommand(action)); }

void MainWindow::enableSubMenu(QMenu* menu, bool rule)
{
    bool anyCommand = false;
    for (const QAction* entry : menu->actions())
        anyCommand = anyCommand || hasCommand(entry);
    // The device and drive menus are filled when they open: their entries are theirs.
    if (menu == m_ui->menuEjectDevice || menu == m_ui->menuRefreshDevice)
        anyCommand = true;
    menu->menuAction()->setEnabled(rule && anyCommand);
}

void MainWindow::setUpMenus()
{
    Ui::MainWindow* ui = m_ui.get();
    DeviceModel* model = DeviceModel::instance();

    // The per-device sub-menus stand in for these two.
    ui->actionRefresh_Device->setVisible(false);
    ui->actionEject_Device->setVisible(false);

    // Fixed by the product for the whole run.
    ui->menuAction->menuAction()->setVisible(ProductType != ProductTypes::Books);
    ui->menuAction4Epub->menuAction()->setVisible(ProductType == ProductTypes::Books);
    ui->menuEdit->menuAction()->setVisible(ProductType != ProductTypes::PhoneData
                                           && ProductType != ProductTypes::PhoneDataContactsFirst);
    if (ProductType == ProductTypes::Ringtones)
        ui->menuAction->menuAction()->setVisible(false);

    connect(ui->menuFile, &QMenu::aboutToShow, this, &MainWindow::onMenuFileAboutToShow);
    connect(ui->menuEdit, &QMenu::aboutToShow, this, &MainWindow::onMenuEditAboutToShow);
    connect(ui->menuAction, &QMenu::aboutToShow, this, &MainWindow::onMenuActionAboutToShow);
    connect(ui->menuAction4Epub, &QMenu::aboutToShow, this, &MainWindow::onMenuActionEpubAboutToShow);
    connect(ui->menuTools, &QMenu::aboutToShow, this, &MainWindow::onMenuToolsAboutToShow);
    connect(ui->menuLoad_DVD, &QMenu::aboutToShow, this, &MainWindow::onMenuDVDAboutToShow);
    connect(ui->menuLoad_Blu_ray, &QMenu::aboutToShow, this, &MainWindow::onMenuBDAboutToShow);
    connect(ui->menuRefreshDevice, &QMenu::aboutToShow, this, &MainWindow::onMenuRefreshDeviceAboutToShow);
    connect(ui->menuEjectDevice, &QMenu::aboutToShow, this, &MainWindow::onMenuEjectDeviceAboutToShow);
    connect(ui->menuEjectDevice, &QMenu::triggered, this, &MainWindow::onRemoveDevice);

    // The window's only key binding of its own.
    auto* deleteKey = new QAction(this);
    deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, this, &MainWindow::onDeleteAccel);

    connect(model, &DeviceModel::MenuInputEditChanged, this,
            [this](const QString& text, int range) { trackView()->applySearchFilter(text.trimmed(), range); });

    // File menu.
    wireAction(ui->actionAdd_File_s, [model] { model->on_AddFile(); });
    wireAction(ui->actionAdd_Folder, [model] { model->on_AddFolder(); });
    wireAction(ui->actionPlay, [model] { model->on_Play(); });
    wireAction(ui->actionNewPlaylist, [model] { model->onCreatePlaylist(); });
    wireAction(ui->actionRenamePlaylist, [model] { model->onPlaylistRename(); });
    wireAction(ui->actionDeletePlaylist, [model] { model->onDeletePlaylist(); });
    wireAction(ui->actionDelete_Playlist_and_Tracks_from_device, [model] { model->onDeletePlaylistAndTracks(); });
    wireAction(ui->actionNewAlbum, [model] { model->onCreateAlbum(); });
    wireAction(ui->actionRenameAlbum, [model] { model->onPlaylistRename(); });
    wireAction(ui->actionDelete_Photo_Album, [model] { model->onDeletePlaylist(); });
    wireAction(ui->actionDeleteAlbum_and_Photos, [model] { model->onDeletePlaylistAndTracks(); });
    wireAction(ui->actionRefresh_Device, [this] { onRefreshDevice(); });
    connect(ui->menuRefreshDevice, &QMenu::triggered, this, qOverload<QAction*>(&MainWindow::onRefreshDevice));
    // A refresh shows the loading dialog, as the arrival of a device does.
    connect(model, &DeviceModel::beginRefreshDevice, this, &MainWindow::onBeginLoadingDevice);
    connect(model, &DeviceModel::endRefreshDevice, this, &MainWindow::onEndLoadingDevice);
    wireAction(ui->actionEject_Device, [model] { model->onRemoveCurDevice(); });

    // Edit menu.
    wireAction(ui->actionCheck_Selected, [model] { model->onCheckSelected(); });
    wireAction(ui->actionUncheck_Selected, [model] { model->onUncheckSelected(); });
    wireAction(ui->actionCheck_All, [model] { model->on_CheckAll(); });
    wireAction(ui->actionUncheck_All, [model] { model->on_UnCheckAll(); });
    wireAction(ui->actionDelete_selected_items, [model] { model->on_DeleteSelected(); });
    wireAction(ui->actionDelete_checked_items, [model] { model->on_DeleteChecked(); });
    wireAction(ui->actionSelect_All, [model] { model->on_SelectAll(); });
    wireAction(ui->actionSelect_Invert, [model] { model->on_SelectInvert(); });
    wireAction(ui->actionID3_Edit, [model] { model->on_ModifyID3Info(); });
    for (QAction* add : {ui->actionAdd_to_Another_Playlist, ui->actionAdd_to_Another_Album})
        wireAction(add, [model] { model->onAddSelected2Customplaylist(); });
    for (QAction* move : {ui->actionMove_to_Another_Playlist, ui->actionMove_to_Another_Album})
        wireAction(move, [model] { model->onMoveSelected2Customplaylist(); });
    for (QAction* create :
         {ui->actionCreate_a_new_Playlist_with_selected, ui->actionCreate_a_new_Album_with_selected_2})
        wireAction(create, [model] { model->onCreatePlaylistWithSelected(); });

    // Actions menus: the export entries run through their menu's triggered signal, so
    // only the entries whose command exists are marked; the others stay disabled.
    connect(ui->menuExport_to_PC, &QMenu::triggered, this, &MainWindow::ExportSelectTypeFile2PC);
    connect(ui->menuExport_to_iTunes, &QMenu::triggered, this, &MainWindow::ExportSelectTypeFile2Itunes);
    connect(ui->menuExport_to_Devices, &QMenu::triggered, this, &MainWindow::ExportSelectTypeFile2Dev);
    for (const ExportKind& kind : exportKinds()) {
        for (QAction* entry : {kind.toPc, kind.toITunes, kind.toDevices}) {
            if (entry)
                m_commandActions.insert(entry);
        }
    }
    for (QAction* everything : {ui->actionAll_Media_File, ui->actionAll_Device_2, ui->actionAll_Devices})
        m_commandActions.insert(everything);
    for (QMenu* menu : {ui->menuExport_to_PC, ui->menuExport_to_iTunes, ui->menuExport_to_Devices}) {
        for (QAction* entry : menu->actions())
            entry->setEnabled(entry->isSeparator() || hasCommand(entry));
    }
    wireAction(ui->actionExport_All_Books_to_PC, [model] { model->ExportBooks2PC(); });
    wireAction(ui->actionExport_All_Books_to_iTunes, [model] { model->ExportBooks2Itunes(); });
    wireAction(ui->actionExport_All_Books_to_Devices, [model] { model->ExportBooks2Dev(); });

    if (DeviceModel::repairRunner()) {
        wireAction(ui->actionFind_Lost_File_s, [model] { model->onFindLostFiles4CurDev(); });
        wireAction(ui->actionFind_Lost_File_s_2, [model] { model->onFindLostFiles4CurDev(); });
    }

    setUpPhoneDataCommands();

    wireAction(ui->actionFile_Filter, [this] { trackView()->toggleFileFilterDisplay(); });
    wireAction(ui->actionPreferences, [this] { onPreferencesClicked(); });

    // The ringtone maker's list entries of the Edit and File menus.
    wireAction(ui->actionRenameRingtone, [this] { m_ringtone->renameSelected(); });
    wireAction(ui->actionRemoveRingtone, [this] { m_ringtone->removeSelected(); });
    wireAction(ui->actionClear_All_Ringtone, [this] { m_ringtone->clearAll(); });
    wireAction(ui->actionProperties, [this] { m_ringtone->showProperties(); });

    // The disc loads of the File menu, carried out by the DVD rip page.
    wireAction(ui->actionDVD_Folder, [model] { model->on_LoadDVDFolder(); });
    wireAction(ui->actionIFO_Files, [model] { model->on_LoadDVDIfos(); });
    wireAction(ui->actionBlu_ray_Folder, [model] { model->on_LoadBDFolder(); });
}

void MainWindow::deleteAvailability(bool* selectedDeletable, bool* checkedDeletable) const
{
    const DeviceModel* model = DeviceModel::instance();
    const int type = model->currentItemType();
    if (isOneOf(type, {ItemType::DvdRipPage, ItemType::VideoConverterPage, ItemType::RingtoneMakerPage})) {
        // The conversion and ringtone pages answer for their own lists.
        *selectedDeletable = type == ItemType::RingtoneMakerPage
                                     ? m_ringtone && m_ringtone->canRemove()
                                     : m_conversion && m_conversion->isRemoveCanPerformed(type);
        return;
    }
    const bool allowed = !isOneOf(type, {ItemType::ReadOnlyPlaylist, ItemType::CameraRoll, ItemType::CameraShots,
                                         ItemType::VoiceRecordings, ItemType::CameraRollPhotos});
    *checkedDeletable = allowed && model->checkedTrackCount() > 0;
    *selectedDeletable = allowed && model->selectedTrackCount() > 0;
}

void MainWindow::onMenuFileAboutToShow()
{
    Ui::MainWindow* ui = m_ui.get();
    const DeviceModel* model = DeviceModel::instance();
    const ProductFeatureBlock& f = ProductFeatures;
    const int type = model->currentItemType();
    const bool notType7 = ProductType != ProductTypes::NoITunesExport;

    const bool canImport = model->canImportFiles();
    for (QAction* add : {ui->actionAdd_File_s, ui->actionAdd_Folder}) {
        enableCommand(add, canImport);
        add->setVisible(f.isSupportImport);
    }

    const bool canCreate = model->canCreatePlaylist();
    const bool canRename = model->canRenamePlaylist();
    const bool canDelete = model->canDeletePlaylist();
    enableCommand(ui->actionNewPlaylist, canCreate);
    enableCommand(ui->actionRenamePlaylist, canRename);
    enableCommand(ui->actionDeletePlaylist, canDelete);
    enableCommand(ui->actionDelete_Playlist_and_Tracks_from_device, canDelete);
    for (QAction* entry : {ui->actionNewPlaylist, ui->actionRenamePlaylist, ui->actionDeletePlaylist,
                           ui->actionDelete_Playlist_and_Tracks_from_device})
        entry->setVisible(notType7);
    ui->menuPlaylist->setEnabled(canCreate || canRename || canDelete);
    ui->menuPlaylist->menuAction()->setVisible(f.isSupportOperatePlaylist && notType7
                                               && ProductType != ProductTypes::PhoneDataContactsFirst);

    const bool canCreateAlbum = model->canCreateAlbum();
    const bool canRenameAlbum = model->canRenameAlbum();
    const bool canDeleteAlbum = model->canDeleteAlbum();
    enableCommand(ui->actionNewAlbum, canCreateAlbum);
    enableCommand(ui->actionRenameAlbum, canRenameAlbum);
    enableCommand(ui->actionDelete_Photo_Album, canDeleteAlbum);
    enableCommand(ui->actionDeleteAlbum_and_Photos, canDeleteAlbum);
    ui->menuAlbum->setEnabled(canCreateAlbum || canRenameAlbum || canDeleteAlbum);
    ui->menuAlbum->menuAction()->setVisible(f.isSupportOperatePlaylist);

    enableSubMenu(ui->menuLoad_Blu_ray, type == ItemType::DvdRipPage);
    ui->menuLoad_Blu_ray->menuAction()->setVisible(blurayInputEnabled() && f.isContainDVDRip);
    enableSubMenu(ui->menuLoad_DVD, type == ItemType::DvdRipPage || type == ItemType::RingtoneMakerPage);
    ui->menuLoad_DVD->menuAction()->setVisible(f.isContainDVDRip);

    enableCommand(ui->actionPlay, model->canPlay());
    ui->actionPlay->setVisible(f.isSupportPlay);

    const bool devices = model->deviceCount() > 0;
    enableSubMenu(ui->menuPlaylist, devices);
    enableSubMenu(ui->menuAlbum, devices);
    enableSubMenu(ui->menuRefreshDevice, devices && !model->isPhotoLoading());
    enableSubMenu(ui->menuEjectDevice, devices);
    ui->menuRefreshDevice->menuAction()->setVisible(true);
    ui->menuEjectDevice->menuAction()->setVisible(true);
    ui->actionProperties->setVisible(false);

    if (ProductType == ProductTypes::Ringtones) {
        // The ringtone maker's own properties of its selected source.
        enableCommand(ui->actionProperties,
                      type == ItemType::RingtoneMakerPage && m_ringtone && m_ringtone->canShowProperties());
        ui->actionProperties->setVisible(true);
        for (QMenu* menu :
             {ui->menuLoad_Blu_ray, ui->menuPlaylist, ui->menuAlbum, ui->menuRefreshDevice, ui->menuEjectDevice})
            menu->menuAction()->setVisible(false);
        ui->actionPlay->setVisible(false);
    }
}

void MainWindow::onMenuEditAboutToShow()
{
    Ui::MainWindow* ui = m_ui.get();
    const DeviceModel* model = DeviceModel::instance();
    const ProductFeatureBlock& f = ProductFeatures;
    bool selectedDeletable = false;
    bool checkedDeletable = false;
    deleteAvailability(&selectedDeletable, &checkedDeletable);

    enableSubMenu(ui->menuDelete, selectedDeletable || checkedDeletable);
    ui->menuDelete->menuAction()->setVisible(f.isSupportDelete);
    enableCommand(ui->actionDelete_checked_items, checkedDeletable);
    enableCommand(ui->actionDelete_selected_items, selectedDeletable);

    const bool basic = ProductType == ProductTypes::Basic || ProductType == ProductTypes::BasicWithToolBar;
    enableCommand(ui->actionUncheck_All, model->canUncheckAll());
    enableCommand(ui->actionCheck_All, model->canCheckAll());
    enableCommand(ui->actionSelect_All, model->currentListHasItems());
    ui->actionSelect_All->setVisible(!basic);
    enableCommand(ui->actionSelect_Invert, model->selectedTrackCount() > 0);
    enableCommand(ui->actionID3_Edit, model->canEditID3());
    ui->actionID3_Edit->setVisible(f.isSupportID3Edit);

    const bool playlists = f.isSupportOperatePlaylist && ProductType != ProductTypes::NoITunesExport
                           && ProductType != ProductTypes::PhoneDataContactsFirst;
    enableCommand(ui->actionAdd_to_Another_Playlist, model->canAddSelectedToPlaylist());
    enableCommand(ui->actionMove_to_Another_Playlist, model->canMoveSelectedToPlaylist());
    enableCommand(ui->actionCreate_a_new_Playlist_with_selected, model->canCreatePlaylistWithSelected());
    for (QAction* entry : {ui->actionAdd_to_Another_Playlist, ui->actionMove_to_Another_Playlist,
                           ui->actionCreate_a_new_Playlist_with_selected})
        entry->setVisible(playlists);

    enableCommand(ui->actionAdd_to_Another_Album, model->canAddSelectedToAlbum());
    enableCommand(ui->actionMove_to_Another_Album, model->canMoveSelectedToAlbum());
    enableCommand(ui->actionCreate_a_new_Album_with_selected_2, model->canCreateAlbumWithSelected());
    enableCommand(ui->actionSet_the_seleted_photo_as_Album_cover_2, model->canSetAlbumCover());
    for (QAction* entry :
         {ui->actionAdd_to_Another_Album, ui->actionMove_to_Another_Album, ui->actionCreate_a_new_Album_with_selected_2,
          ui->actionSet_the_seleted_photo_as_Album_cover_2})
        entry->setVisible(f.isSupportOperatePlaylist);

    enableCommand(ui->actionCheck_Selected, model->canCheckSelected());
    enableCommand(ui->actionUncheck_Selected, model->canUncheckSelected());
    ui->actionCheck_Selected->setVisible(basic);
    ui->actionUncheck_Selected->setVisible(basic);

    for (QAction* entry : {ui->actionRenameRingtone, ui->actionRemoveRingtone, ui->actionClear_All_Ringtone})
        entry->setVisible(false);

    if (ProductType == ProductTypes::Ringtones) {
        // The ringtone maker's own list commands, answered by its page.
        const bool page = model->currentItemType() == ItemType::RingtoneMakerPage && m_ringtone;
        enableCommand(ui->actionRenameRingtone, page && m_ringtone->canRename());
        enableCommand(ui->actionRemoveRingtone, page && m_ringtone->canRemove());
        enableCommand(ui->actionClear_All_Ringtone, page && m_ringtone->canClearAll());
        for (QAction* entry : {ui->actionRenameRingtone, ui->actionRemoveRingtone, ui->actionClear_All_Ringtone})
            entry->setVisible(true);
        ui->menuDelete->menuAction()->setVisible(false);
        for (QAction* entry :
             {ui->actionSelect_All, ui->actionID3_Edit, ui->actionAdd_to_Another_Playlist,
              ui->actionMove_to_Another_Playlist, ui->actionCreate_a_new_Playlist_with_selected,
              ui->actionAdd_to_Another_Album, ui->actionMove_to_Another_Album,
              ui->actionCreate_a_new_Album_with_selected_2, ui->actionSet_the_seleted_photo_as_Album_cover_2})
            entry->setVisible(false);
    }
}

void MainWindow::onMenuToolsAboutToShow()
{
    // The file filter belongs to the content area, which reports its state.
    trackView()->updateFileFilterAction(m_ui->actionFile_Filter);
    m_ui->actionFile_Filter->setVisible(
            !isOneOf(ProductType, {ProductTypes::PhoneData, ProductTypes::Ringtones, ProductTypes::NoITunesExport,
                                   ProductTypes::PhoneDataContactsFirst}));
}

void MainWindow::onMenuActionAboutToShow()
{
    Ui::MainWindow* ui = m_ui.get();
    const DeviceModel* model = DeviceModel::instance();
    const ProductFeatureBlock& f = ProductFeatures;
    const bool device = qobject_cast<AppleDevice*>(model->currentDevice()) != nullptr;
    const bool otherDevices = device && model->deviceCount() > 1;

    enableSubMenu(ui->menuExport_to_PC, device);
    enableSubMenu(ui->menuExport_to_iTunes, device);
    enableSubMenu(ui->menuExport_to_Devices, otherDevices);
    ui->menuExport_to_Devices->menuAction()->setVisible(f.isSupportImport);
    enableSubMenu(ui->menuBackup_IPHONES, model->hasPhoneData());
    ui->menuBackup_IPHONES->menuAction()->setVisible(f.isContainIPhones);
    enableCommand(ui->actionFind_Lost_File_s, device);
    ui->actionFind_Lost_File_s->setVisible(ProductType == ProductTypes::LostFiles
                                           || ProductType == ProductTypes::Books);

    // The kinds the device offers and the product shows; the phone-data products export
    // no media at all.
    const bool phoneDataProduct =
            ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst;
    const QList<int> offered = model->currentPlaylistTypes();
    const auto available = [&offered, phoneDataProduct](int type, bool media) {
        return offered.contains(type) && productOffersKind(type) && !(media && phoneDataProduct);
    };
    const bool iTunesShown = !phoneDataProduct && ProductType != ProductTypes::NoITunesExport;
    ui->menuExport_to_iTunes->menuAction()->setVisible(iTunesShown);
    for (const ExportKind& kind : exportKinds()) {
        const bool shown = available(kind.type, true);
        for (QAction* entry : {kind.toPc, kind.toITunes, kind.toDevices}) {
            if (entry)
                entry->setVisible(shown);
        }
    }

    const bool messages = available(ItemType::Messages, false);
    const bool contacts = available(ItemType::Contacts, false);
    const bool callList = available(ItemType::CallList, false);
    ui->actionAll_SMS->setVisible(messages);
    ui->actionAll_Contacts->setVisible(contacts);
    ui->actionAll_Call_List->setVisible(callList);
    ui->actionSMS_2->setVisible(messages);
    ui->actionContacts_2->setVisible(contacts);
    ui->actionCall_List_2->setVisible(callList);
    ui->actionAll_2->setVisible(messages || contacts || callList);
    ui->actionAll_IPHONES->setVisible(false);

    // Whole-device exports and the device copies of the recordings and the camera roll
    // are not offered from this menu.
    for (QAction* entry : {ui->actionAll_Media_File, ui->actionAll_Device_2, ui->actionAll_Devices,
                           ui->actionAll_Voice_Memos_3, ui->actionAll_Camera_Roll_2, ui->actionAll_Camera_Shot_3})
        entry->setVisible(false);
}

void MainWindow::onMenuActionEpubAboutToShow()
{
    Ui::MainWindow* ui = m_ui.get();
    const DeviceModel* model = DeviceModel::instance();
    const bool device = qobject_cast<AppleDevice*>(model->currentDevice()) != nullptr;
    const bool books = device && model->currentPlaylistTypes().contains(ItemType::Books);
    enableCommand(ui->actionExport_All_Books_to_PC, books);
    enableCommand(ui->actionExport_All_Books_to_iTunes, books);
    enableCommand(ui->actionExport_All_Books_to_Devices, books && model->deviceCount() > 1);
    enableCommand(ui->actionFind_Lost_File_s_2, device);
}

void MainWindow::fillDriveMenu(QMenu* menu, QAction* before, QList<QAction*>& entries, bool (*hasDisc)(const QString&))
{
    qDeleteAll(entries);
    entries.clear();
    QStringList drives;
    if (!OvFileUtils::getCDDrivers(drives))
        drives.clear();
    for (const QString& drive : std::as_const(drives)) {
        const QString volume = OvFileUtils::getCDVolumeName(drive);
        const QString label = volume.isEmpty() ? drive : drive + QStringLiteral(" (") + volume + QLatin1Char(')');
        auto* entry = new QAction(label, this);
        entry->setData(drive);
        if (menu == m_ui->menuLoad_DVD)
            connect(entry, &QAction::triggered, this, &MainWindow::onActLoadDVDRom);
        else
            connect(entry, &QAction::triggered, this, &MainWindow::onActLoadBDDisc);
        // A drive loads through the disc ripping page, as the folder entry beside it does.
        entry->setEnabled(hasDisc(drive) && hasCommand(before));
        menu->insertAction(before, entry);
        entries << entry;
    }
    if (drives.isEmpty()) {
        auto* none = new QAction(tr("No optical drive found"), this);
        none->setEnabled(false);
        menu->insertAction(before, none);
        entries << none;
    }
}

void MainWindow::onMenuDVDAboutToShow()
{
    fillDriveMenu(m_ui->menuLoad_DVD, m_ui->actionDVD_Folder, m_dvdDriveActions, &OvFileUtils::isDVDDiscInDriver);
}

void MainWindow::onMenuBDAboutToShow()
{
    fillDriveMenu(m_ui->menuLoad_Blu_ray, m_ui->actionBlu_ray_Folder, m_bdDriveActions, &OvFileUtils::isBDDiscInDriver);
}

void MainWindow::fillDeviceMenu(QMenu* menu)
{
    menu->clear();
    for (AppleDevice* device : DeviceModel::instance()->appleDevices()) {
        QAction* entry = menu->addAction(device->name());
        entry->setData(QVariant::fromValue(qulonglong(quintptr(device))));
    }
}

void MainWindow::onMenuRefreshDeviceAboutToShow() { fillDeviceMenu(m_ui->menuRefreshDevice); }

void MainWindow::onMenuEjectDeviceAboutToShow() { fillDeviceMenu(m_ui->menuEjectDevice); }

AppleDevice* MainWindow::connectedDeviceOf(const QAction* action) const
{
    // The entry keeps the device's address from when the menu opened; the device may
    // have left since, so the address is only compared with the devices still here.
    const quintptr address = quintptr(action->data().toULongLong());
    for (AppleDevice* device : DeviceModel::instance()->appleDevices()) {
        if (quintptr(device) == address)
            return device;
    }
    return nullptr;
}

void MainWindow::onRemoveDevice(QAction* action)
{
    if (AppleDevice* device = connectedDeviceOf(action))
        DeviceModel::instance()->removeDevice(device);
}

void MainWindow::onDeleteAccel()
{
    bool selectedDeletable = false;
    bool checkedDeletable = false;
    deleteAvailability(&selectedDeletable, &checkedDeletable);
    if (selectedDeletable && hasCommand(m_ui->actionDelete_selected_items))
        m_ui->actionDelete_selected_items->trigger();
}

void MainWindow::onPreferencesClicked()
{
    if (preferencesdlg::execPreferences(this) == QDialog::Accepted && m_conversion)
        m_conversion->onUpdateCudaState();
    // The tree shows again what the user wants to see, whatever the answer was.
    emit updateNodeDisplay();
}

void MainWindow::ExportSelectTypeFile2PC(QAction* action)
{
    DeviceModel* model = DeviceModel::instance();
    if (const int type = exportKindOf(action, &ExportKind::toPc))
        model->onExportSelectType2PC(type);
    else if (action == m_ui->actionAll_Media_File)
        model->onExportAllType2PC();
    else if (action == m_ui->actionAll_IPHONES)
        exportPhoneData(m_ui->actionAll_SMS->isVisible(), m_ui->actionAll_Contacts->isVisible(),
                        m_ui->actionAll_Call_List->isVisible());
    else
        ExportIPHONES2PC(action);
}

void MainWindow::ExportSelectTypeFile2Itunes(QAction* action)
{
    DeviceModel* model = DeviceModel::instance();
    if (const int type = exportKindOf(action, &ExportKind::toITunes))
        model->onExportSelectType2iTunes(type);
    else if (action == m_ui->actionAll_Device_2)
        model->onExportAllType2iTunes();
}

void MainWindow::ExportSelectTypeFile2Dev(QAction* action)
{
    DeviceModel* model = DeviceModel::instance();
    if (const int type = exportKindOf(action, &ExportKind::toDevices))
        model->onExportSelectType2Dev(type);
    else if (action == m_ui->actionAll_Devices)
        model->onExportAllType2Dev();
}

void MainWindow::onRefreshDevice()
{
    if (auto* device = qobject_cast<AppleDevice*>(DeviceModel::instance()->currentDevice()))
        startDeviceRefresh(device);
}

void MainWindow::onRefreshDevice(QAction* action)
{
    if (AppleDevice* device = connectedDeviceOf(action))
        startDeviceRefresh(device);
}

void MainWindow::startDeviceRefresh(AppleDevice* device) { DeviceModel::instance()->onRefreshDevice(device); }
