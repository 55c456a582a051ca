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
#include "device/utils/TrackDisplayCustomStyle.h"
#include "pim/PhoneDataCommands.h"
#include "pim/contacts/ContactCommands.h"
#include "pim/messages/SmsView.h"
#include "tracks/OvPhotoPreviewDlg.h"
#include "tracks/TrackMetaform.h"
#include "tracks/trackphotoform.h"
#include <OvDialogContainer.h>

#include <OvSettings.h>

#include <transfer/IIPod.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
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

} // namespace

TrackView::TrackView(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::TrackView>())
{
    m_ui->setupUi(this);
    m_phoneData = new PhoneDataCommands(this);
    m_phoneData->addCallListPage(m_ui->pageCalllist);
    m_contacts = new ContactCommands(this);
    m_contacts->addContactPage(m_ui->pageContact);
    if (SmsView* messages = m_phoneData->addMessagesPage(m_ui->pageSms, DeviceModel::instance()->smsChartModel())) {
        messages->setPlaySupported(ProductFeatures.isSupportPlay != 0);
        connect(messages, &SmsView::playselection, this, &TrackView::playselection);
        connect(messages, &SmsView::imagePreviewRequested, this,
                [messages](const QModelIndex& index) { OvPhotoPreviewDlg::runForSmsImage(messages, index); });
    }
    m_ui->SplitterList->setStretchFactor(0, 5);
    m_ui->SplitterList->setStretchFactor(1, 9);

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
