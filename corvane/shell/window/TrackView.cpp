#include "shell/window/TrackView.h"
#include "ui_TrackView.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/controller/DragImportTask.h"
#include "device/models/MediaTrackFilterItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/MediaTrackSearchModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/nodes/DevicePlaylist.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/TrackDisplayCustomStyle.h"
#include "pim/PhoneDataCommands.h"
#include "pim/backup/Attachment.h"
#include "pim/calls/CalllistView.h"
#include "pim/contacts/ContactCommands.h"
#include "pim/contacts/ContactDeviceCommands.h"
#include "pim/contacts/ContactView.h"
#include "pim/export/IPhoneTransferResultDlg.h"
#include "pim/messages/SmsView.h"
#include "shell/toolbars/BSmsToolBarForm.h"
#include "tracks/OvPhotoPreviewDlg.h"
#include "tracks/TrackMetaform.h"
#include "tracks/trackphotoform.h"
#include <OvDialogContainer.h>

#include <OvSettings.h>

#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/PimData.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMimeData>
#include <QTableView>
#include <QToolTip>
#include <QUrl>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

const QString filterDisplayKey = QStringLiteral("Application/FileFilterDisplay");

// The products whose content area always shows the destination tool bar.
bool showsOnlyTheOptionBar()
{
    return isOneOf(ProductType, {ProductTypes::Basic, ProductTypes::BasicWithToolBar, ProductTypes::PhoneData,
                                 ProductTypes::PhoneDataContactsFirst});
}

// Shows the row's text as a tool tip when the cell cuts it off.
void showElidedToolTip(QTableView* list, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    const int width = list->visualRect(index).width();
    if (list->fontMetrics().horizontalAdvance(text) + 8 > width)
        QToolTip::showText(QCursor::pos(), text, list);
    else
        QToolTip::hideText();
}

QString deviceNameOf(IIPod* device)
{
    wchar_t buffer[500] = {};
    if (!device || !device->deviceName(buffer, 500))
        return QString();
    buffer[499] = L'\0';
    return safeFileName(QString::fromWCharArray(buffer));
}

QString timeStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMddhhmmss")); }

void makeFolder(const QString& folder)
{
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
}

} // namespace

TrackView::TrackView(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::TrackView>())
{
    m_ui->setupUi(this);
    m_ui->stackedWidget->takeChildPages();
    m_phoneData = new PhoneDataCommands(this);
    m_phoneData->addCallListPage(m_ui->pageCalllist);
    m_contacts = new ContactCommands(this);
    if (ContactView* contacts = m_contacts->addContactPage(m_ui->pageContact)) {
        ContactDeviceCommands* commands = ContactDeviceCommands::instance();
        connect(contacts, &ContactView::importCsvRequested, commands, &ContactDeviceCommands::onImportContact4Csv);
        connect(contacts, &ContactView::importVcfRequested, commands, &ContactDeviceCommands::onImportContact4Vcf);
        connect(contacts, &ContactView::deleteSelectedRequested, commands,
                &ContactDeviceCommands::onDeleteSelectedContact);
        connect(contacts, &ContactView::exportSelected, commands, &ContactDeviceCommands::onExportSelectedContact);
        connect(contacts, &ContactView::UpdateButtonStatus, this, &TrackView::UpdateButtonStatus);
    }
    connect(this, &TrackView::exportContact, ContactDeviceCommands::instance(),
            &ContactDeviceCommands::onExportCheckedContact);
    if (SmsView* messages = m_phoneData->addMessagesPage(m_ui->pageSms, DeviceModel::instance()->smsChartModel())) {
        messages->setPlaySupported(ProductFeatures.isSupportPlay != 0);
        connect(messages, &SmsView::playselection, this, &TrackView::playselection);
        connect(messages, &SmsView::imagePreviewRequested, this,
                [messages](const QModelIndex& index) { OvPhotoPreviewDlg::runForSmsImage(messages, index); });
    }
    m_ui->SplitterList->setStretchFactor(0, 5);
    m_ui->SplitterList->setStretchFactor(1, 9);
    // The same shares from the first layout on, whenever the page is made: without sizes
    // the splitter would start from the page's size at its first resize.
    m_ui->SplitterList->setSizes({5000, 9000});

    DeviceModel* device = DeviceModel::instance();
    MediaTrackModel* tracks = device->mediaTrackModel();
    setUpFilterList(m_ui->listViewGenre);
    setUpFilterList(m_ui->listViewArtists);
    setUpFilterList(m_ui->listViewAlbums);
    if (tracks) {
        m_ui->listViewGenre->setModel(tracks->genreListModel());
        m_ui->listViewArtists->setModel(tracks->artistListModel());
        m_ui->listViewAlbums->setModel(tracks->albumListModel());
        connect(m_ui->listViewGenre->selectionModel(), &QItemSelectionModel::currentRowChanged, tracks,
                &MediaTrackModel::onGenreItemSelected);
        connect(m_ui->listViewArtists->selectionModel(), &QItemSelectionModel::currentRowChanged, tracks,
                &MediaTrackModel::onArtistItemSelected);
        connect(m_ui->listViewAlbums->selectionModel(), &QItemSelectionModel::currentRowChanged, tracks,
                &MediaTrackModel::onAlbumItemSelected);
        connect(tracks, &MediaTrackModel::genreFilterModelUpdated, this, &TrackView::onGenreListUpdated);
        connect(tracks, &MediaTrackModel::artistFilterModelUpdated, this, &TrackView::onArtistListUpdated);
        connect(tracks, &MediaTrackModel::albumFilterModelUpdated, this, &TrackView::onAlbumListUpdated);
    }
    connect(m_ui->listViewGenre, &QAbstractItemView::entered, this, &TrackView::ViewGenreShowToolTip);
    connect(m_ui->listViewArtists, &QAbstractItemView::entered, this, &TrackView::ViewArtistsShowToolTip);
    connect(m_ui->listViewAlbums, &QAbstractItemView::entered, this, &TrackView::ViewAlbumsShowToolTip);

    connect(device, &DeviceModel::deviceItemChanged, this, &TrackView::prepareViewWhenShow);
    // The phone-data pages read the leaving device's lists in place: they give them back
    // while the device is still there (a backup's pages read from the computer and stay).
    connect(device, &DeviceModel::deviceLeaving, this, [this](IIPod* leaving) {
        if (!leaving || leaving != m_currentIpod)
            return;
        if (!m_showingBackup)
            onClearContactView();
        m_currentIpod = nullptr;
    });

    m_ui->btnviewshow->hide();
    connect(m_ui->btnviewshow, &QToolButton::clicked, this, &TrackView::ShowView);
    connect(m_ui->btnviewhide, &QToolButton::clicked, this, &TrackView::HideView);

    connect(m_ui->frmOptionToolBar, &BOptionToolBarForm::onIPhoneTransferStartsignal, this,
            &TrackView::onIPhoneTransferStartsignal);
    connect(m_ui->frmOptionToolBar, &BOptionToolBarForm::onBackupStartsignal, this, &TrackView::onBackupStartsignal);
    connect(m_ui->frmSmsToolBar, &BSmsToolBarForm::onIPhoneTransferStartsignal, this,
            &TrackView::onIPhoneTransferStartsignal);
    connect(m_ui->frmSmsToolBar, &BSmsToolBarForm::onBackupStartsignal, this, &TrackView::onBackupStartsignal);

    // The tool bar's edit button opens the track page's editor.
    connect(m_ui->frmLongToolBar, &BLongToolBarForm::EditAction, m_ui->frmTrackMeta, &TrackMetaform::onModifyID3Info);
    // Checks and selections of the track page change what the tool bars may do.
    connect(m_ui->frmTrackMeta, &TrackMetaform::UpdateButtonStatus, this, &TrackView::UpdateButtonStatus);
    connect(m_ui->frmTrackPhoto, &trackphotoform::updateUI, this, &TrackView::UpdateButtonStatus);

    m_ui->frmShortToolBar->setTrackListMode();
    m_ui->frmShortToolBar->setImportToolTips();

    m_filterPanelShown = OvSettings::instance()->applicationParam(filterDisplayKey, true).toBool();
    m_ui->btnviewshow->setVisible(!m_filterPanelShown);
    m_ui->btnviewhide->setVisible(m_filterPanelShown);
    m_ui->frmMusicInfo->setVisible(m_filterPanelShown);
}

TrackView::~TrackView()
{
    OvSettings::instance()->setApplicationParam(filterDisplayKey, m_filterPanelShown);
    onClearContactView();
}

void TrackView::setUpFilterList(QTableView* list)
{
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAlternatingRowColors(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(false);
    list->setMouseTracking(true);
    // Each list owns its style: a style shared between widgets goes with the first of them.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(list);
    list->setStyle(style);
}

int TrackView::displayDataTypeOf(int itemType)
{
    if (isOneOf(itemType, {ItemType::AllTracks, ItemType::Podcasts, ItemType::Music, ItemType::ITunesU,
                           ItemType::Movies, ItemType::Books, ItemType::TVShows, ItemType::Ringtones,
                           ItemType::ReadOnlyPlaylist, ItemType::UserPlaylist, ItemType::CachePlaylistType}))
        return MediaTracks;
    if (isOneOf(itemType, {ItemType::CameraShots, ItemType::VoiceRecordings}))
        return TracksWithoutFilters;
    if (isPhotoListType(itemType))
        return Photos;
    if (isOneOf(itemType, {ItemType::Messages, ItemType::BackupMessages}))
        return Messages;
    if (isOneOf(itemType, {ItemType::Contacts, ItemType::BackupContacts, ItemType::ContactEntries}))
        return Contacts;
    if (isOneOf(itemType, {ItemType::CallList, ItemType::BackupCallList}))
        return CallHistory;
    return -1;
}

void TrackView::prepareViewWhenShow()
{
    const int type = displayDataTypeOf(DeviceModel::instance()->currentItemType());
    if (type >= 0)
        onUpdateDisplayDataType(type);
}

void TrackView::showToolBar(int which)
{
    if (showsOnlyTheOptionBar())
        which = OptionToolBar;
    else if (which > PhoneDataToolBar)
        return;
    QWidget* bars[] = {m_ui->frmLongToolBar, m_ui->frmShortToolBar, m_ui->frmOptionToolBar, m_ui->frmSmsToolBar};
    for (int i = 0; i < 4; ++i) {
        if (i != which)
            bars[i]->hide();
    }
    bars[which]->show();
}

void TrackView::onUpdateDisplayDataType(int type)
{
    DeviceModel* device = DeviceModel::instance();
    AbstractPlaylist* playlist = device->currentPlaylist();
    if (!playlist)
        return;
    const int itemType = device->currentItemType();
    m_currentIpod = nullptr;
    if (auto* apple = qobject_cast<AppleDevice*>(playlist->device()))
        m_currentIpod = apple->iPod();

    IIPodPlaylist* outside = nullptr;
    QString folder;
    if (isOneOf(itemType, {ItemType::Messages, ItemType::Contacts, ItemType::CallList, ItemType::ContactEntries})) {
        if (auto* list = qobject_cast<DevicePlaylist*>(playlist))
            outside = list->handle();
        m_showingBackup = false;
    } else if (isOneOf(itemType, {ItemType::BackupMessages, ItemType::BackupContacts, ItemType::BackupCallList})) {
        if (auto* backup = qobject_cast<BackupPlaylist*>(playlist))
            folder = backup->folderPath();
        m_showingBackup = true;
    }
    m_backupFolder = folder;

    switch (type) {
    case MediaTracks:
        onClearContactView();
        applyFilterPanelState(true);
        showToolBar(itemType == ItemType::CachePlaylistType ? ShortToolBar : LongToolBar);
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageTrackMetaData);
        break;
    case TracksWithoutFilters:
    case Photos:
        onClearContactView();
        hideFilterPanel();
        showToolBar(LongToolBar);
        m_ui->stackedWidget->setCurrentWidget(type == Photos ? m_ui->pageTrackPhoto : m_ui->pageTrackMetaData);
        break;
    case Messages:
    case Contacts:
    case CallHistory: {
        onClearContactView();
        hideFilterPanel();
        showToolBar(showsOnlyTheOptionBar() ? OptionToolBar : PhoneDataToolBar);
        // The phone-data pages read the list (or the backup folder) when they are built.
        IIPodPlaylist** kept = type == Messages   ? &m_messagesPlaylist
                               : type == Contacts ? &m_contactsPlaylist
                                                  : &m_callListPlaylist;
        *kept = outside;
        QWidget* pages[] = {m_ui->pageSms, m_ui->pageContact, m_ui->pageCalllist};
        m_ui->stackedWidget->setCurrentWidget(pages[type - Messages]);
        if (type == CallHistory)
            m_phoneData->showCallList(outside, folder);
        else if (type == Contacts)
            m_contacts->showContacts(m_currentIpod, outside, m_phoneData->backupReader(), folder);
        else if (type == Messages)
            m_phoneData->showMessages(outside, folder, m_currentIpod);
        // The bar follows the list and its check marks as soon as it shows.
        m_ui->frmSmsToolBar->updateButtonStates();
        break;
    }
    default: break;
    }
}

void TrackView::hideFilterPanel()
{
    m_ui->btnviewshow->hide();
    m_ui->btnviewhide->hide();
    m_ui->frmMusicInfo->hide();
}

void TrackView::applyFilterPanelState(bool enabled)
{
    if (m_filterPanelShown) {
        m_ui->btnviewshow->hide();
        m_ui->btnviewhide->setVisible(enabled);
    } else {
        m_ui->btnviewhide->hide();
        m_ui->btnviewshow->setVisible(enabled);
    }
    m_ui->frmMusicInfo->setVisible(enabled && m_filterPanelShown);
}

void TrackView::onClearContactView()
{
    // The pages give their data back before another list is shown (the messages page
    // holds nothing until it is built).
    if (m_contacts)
        m_contacts->clearPage();
    if (m_phoneData)
        m_phoneData->clearPages();
}

void TrackView::ShowView()
{
    m_filterPanelShown = true;
    m_ui->btnviewshow->hide();
    m_ui->btnviewhide->show();
    m_ui->frmMusicInfo->show();
}

void TrackView::HideView()
{
    m_filterPanelShown = false;
    m_ui->btnviewhide->hide();
    m_ui->btnviewshow->show();
    m_ui->frmMusicInfo->hide();
}

void TrackView::toggleFileFilterDisplay()
{
    if (m_filterPanelShown)
        HideView();
    else
        ShowView();
}

void TrackView::updateFileFilterAction(QAction* action) const
{
    action->setChecked(m_filterPanelShown);
    action->setEnabled(isVisible() && (m_ui->btnviewshow->isVisibleTo(this) || m_ui->btnviewhide->isVisibleTo(this)));
}

bool TrackView::isIPhonesPageCurrent() const
{
    QWidget* page = m_ui->stackedWidget->currentWidget();
    return page == m_ui->pageSms || page == m_ui->pageContact || page == m_ui->pageCalllist;
}

bool TrackView::isSmsPageCurrent() const { return m_ui->stackedWidget->currentWidget() == m_ui->pageSms; }

int TrackView::filterAttributeOf(int range)
{
    switch (range) {
    case 2: return FilterTitle;
    case 3: return FilterArtist;
    case 4: return FilterAlbum;
    case 5: return FilterGenre;
    default: return FilterAny;
    }
}

void TrackView::applySearchFilter(const QString& text, int range)
{
    if (MediaTrackModel* tracks = DeviceModel::instance()->mediaTrackModel())
        tracks->onSearchValueChanged(FilterAttribute(filterAttributeOf(range)), text);
}

void TrackView::UpdateButtonStatus()
{
    m_ui->frmLongToolBar->updateButtonState();
    m_ui->frmShortToolBar->onUpdateButtonStatus4MyCache();
    m_ui->frmOptionToolBar->updateButtonState();
    m_ui->frmSmsToolBar->updateButtonStates();
}

QWidget* TrackView::currentPage() const { return m_ui->stackedWidget->currentWidget(); }

IIPodPlaylist* TrackView::devicePlaylistObject(AbstractDevice* device, int itemType)
{
    if (!device)
        return nullptr;
    const QList<AbstractPlaylist*> lists = device->playlists();
    for (AbstractPlaylist* list : lists) {
        if (list && list->itemType() == itemType) {
            if (auto* own = qobject_cast<DevicePlaylist*>(list))
                return own->handle();
        }
    }
    return nullptr;
}

PimDataSource* TrackView::partSource(IIPodPlaylist* list) const
{
    PimDataSource** holder = list ? list->dataSource() : nullptr;
    return holder ? *holder : nullptr;
}

void TrackView::releaseIfNotShown(PimDataSource* source, QWidget* page, QWidget* shownPage) const
{
    // A source the page on screen reads from stays with the page.
    if (source && page != shownPage)
        source->release();
}

bool TrackView::exportIPhones2PC(IIPod* device, IIPodPlaylist* messages, IIPodPlaylist* contacts,
                                 IIPodPlaylist* callList, const QString& folder, int format)
{
    if (!device)
        return false;
    const QString name = deviceNameOf(device);
    const QString stamp = timeStamp();
    QWidget* shown = currentPage();
    QString text;
    bool lastOk = false;
    bool messagesTried = false;
    QString lastPath;
    bool messagesAsked = false;
    bool contactsAsked = false;
    bool callsAsked = false;

    if (messages && !device->messagesUnavailable()) {
        messagesAsked = true;
        messagesTried = true;
        SmsView* page = m_phoneData->messagesPage();
        PimDataSource* source = nullptr;
        SmsListData* root = nullptr;
        if (shown == m_ui->pageSms && page) {
            root = page->currentRoot();
        } else if ((source = partSource(messages))) {
            root = static_cast<SmsListData*>(source->root());
        }
        makeFolder(folder + QStringLiteral("/SMS"));
        lastPath = folder + QStringLiteral("/SMS/SMS_") + name + stamp + QStringLiteral(".txt");
        lastOk = page && root && page->saveMessagesInThread(root, lastPath, format);
        text = lastOk ? tr("Transfer SMS in %1 Successfully.\n").arg(name)
                      : tr("Transfer SMS in %1 Failed.\n").arg(name);
        if (root)
            releaseIfNotShown(source, m_ui->pageSms, shown);
    } else if (messages) {
        messagesAsked = true;
    }
    if (contacts && !device->contactsUnavailable()) {
        contactsAsked = true;
        ContactDeviceCommands::instance()->onExportAllContact(folder, messagesTried ? 1 : format);
        lastPath = folder + QStringLiteral("/Contacts/");
        text += tr("Transfer Contacts in %1 Successfully.\n").arg(name);
        lastOk = true;
    } else if (contacts) {
        contactsAsked = true;
    }
    if (callList && !device->callListUnavailable()) {
        callsAsked = true;
        PimDataSource* source = nullptr;
        CallListData* root = nullptr;
        if (shown == m_ui->pageCalllist && m_phoneData->callListPage())
            root = m_phoneData->callListPage()->currentRoot();
        else if ((source = partSource(callList)))
            root = static_cast<CallListData*>(source->root());
        makeFolder(folder + QStringLiteral("/Call List"));
        lastPath = folder + QStringLiteral("/Call List/Call_History_") + name + stamp + QStringLiteral(".txt");
        lastOk = root && CalllistView::writeCallList(root, lastPath);
        text += lastOk ? tr("Transfer Call List in %1 Successfully.").arg(name)
                       : tr("Transfer Call List in %1 Failed.").arg(name);
        if (root)
            releaseIfNotShown(source, m_ui->pageCalllist, shown);
    } else if (callList) {
        callsAsked = true;
    }
    if (text.isEmpty()) {
        if (messagesAsked)
            text += tr("Transfer SMS in %1 Failed.\n").arg(name);
        if (contactsAsked)
            text += tr("Transfer Contacts in %1 Failed.\n").arg(name);
        if (callsAsked)
            text += tr("Transfer Call List in %1 Failed.").arg(name);
        lastOk = false;
    }
    OvDialogContainer<IPhoneTransferResultDlg> result(this, true);
    result.m_pContent->setResult(tr("Transfer Results"), text, false);
    if (lastOk)
        result.m_pContent->setFolderPath(lastPath.endsWith(QLatin1Char('/'))
                                                 ? QFileInfo(lastPath.chopped(1)).absoluteFilePath()
                                                 : QFileInfo(lastPath).absolutePath());
    result.exec();
    return true;
}

bool TrackView::startIPhoneTransfer(const QString& folder, int format)
{
    QString name;
    if (m_showingBackup)
        name = ContactView::backupNameOf(m_backupFolder);
    else if (!m_currentIpod)
        return false;
    else
        name = deviceNameOf(m_currentIpod);
    const QString stamp = timeStamp();
    QWidget* shown = currentPage();
    QString text;
    bool ok = false;
    QString path;
    if (shown == m_ui->pageSms) {
        makeFolder(folder + QStringLiteral("/SMS"));
        path = folder + QStringLiteral("/SMS/SMS_") + name + stamp + QStringLiteral(".txt");
        ok = m_phoneData->messagesPage() && m_phoneData->messagesPage()->exportMessages(path, format);
        text = ok ? tr("Transfer SMS in %1 Successfully.").arg(name) : tr("Transfer SMS in %1 Failed.").arg(name);
    } else if (shown == m_ui->pageContact) {
        emit exportContact(folder, format);
        return true;
    } else if (shown == m_ui->pageCalllist) {
        makeFolder(folder + QStringLiteral("/Call List"));
        path = folder + QStringLiteral("/Call List/Call_History_") + name + stamp + QStringLiteral(".txt");
        ok = m_phoneData->exportCallList(path);
        text = ok ? tr("Transfer Call List in %1 Successfully.").arg(name)
                  : tr("Transfer Call List in %1 Failed.").arg(name);
    }
    OvDialogContainer<IPhoneTransferResultDlg> result(this, true);
    result.m_pContent->setResult(tr("Transfer Results"), text, false);
    if (ok)
        result.m_pContent->setFolderPath(QFileInfo(path).absolutePath());
    result.exec();
    return true;
}

bool TrackView::backupIPhones(AbstractDevice* device, bool messages, bool contacts, bool callList,
                              const QString& backupRoot, QString& lastFolder)
{
    if (!device)
        return false;
    const QString name = safeFileName(device->name());
    QWidget* shown = currentPage();
    PimDataSource* sms = messages ? partSource(devicePlaylistObject(device, ItemType::Messages)) : nullptr;
    PimDataSource* book = contacts ? partSource(devicePlaylistObject(device, ItemType::Contacts)) : nullptr;
    PimDataSource* calls = callList ? partSource(devicePlaylistObject(device, ItemType::CallList)) : nullptr;
    auto* smsRoot = sms ? static_cast<SmsListData*>(sms->root()) : nullptr;
    if (book && book->root() && shown == m_ui->pageContact && m_contacts->contactPage())
        m_contacts->contactPage()->saveCheckStates();
    QStringList outcome;
    {
        Attachment job(this);
        outcome = job.runBackup(sms, book, calls, smsRoot, name, backupRoot);
    }
    QString text;
    bool success = false;
    const auto part = [&](bool wanted, const QString& tag, const QString& done, const QString& failed, bool first) {
        if (!wanted)
            return;
        if (outcome.contains(tag)) {
            text = first ? done : text + done;
            lastFolder = outcome.value(0);
            success = true;
        } else {
            text += failed;
        }
    };
    part(messages, QStringLiteral("S-M-S"), tr("Backup SMS in %1 Successfully.\n").arg(name),
         tr("Backup SMS in %1 Failed.\n").arg(name), true);
    part(contacts, QStringLiteral("C-O-N-T-A-C-T"), tr("Backup Contacts in %1 Successfully.\n").arg(name),
         tr("Backup Contacts in %1 Failed.\n").arg(name), false);
    part(callList, QStringLiteral("C-A-L-L-L-I-S-T"), tr("Backup Call List in %1 Successfully.").arg(name),
         tr("Backup Call List in %1 Failed.").arg(name), false);
    releaseIfNotShown(sms, m_ui->pageSms, shown);
    releaseIfNotShown(book, m_ui->pageContact, shown);
    releaseIfNotShown(calls, m_ui->pageCalllist, shown);

    OvDialogContainer<IPhoneTransferResultDlg> result(this, true);
    result.m_pContent->setResult(tr("Backup Results"), text, true);
    if (success)
        result.m_pContent->setFolderPath(QFileInfo(outcome.value(0)).absolutePath());
    result.exec();
    return success;
}

void TrackView::ViewGenreShowToolTip(const QModelIndex& index) { showElidedToolTip(m_ui->listViewGenre, index); }

void TrackView::ViewArtistsShowToolTip(const QModelIndex& index) { showElidedToolTip(m_ui->listViewArtists, index); }

void TrackView::ViewAlbumsShowToolTip(const QModelIndex& index) { showElidedToolTip(m_ui->listViewAlbums, index); }

void TrackView::onGenreListUpdated() { m_ui->listViewGenre->selectRow(0); }

void TrackView::onArtistListUpdated() { m_ui->listViewArtists->selectRow(0); }

void TrackView::onAlbumListUpdated() { m_ui->listViewAlbums->selectRow(0); }

void TrackView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag that can end in an import is taken: files, while a device is current.
    if (event->mimeData()->hasUrls() && qobject_cast<AppleDevice*>(DeviceModel::instance()->currentDevice())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TrackView::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->urls().isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const QStringList files = DragImportTask::localFilesOf(event->mimeData());
    DeviceModel* model = DeviceModel::instance();
    if (auto* device = qobject_cast<AppleDevice*>(model->currentDevice()))
        DragImportTask::schedule(model, files, DragImportTask::AllSupportedKinds, {device}, false);
}

TrackMetaform* TrackView::trackMetaform() const { return m_ui->frmTrackMeta; }

void TrackView::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    if (MediaTrackModel* tracks = DeviceModel::instance()->mediaTrackModel())
        tracks->setHeaderLabels();
}
