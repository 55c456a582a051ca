#include "pim/contacts/ContactView.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/settings/ProductVariants.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/TrackDisplayCustomStyle.h"
#include "device/utils/WideText.h"
#include "pim/backup/Attachment.h"
#include "pim/contacts/ContactDetailWdg.h"
#include "pim/contacts/ContactModel.h"
#include "pim/contacts/VCardWriter.h"
#include "pim/export/IPhoneTransferResultDlg.h"

#include <OvDialogContainer.h>
#include <OvFileUtils.h>
#include <OvMessageBox.h>
#include <OvResourceMgr.h>

#include <QSignalBlocker>

#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/PimData.h>
#include <transfer/PimRecords.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

bool showsCheckBoxes() { return isOneOf(ProductType, {ProductTypes::CameraRoll, ProductTypes::CameraRoll2}); }

int photoSide() { return int(100 * OvResourceMgr::getZoomDPI()); }

QPixmap scaledPhoto(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(photoSide(), photoSide(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Loads a photo record's bytes and frees the record through its owner, once.
template <typename Owner>
QPixmap photoOf(Owner* owner, int contactId, bool scaled, bool* found)
{
    if (owner) {
        if (PimPhotoRecord* record = owner->photo(contactId)) {
            QPixmap pixmap;
            if (record->data && record->size > 0 && pixmap.loadFromData(record->data, uint(record->size))) {
                if (found)
                    *found = true;
                if (scaled)
                    pixmap = scaledPhoto(pixmap);
            }
            owner->freePhoto(record);
            return pixmap;
        }
    }
    return ContactView::defaultPhoto(scaled);
}

ContactView::FolderAsker& folderAsker()
{
    static ContactView::FolderAsker asker = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, ContactView::tr("Select Folder"), start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    return asker;
}

} // namespace

ContactView::ContactView(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ContactView"));
    resize(515, 298);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);

    auto* listFrame = new QFrame(this);
    listFrame->setObjectName(QStringLiteral("frmLstContact"));
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* container = new QFrame(listFrame);
    container->setObjectName(QStringLiteral("frmContactContainter"));
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableView(container);
    m_table->setObjectName(QStringLiteral("lstContact"));
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    containerLayout->addWidget(m_table);
    listLayout->addWidget(container);
    grid->addWidget(listFrame, 1, 0);

    m_detail = new ContactDetailWdg(this);
    m_detail->setObjectName(QStringLiteral("frmContactDetail"));
    grid->addWidget(m_detail, 1, 1);

    m_detailBar = new QFrame(this);
    m_detailBar->setObjectName(QStringLiteral("frmDetailBar"));
    auto* detailBarLayout = new QHBoxLayout(m_detailBar);
    detailBarLayout->setSpacing(0);
    detailBarLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnDone = new QToolButton(m_detailBar);
    m_btnDone->setObjectName(QStringLiteral("btnDone"));
    m_btnDetailEdit = new QToolButton(m_detailBar);
    m_btnDetailEdit->setObjectName(QStringLiteral("btnDetailEdit"));
    detailBarLayout->addWidget(m_btnDone);
    detailBarLayout->addWidget(m_btnDetailEdit);
    grid->addWidget(m_detailBar, 0, 1);

    m_listBar = new QFrame(this);
    m_listBar->setObjectName(QStringLiteral("frmLstContactBar"));
    auto* listBarLayout = new QHBoxLayout(m_listBar);
    listBarLayout->setSpacing(0);
    listBarLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnContactAdd = new QToolButton(m_listBar);
    m_btnContactAdd->setObjectName(QStringLiteral("btnContactAdd"));
    listBarLayout->addWidget(m_btnContactAdd);
    grid->addWidget(m_listBar, 0, 0);
    retranslate();

    // Editing never reaches a contact, so its way in stays out of sight.
    m_btnDone->hide();
    m_detailBar->hide();
    m_listBar->hide();

    auto* style = new TrackDisplayCustomStyle;
    style->setParent(m_table);
    m_table->setStyle(style);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSortingEnabled(true);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setMouseTracking(true);
    m_table->setTextElideMode(Qt::ElideRight);

    DeviceModel* deviceModel = DeviceModel::instance();
    m_model = deviceModel->contactModel();
    if (m_model) {
        m_table->setModel(m_model->proxyModel());
        connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, m_model,
                &ContactModel::onCurrentChanged);
        connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, m_model,
                &ContactModel::onSelectionChanged);
        connect(m_model, &ContactModel::modelSourceChanged, this, &ContactView::onContactModelChanged);
        connect(m_model, &ContactModel::contactFilterChanged, this, &ContactView::onContactFilterChanged);
        connect(m_model, &ContactModel::itemChanged, this, &ContactView::UpdateButtonStatus);
        connect(m_model, &ContactModel::currentItemChanged, this, &ContactView::onContactCurIndexChanged);
        connect(m_model, &ContactModel::reLoadData, this, &ContactView::onRecordContactModelSecectRow,
                Qt::DirectConnection);
    }
    connect(m_table, &QWidget::customContextMenuRequested, this, &ContactView::onContactContextMenu);
    connect(deviceModel, &DeviceModel::deviceItemChanged, this, &ContactView::onDeviceItemChanged);
    connect(m_btnContactAdd, &QToolButton::clicked, this, &ContactView::onBtnContactAddClicked);
    connect(m_btnDetailEdit, &QToolButton::clicked, this, &ContactView::onBtnDetailEditClicked);
    connect(m_btnDone, &QToolButton::clicked, this, &ContactView::onBtnDoneClicked);
}

ContactView::~ContactView()
{
    // The last clear tells nobody: the page that holds this view may be half destroyed.
    const QSignalBlocker quiet(this);
    clear();
}

void ContactView::retranslate()
{
    m_btnDone->setText(tr("Done"));
    m_btnDetailEdit->setText(tr("Edit"));
    m_btnContactAdd->setText(tr("Add"));
}

bool ContactView::loadDevice(IIPod* device, IIPodPlaylist* list)
{
    clear();
    m_fromDevice = device != nullptr;
    m_deviceName = device ? safeFileName(readWideText<500>(
                           [device](wchar_t* buffer, int length) { return device->deviceName(buffer, length); }))
                          : QString();
    if (!list)
        return false;
    {
        Attachment loader(this);
        loader.loadSmsAndContacts(list);
    }
    ContactEntryNode* entries = list->secondList();
    PimDataSource** holder = list->dataSource();
    bool result = false;
    if (holder && *holder) {
        m_source = *holder;
        m_fromBackup = false;
        result = showRecords(m_source->root());
    }
    // Device contact objects replace the records; the source stays kept for release.
    if (entries)
        result = showEntries(entries);
    if (m_model && m_model->proxyModel()->rowCount() > 0)
        onSelectRow(0);
    m_backupName.clear();
    return result;
}

QString ContactView::backupNameOf(const QString& folder)
{
    QString path = folder;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.mid(slash + 1) : path;
}

bool ContactView::openBackup(BackupContactReader* reader, const QString& folder)
{
    clear();
    if (!reader)
        return false;
    m_reader = reader;
    m_fromBackup = true;
    m_fromDevice = false;
    m_deviceName.clear();
    void* root = nullptr;
    if (!reader->open(folder.toUtf8().constData(), &root, 1))
        return false;
    const bool result = showRecords(root);
    if (m_model && m_model->proxyModel()->rowCount() > 0)
        onSelectRow(0);
    m_backupName = backupNameOf(folder);
    return result;
}

bool ContactView::showRecords(void* root)
{
    auto* data = static_cast<ContactListData*>(root);
    if (!data || !data->first || !m_model)
        return false;
    m_model->loadContactData(data);
    afterModelFilled();
    return true;
}

bool ContactView::showEntries(void* first)
{
    if (!first || !m_model)
        return false;
    m_model->loadContactList(static_cast<ContactEntryNode*>(first));
    afterModelFilled();
    return true;
}

void ContactView::afterModelFilled()
{
    m_table->setColumnHidden(0, !showsCheckBoxes());
    m_table->sortByColumn(1, Qt::AscendingOrder);
}

void ContactView::clear()
{
    // A menu open over the rows that go would act on a list that is no longer shown.
    if (m_menu)
        m_menu->close();
    // The rows and the detail point into the source's records: they go first.
    if (m_model)
        m_model->clear();
    m_detail->clear();
    m_currentIndex = QPersistentModelIndex();
    if (m_fromBackup && m_reader)
        m_reader->close();
    else if (m_source)
        m_source->release();
    m_source = nullptr;
    m_reader = nullptr;
    m_fromBackup = false;
}

bool ContactView::writeVCards(const QString& target, bool perContact, quintptr only, bool addSelected)
{
    if (!m_model || m_model->sourceKind() != ContactModel::FromRecords)
        return false;
    QModelIndexList rows = m_model->checkedIndexes();
    if (addSelected)
        rows += m_model->selectedIndexes();
    // One contact asked for is written once, also when its row is checked and selected.
    if (only) {
        for (int i = rows.size() - 1; i > 0; --i) {
            if (rows.indexOf(rows.at(i)) < i)
                rows.removeAt(i);
        }
    }
    if (rows.isEmpty())
        return false;
    BackupContactReader* reader = m_fromBackup ? m_reader : nullptr;
    PimDataSource* source = m_fromBackup ? nullptr : m_source;
    const VCardWriter writer([this, reader, source](int contactId) {
        bool found = false;
        const QPixmap photo = reader   ? photoFromBackup(reader, contactId, false, &found)
                              : source ? photoFromSource(source, contactId, false, &found)
                                       : QPixmap();
        QByteArray bytes;
        if (found && !photo.isNull()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPEG");
        }
        return bytes;
    });
    return perContact ? writer.writeToFolder(rows, target, only) : writer.writeToFile(rows, target, only);
}

void ContactView::setFolderAsker(FolderAsker asker)
{
    if (asker)
        folderAsker() = std::move(asker);
}

QString ContactView::chooseOutputFolder(QWidget* parent)
{
    if (exportsToComputer())
        return exportDestinationDir;
    QString start = ConverterOptionHolder::instance()->lastVideoFolder();
    if (start.isEmpty())
        start = currentPreferences.destinationDirectory;
    const QString chosen = folderAsker()(parent, start);
    if (chosen.isEmpty())
        return {};
    if (!OvFileUtils::isFolderPathWritable(chosen)) {
        OvMessageBox::information(parent, tr("Information"),
                                  tr("\"%1\" is not writable. Please select another one.").arg(chosen),
                                  QDialogButtonBox::Ok);
        return {};
    }
    ConverterOptionHolder::instance()->setLastVideoFolder(chosen);
    return chosen;
}

void ContactView::transferonecontact()
{
    const QString folder = chooseOutputFolder(this);
    if (folder.isEmpty() || !m_model)
        return;
    QStandardItem* item = m_model->currentItem();
    const quintptr only = item ? quintptr(item->data(ContactModel::ContactPointerRole).toULongLong()) : 0;
    if (!only)
        return;
    const QString name = m_fromDevice ? m_deviceName : m_backupName;
    const QString target = folder + QStringLiteral("/Contacts/Contact_") + name
                           + QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_hhmmss"))
                           + QStringLiteral("_For_Outlook");
    const bool written = QDir().mkpath(target) && writeVCards(target, true, only, true);
    // A contact that could not be written is not reported as exported.
    OvDialogContainer<IPhoneTransferResultDlg> result(this, true);
    result.m_pContent->setResult(tr("Transfer Results"),
                                 written ? tr("Transfer Contacts in %1 Successfully.\n").arg(name)
                                         : tr("Transfer Contacts in %1 Failed.\n").arg(name),
                                 false);
    if (written)
        result.m_pContent->setFolderPath(target);
    result.exec();
}

void ContactView::saveCheckStates()
{
    if (m_model)
        m_model->saveCheckStates();
}

QPixmap ContactView::defaultPhoto(bool scaled)
{
    const QPixmap pixmap(DeviceModel::instance()->productResourceRoot()
                         + QStringLiteral("/device_ico/contact_person.png"));
    return scaled ? scaledPhoto(pixmap) : pixmap;
}

QPixmap ContactView::photoFromBackup(BackupContactReader* reader, int contactId, bool scaled, bool* found) const
{
    return photoOf(reader, contactId, scaled, found);
}

QPixmap ContactView::photoFromSource(PimDataSource* source, int contactId, bool scaled, bool* found) const
{
    return photoOf(source, contactId, scaled, found);
}

QPixmap ContactView::contactPhoto(int contactId, bool scaled, bool* found) const
{
    if (found)
        *found = false;
    if (m_fromBackup)
        return photoFromBackup(m_reader, contactId, scaled, found);
    return photoFromSource(m_source, contactId, scaled, found);
}

QPixmap ContactView::entryPhoto(const uchar* data, qint64 size) const
{
    if (!data || size <= 0)
        return defaultPhoto(true);
    QPixmap pixmap;
    if (size > std::numeric_limits<int>::max() || !pixmap.loadFromData(data, uint(size)))
        return QPixmap();
    return scaledPhoto(pixmap);
}

void ContactView::onContactCurIndexChanged(const QModelIndex& index)
{
    m_detail->clear();
    if (!m_model || !index.isValid())
        return;
    const QModelIndex source = m_model->mapToSource(index);
    if (!source.isValid())
        return;
    m_currentIndex = index;
    QStandardItem* item = m_model->itemFromIndex(source.siblingAtColumn(1));
    if (!item)
        item = m_model->itemFromIndex(source);
    if (!item)
        return;
    const quintptr pointer = quintptr(item->data(ContactModel::ContactPointerRole).toULongLong());
    if (!pointer)
        return;
    if (m_model->sourceKind() == ContactModel::FromRecords)
        m_detail->showContact(reinterpret_cast<ContactNode*>(pointer), this);
    else
        m_detail->showEntry(reinterpret_cast<ContactEntry*>(pointer), this);
}

void ContactView::onDeviceItemChanged() { m_currentIndex = QPersistentModelIndex(); }

void ContactView::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    onContactCurIndexChanged(m_currentIndex);
    if (m_model)
        m_model->retranslate();
}

void ContactView::onRecordContactModelSecectRow()
{
    m_rememberedRows.clear();
    if (!m_table->selectionModel())
        return;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows(0))
        m_rememberedRows.append(index);
}

void ContactView::onContactModelChanged()
{
    if (!m_model)
        return;
    const int rows = m_model->proxyModel()->rowCount();
    if (rows > 0 && m_table->selectionModel() && m_table->selectionModel()->selectedRows().isEmpty()) {
        if (m_rememberedRows.isEmpty()) {
            onSelectRow(0);
        } else {
            int row = -1;
            for (const QPersistentModelIndex& index : m_rememberedRows) {
                if (index.isValid()) {
                    row = index.row();
                    break;
                }
            }
            // A remembered row beyond the end falls back to the last row.
            if (row < 0 || row >= rows)
                row = rows - 1;
            onSelectRow(row);
            m_rememberedRows.clear();
        }
    }
    m_table->setColumnWidth(0, int(OvResourceMgr::getZoomDPI() * 25));
    m_table->setAlternatingRowColors(false);
    emit UpdateButtonStatus();
}

void ContactView::onSelectRow(int row)
{
    if (!m_model || row < 0 || row >= m_model->proxyModel()->rowCount())
        return;
    m_table->selectRow(row);
    m_table->setCurrentIndex(m_model->proxyModel()->index(row, 1));
}

void ContactView::onContactFilterChanged()
{
    ++m_delayedSelectCount;
    QTimer::singleShot(300, this, &ContactView::onDelayedSelectRow);
}

void ContactView::onDelayedSelectRow()
{
    if (m_delayedSelectCount > 0 && m_model && m_model->proxyModel()->rowCount() > 0) {
        m_table->selectRow(0);
        m_table->setCurrentIndex(m_model->proxyModel()->index(0, 1));
    }
    m_delayedSelectCount = 0;
}

void ContactView::onBtnContactAddClicked()
{
    m_btnDetailEdit->hide();
    m_btnDone->show();
    m_btnContactAdd->setEnabled(false);
    m_detail->setEditMode(true);
}

void ContactView::onBtnDetailEditClicked() { onBtnContactAddClicked(); }

void ContactView::onBtnDoneClicked()
{
    m_btnDetailEdit->show();
    m_btnDone->hide();
    m_btnContactAdd->setEnabled(true);
    m_detail->setEditMode(false);
}

void ContactView::onSelectAll() { m_table->selectAll(); }

void ContactView::onExportSelected() { emit exportSelected(); }

bool ContactView::hasReceiver(const char* signal) const { return receivers(signal) > 0; }

QMenu* ContactView::createMetaViewContextMenu()
{
    delete m_menu;
    m_menu = new QMenu(this);
    DeviceModel* device = DeviceModel::instance();
    m_importCsv = m_menu->addAction(tr("Import Contacts from *.csv file..."), this, &ContactView::importCsvRequested);
    m_importVcf =
            m_menu->addAction(tr("Import Contacts from vCard file(s)..."), this, &ContactView::importVcfRequested);
    m_menu->addSeparator();
    m_export = m_menu->addAction(tr("Export to PC ..."), this, &ContactView::onExportSelected);
    m_menu->addSeparator();
    m_checkSelected = m_menu->addAction(tr("Check Selected"), device, &DeviceModel::onCheckSelectedContact);
    m_uncheckSelected = m_menu->addAction(tr("Uncheck Selected"), device, &DeviceModel::onUncheckSelectedContact);
    m_checkAll = m_menu->addAction(tr("Check All"), device, &DeviceModel::onCheckAllContact);
    m_uncheckAll = m_menu->addAction(tr("Uncheck All"), device, &DeviceModel::onUncheckAllContact);
    m_menu->addSeparator();
    m_selectAll = m_menu->addAction(tr("Select All"), this, &ContactView::onSelectAll);
    m_menu->addSeparator();
    m_delete = m_menu->addAction(tr("Delete"), this, &ContactView::deleteSelectedRequested);
    m_menu->addSeparator();
    QMenu* sort = m_menu->addMenu(tr("Sort Order"));
    m_sortFirst = sort->addAction(tr("First,Last"), device, &DeviceModel::onSortOrderFirst);
    m_sortLast = sort->addAction(tr("Last,First"), device, &DeviceModel::onSortOrderLast);
    QMenu* display = m_menu->addMenu(tr("Display Order"));
    m_displayFirst = display->addAction(tr("First,Last"), device, &DeviceModel::onDisplayOrderFirst);
    m_displayLast = display->addAction(tr("Last,First"), device, &DeviceModel::onDisplayOrderLast);
    connect(m_menu, &QMenu::aboutToShow, this, &ContactView::onContextMenuAboutToShow);
    connect(sort, &QMenu::aboutToShow, this, &ContactView::onMenuSortOrderAboutToShow);
    connect(display, &QMenu::aboutToShow, this, &ContactView::onMenuDisplayOrderAboutToShow);
    onContextMenuAboutToShow();
    onMenuSortOrderAboutToShow();
    onMenuDisplayOrderAboutToShow();
    return m_menu;
}

void ContactView::onContactContextMenu(const QPoint& /*pos*/)
{
    if (QMenu* menu = createMetaViewContextMenu())
        menu->popup(QCursor::pos());
}

void ContactView::onContextMenuAboutToShow()
{
    if (!m_menu || !m_model)
        return;
    const bool p = showsCheckBoxes();
    const bool c = DeviceModel::instance()->currentItemType() == AbstractDeviceItemData::ContactEntries;
    // The entries whose commands the page hands on are enabled only while they are taken.
    m_importCsv->setVisible(p && c);
    m_importCsv->setEnabled(p && c && hasReceiver(SIGNAL(importCsvRequested())));
    m_importVcf->setVisible(p && c);
    m_importVcf->setEnabled(p && c && hasReceiver(SIGNAL(importVcfRequested())));
    m_export->setEnabled(m_model->hasSelection() && hasReceiver(SIGNAL(exportSelected())));
    m_checkAll->setVisible(p);
    m_checkAll->setEnabled(p && m_model->canCheckAll());
    m_uncheckAll->setVisible(p);
    m_uncheckAll->setEnabled(p && m_model->hasChecked());
    m_checkSelected->setVisible(p);
    m_checkSelected->setEnabled(p && m_model->hasSelectedUnchecked());
    m_uncheckSelected->setVisible(p);
    m_uncheckSelected->setEnabled(p && m_model->hasSelectedChecked());
    m_selectAll->setEnabled(m_model->proxyModel()->rowCount() > 0);
    m_delete->setVisible(p);
    m_delete->setEnabled(p && m_model->hasSelection() && hasReceiver(SIGNAL(deleteSelectedRequested())));
}

void ContactView::onMenuDisplayOrderAboutToShow()
{
    if (!m_menu)
        return;
    m_displayFirst->setCheckable(true);
    m_displayLast->setCheckable(true);
    m_displayFirst->setChecked(ContactModel::displayOrder() == 1);
    m_displayLast->setChecked(ContactModel::displayOrder() != 1);
}

void ContactView::onMenuSortOrderAboutToShow()
{
    if (!m_menu)
        return;
    m_sortFirst->setCheckable(true);
    m_sortLast->setCheckable(true);
    m_sortFirst->setChecked(ContactModel::sortOrder() == 1);
    m_sortLast->setChecked(ContactModel::sortOrder() != 1);
}
