/*
 * Holds the sources to convert as a tree for Qt's item views: files, discs and merged items at the
 * top, and a disc's titles or a merged item's parts below them. Every index carries its item's
 * pointer, which is how calls get from a cell to an item. Loading builds items, gives them a
 * profile, inserts them and queues a signal; for a conversion, the checked items are tested for a
 * profile and length and then receive their output paths. The model owns the items in m_items, and
 * rows may change only between the matching begin and end calls.
 */
#include "FfVideoModel.h"

#include "BluRayDisc.h"
#include "DvdDisc.h"
#include "FfDiscItems.h"
#include "FfMergedItem.h"
#include "FfVideoConverter.h"
#include "FfVideoModelItem.h"
#include "FfVideoView.h"

#include <mipsora/MediaRecords.h>
#include <prandel/FfFileInputFilter.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

// A column number is a position in m_columns and has no fixed meaning. In this default order
// column 3 is the profile, which changes as soon as setShownColumns puts another list in place.
FfVideoModel::FfVideoModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_columns{FfVideoModelItem::ffvideo_column_name, FfVideoModelItem::ffvideo_column_duration,
                FfVideoModelItem::ffvideo_column_trimmed_length, FfVideoModelItem::ffvideo_column_profile,
                FfVideoModelItem::ffvideo_column_output}
{
}

// Items still in the list are deleted with the model, so a pointer taken from it must not be used
// after that.
FfVideoModel::~FfVideoModel() { qDeleteAll(m_items); }

void FfVideoModel::setTransferMode(bool forTransfer, bool deviceTransferMode, bool editable)
{
    m_transferMode = forTransfer;
    m_deviceTransferMode = deviceTransferMode;
    m_editable = editable;
}

void FfVideoModel::setProfileModel(PrandelModel* model) { m_profileModel = model; }

void FfVideoModel::setFfVideoView(FfVideoView* view) { m_view = view; }

FfVideoView* FfVideoModel::ffVideoView() const { return m_view; }

PrandelModel* FfVideoModel::profileModel() const { return m_profileModel; }

void FfVideoModel::setFileInputFilter(FfFileInputFilter* filter) { m_inputFilter = filter; }

// Takes an array of keys that ends with a null pointer. The order given is the order shown;
// unknown keys and repeats are dropped, so name, name, an unknown key and output leave two
// columns. A null array leaves none.
void FfVideoModel::setShownColumns(const char* const* keys)
{
    QList<const char*> columns;
    static const char* const known[] = {
            FfVideoModelItem::ffvideo_column_name,           FfVideoModelItem::ffvideo_column_duration,
            FfVideoModelItem::ffvideo_column_trimmed_length, FfVideoModelItem::ffvideo_column_output,
            FfVideoModelItem::ffvideo_column_profile,        FfVideoModelItem::ffvideo_column_filepath};
    for (int i = 0; keys && keys[i]; ++i) {
        // Keep our own constant for each key, so the list outlives the caller's array.
        for (const char* key : known) {
            if (std::strcmp(keys[i], key) == 0 && !columns.contains(key))
                columns.append(key);
        }
    }
    // A full reset is needed because the number and the meaning of the columns can both change.
    // Indexes that views or callers held before it are invalid afterwards.
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

// Gives the position of a key among the shown columns, or -1 for a null key or a hidden column.
// The text is compared, not the pointer, so a caller may pass its own copy of the string.
int FfVideoModel::keyColumn(const char* key) const
{
    for (int column = 0; key && column < m_columns.size(); ++column) {
        if (std::strcmp(m_columns.at(column), key) == 0)
            return column;
    }
    return -1;
}

QModelIndex FfVideoModel::index(int row, int column, const QModelIndex& parent) const
{
    // columnCount ignores its parent argument, so the same column limit holds for top-level rows
    // and for the rows below them.
    if (row < 0 || column < 0 || column >= columnCount(parent))
        return {};
    // The item pointer stored in the index here is what itemByModelIndex reads back later. A
    // top-level row is a position in m_items.
    if (!parent.isValid())
        return row < m_items.size() ? createIndex(row, column, m_items.at(row)) : QModelIndex();
    FfVideoModelItem* parentItem = itemByModelIndex(parent);
    // Children hang under column 0 alone, the convention for Qt tree models. rowCount applies the
    // same rule; if the two disagreed, a view would be told of rows it could not get an index for.
    if (!parentItem || parent.column() != 0 || row >= parentItem->childCount())
        return {};
    return createIndex(row, column, parentItem->child(row));
}

QModelIndex FfVideoModel::parent(const QModelIndex& child) const
{
    FfVideoModelItem* item = itemByModelIndex(child);
    if (!item || !item->parentItem())
        return {};
    FfVideoModelItem* parentItem = item->parentItem();
    // The parent's row comes from its own parent if it has one, and otherwise from its place in
    // m_items. The index returned is in column 0, because that is the column index() accepts as a
    // parent.
    const int row = parentItem->parentItem() ? parentItem->row() : int(m_items.indexOf(parentItem));
    return createIndex(row, 0, parentItem);
}

int FfVideoModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_items.size());
    if (parent.column() != 0)
        return 0;
    FfVideoModelItem* item = itemByModelIndex(parent);
    return item ? item->childCount() : 0;
}

int FfVideoModel::columnCount(const QModelIndex&) const { return int(m_columns.size()); }

QVariant FfVideoModel::data(const QModelIndex& index, int role) const
{
    FfVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (!item || !key)
        return {};
    const bool nameColumn = std::strcmp(key, FfVideoModelItem::ffvideo_column_name) == 0;
    switch (role) {
    case Qt::DisplayRole: return item->data(key, Qt::DisplayRole);
    case Qt::EditRole: return item->data(key, Qt::EditRole);
    case Qt::CheckStateRole:
        // Only top-level rows have a check box. A title or a merged part has no state of its own
        // here: it is converted or left out together with the row above it.
        if (nameColumn && !item->parentItem())
            return int(item->checkState());
        return {};
    case Qt::ToolTipRole:
        // An item without a file path shows its name as the tooltip instead of an empty one.
        if (nameColumn)
            return item->filePath().isEmpty() ? item->name() : item->filePath();
        return item->data(key, Qt::DisplayRole);
    default: return {};
    }
}

bool FfVideoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    FfVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (!item || !key)
        return false;
    if (role == Qt::CheckStateRole) {
        // Mirrors data() and flags(): a check state is accepted only in the name column of a
        // top-level row.
        if (std::strcmp(key, FfVideoModelItem::ffvideo_column_name) != 0 || item->parentItem())
            return false;
        item->setCheckState(static_cast<Qt::CheckState>(value.toInt()));
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    // The item decides whether it takes the new value, and no signal is sent when it refuses. On
    // success the display role is announced along with the edit role, as the cell's shown text may
    // have changed too.
    if (role != Qt::EditRole || !item->setData(key, value, Qt::EditRole))
        return false;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags FfVideoModel::flags(const QModelIndex& index) const
{
    FfVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (!item || !key)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (std::strcmp(key, FfVideoModelItem::ffvideo_column_name) == 0 && !item->parentItem())
        result |= Qt::ItemIsUserCheckable;
    // Editing the output cell needs both the editable setting from setTransferMode and an output
    // on this very item. A disc row, whose outputs belong to its titles, therefore stays
    // read-only.
    if (m_editable && item->outputCount() > 0 && std::strcmp(key, FfVideoModelItem::ffvideo_column_output) == 0)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant FfVideoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const char* key = columnKey(section);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !key)
        return {};
    const auto is = [key](const char* known) { return std::strcmp(key, known) == 0; };
    if (is(FfVideoModelItem::ffvideo_column_name))
        return tr("Name");
    if (is(FfVideoModelItem::ffvideo_column_duration))
        return tr("Duration");
    if (is(FfVideoModelItem::ffvideo_column_trimmed_length))
        return tr("Trimmed Length");
    if (is(FfVideoModelItem::ffvideo_column_output))
        return tr("Output");
    if (is(FfVideoModelItem::ffvideo_column_profile))
        return tr("Profile");
    if (is(FfVideoModelItem::ffvideo_column_filepath))
        return tr("Path");
    return {};
}

void FfVideoModel::showMessage(QWidget* parent, const QString& text) const
{
    // Without widgets (a command-line run) the caller reads lastLoadErrors instead.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // This call blocks and runs its own event loop, so views may read the model while the box is
    // open. It must not be reached between a begin and an end call, when the list is half changed.
    QMessageBox::information(parent, tr("Information"), text);
}

// Tries the wanted profile first and then the profile list's defaults. No result is returned: the
// item goes into the list even if every profile is refused, and one whose profile index is invalid
// is reported later by isAllItemsConvertable.
void FfVideoModel::giveProfile(FfVideoModelItem* item, const QModelIndex& profile) const
{
    if (item->setProfile(profile)) {
        // An output of limited length (a ringtone) starts with the longest section it
        // can take from the start of the source, so the editor shows a real section.
        CIInput* input = item->input();
        const COOutput* output = item->output();
        // With a limit of 30, a source of length 200 starting at 0 gets a section of 30, a source
        // of length 20 gets 20, and one of 200 starting at 190 gets 10. The inner qMax keeps a
        // start beyond the end from giving a negative length. A section length that is already set
        // is left alone.
        if (input && output && output->maxDuration > 0 && input->sectionLength <= 0)
            input->sectionLength = qMin(qMax(0.0, item->duration() - input->sectionStart), output->maxDuration);
        return;
    }
    if (!m_profileModel)
        return;
    // The profile asked for does not suit this source (a video profile for a song, say):
    // the list's default for sources of its kind serves instead.
    bool hasVideo = item->input() && item->input()->mediaInfo.videoStreamCount > 0;
    // For a merged item the parts decide, and a single part with video is enough to make the whole
    // item count as video.
    for (int i = 0; item->isMerged() && i < item->childCount(); ++i) {
        const CIInput* part = item->child(i)->input();
        hasVideo = hasVideo || (part && part->mediaInfo.videoStreamCount > 0);
    }
    // A source with video tries the video default, then the list's general default, then the audio
    // default. Invalid indexes are skipped, and the first profile the item accepts ends the
    // search.
    const QModelIndex fallbacks[] = {hasVideo ? m_profileModel->defaultVideoIndex()
                                              : m_profileModel->defaultAudioIndex(),
                                     m_profileModel->defaultIndex(), m_profileModel->defaultAudioIndex()};
    for (const QModelIndex& fallback : fallbacks) {
        if (fallback.isValid() && item->setProfile(fallback))
            return;
    }
}

// Adds each file once with the first profile, or once per profile if perProfile is set: two files
// and three profiles give two items or six. A file that cannot be opened goes into
// m_lastLoadErrors and does not stop the others. The result is true as soon as one item was added,
// so callers that need to know about partial failure must look at the error list.
bool FfVideoModel::appendSources(const QStringList& files, const QList<QModelIndex>& profiles, bool perProfile,
                                 QWidget* parent)
{
    m_lastLoadErrors.clear();
    if (files.isEmpty())
        return false;
    QList<FfVideoModelItem*> added;
    for (const QString& file : files) {
        QString error;
        // value(0) gives an invalid index for an empty list instead of failing, and giveProfile
        // can then turn to the defaults.
        const QList<QModelIndex> wanted = perProfile ? profiles : QList<QModelIndex>{profiles.value(0)};
        for (const QModelIndex& profile : wanted) {
            FfVideoModelItem* item = FfVideoModelItem::fromFile(file, &error);
            if (!item) {
                m_lastLoadErrors.append(tr("%1: %2").arg(QFileInfo(file).fileName(), error));
                // Opening the file does not depend on the profile, so trying the remaining
                // profiles would just list the same error again.
                break;
            }
            giveProfile(item, profile);
            added.append(item);
        }
    }
    if (!added.isEmpty()) {
        // The items are complete before they are announced, so one insert covers them all. The
        // last row is inclusive: with three items in the list and two added, rows 3 to 4 are
        // inserted. The announcement has to come before m_items grows.
        beginInsertRows(QModelIndex(), int(m_items.size()), int(m_items.size() + added.size() - 1));
        m_items += added;
        endInsertRows();
    }
    if (!m_lastLoadErrors.isEmpty())
        showMessage(parent, tr("These files cannot be converted:\n%1").arg(m_lastLoadErrors.join(QLatin1Char('\n'))));
    // Queued, after any message: callers connect to these once the call has returned.
    if (added.isEmpty())
        QMetaObject::invokeMethod(this, &FfVideoModel::loadFileFailed, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(this, &FfVideoModel::filesAppended, Qt::QueuedConnection);
    return !added.isEmpty();
}

bool FfVideoModel::appendFiles(const QStringList& files, bool, const QModelIndex& profile, QWidget* parent)
{
    return appendSources(files, {profile}, false, parent);
}

bool FfVideoModel::appendFilesWithProfiles(const QStringList& files, bool, const QList<QModelIndex>& profiles,
                                           bool perProfile, QWidget* parent)
{
    // An empty list is replaced by one invalid index. Without it, perProfile would have nothing to
    // loop over and no file would be added.
    return appendSources(files, profiles.isEmpty() ? QList<QModelIndex>{QModelIndex()} : profiles, perProfile, parent);
}

bool FfVideoModel::loadFolder(const QString& folder, bool, const QModelIndex& profile, QWidget* parent)
{
    QStringList files;
    // Links are not followed: a link back up the tree would never end.
    QDirIterator it(folder, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // If no filter is set, every readable file is tried, and those that cannot be opened end
        // up in the error list of appendSources.
        if (!m_inputFilter || m_inputFilter->isFileAccepted(path))
            files.append(path);
    }
    // QDirIterator promises no order, so sorting gives the same list each time the same folder is
    // loaded.
    files.sort(Qt::CaseInsensitive);
    // The errors of an earlier load are cleared here because appendSources, which normally does
    // that, is not reached. No signal is queued on this path; the caller has the return value.
    if (files.isEmpty()) {
        m_lastLoadErrors.clear();
        showMessage(parent,
                    tr("The folder \"%1\" holds no file that can be converted.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    return appendSources(files, {profile}, false, parent);
}

// Adds a ready-made item at the end and takes ownership of it. A pointer already in the list is
// ignored, since a second entry would be deleted twice. The item is given no profile here, and
// filesAppended is not queued.
void FfVideoModel::appendItem(FfVideoModelItem* item)
{
    if (!item || m_items.contains(item))
        return;
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

FfVideoModelItem* FfVideoModel::itemByModelIndex(const QModelIndex& index) const
{
    // Indexes of other models are turned away because their internal pointer is not an
    // FfVideoModelItem, and the cast below could not tell.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<FfVideoModelItem*>(index.internalPointer());
}

// Climbs to the top-level item and looks for that one in m_items, so titles and parts count as
// contained. The climb reads the item, which must therefore still exist; this cannot be used to
// test a pointer to a deleted item.
bool FfVideoModel::containsItem(const FfVideoModelItem* item) const
{
    if (!item)
        return false;
    const FfVideoModelItem* top = item;
    while (top->parentItem())
        top = top->parentItem();
    return m_items.contains(const_cast<FfVideoModelItem*>(top));
}

// The reverse of itemByModelIndex. An item outside the list or a column that is not shown gives an
// invalid index.
QModelIndex FfVideoModel::itemIndex(const FfVideoModelItem* item, int column) const
{
    if (!containsItem(item) || column < 0 || column >= columnCount())
        return {};
    const int row = item->parentItem() ? item->row() : int(m_items.indexOf(const_cast<FfVideoModelItem*>(item)));
    return createIndex(row, column, const_cast<FfVideoModelItem*>(item));
}

bool FfVideoModel::isItemValid(const FfVideoModelItem* item) const
{
    // An item needs a source to qualify: either its own input block or, for a merged item, the
    // inputs of its parts.
    if (!containsItem(item) || item->outputCount() == 0 || (!item->input() && !item->isMerged()))
        return false;
    const COOutput* output = item->output(0);
    // The output path must already be filled in, which createConvertItemList does, so an item with
    // a good profile can still be invalid before that call.
    return output && output->profileId != 0 && output->path[0] != '\0' && item->isSourceAvailable();
}

bool FfVideoModel::isRemoveCanPerformed(const QModelIndexList& indexes) const
{
    for (const QModelIndex& index : indexes) {
        if (isIndexValid(index))
            return true;
    }
    return false;
}

// Deletes the chosen items, so pointers to them or their children are dead afterwards. On return,
// next is the item to select in their place; it is null if nothing was removed or the list is now
// empty.
bool FfVideoModel::removeIndexes(const QModelIndexList& indexes, FfVideoModelItem*& next)
{
    next = nullptr;
    // Top-level rows only (a title goes with its disc), from the bottom up.
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        FfVideoModelItem* item = itemByModelIndex(index);
        while (item && item->parentItem())
            item = item->parentItem();
        // A selection usually holds one index per cell, and several titles may belong to one disc.
        // All of these lead to the same row, which must be removed once.
        const int row = item ? int(m_items.indexOf(item)) : -1;
        if (row >= 0 && !rows.contains(row))
            rows.append(row);
    }
    if (rows.isEmpty())
        return false;
    // Going from the highest row down keeps the remaining numbers correct. For rows 1 and 3,
    // removing 1 first would shift the item from row 3 to row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        beginRemoveRows(QModelIndex(), row, row);
        delete m_items.takeAt(row);
        endRemoveRows();
    }
    // After the descending sort the last entry is the smallest row. With rows 1 and 3 removed from
    // five, next is the item now at row 1, which was at row 2; if the tail of the list was
    // removed, it is the new last item.
    const int lowest = rows.last();
    if (!m_items.isEmpty())
        next = m_items.at(qMin(lowest, int(m_items.size()) - 1));
    return true;
}

bool FfVideoModel::removeAll()
{
    if (m_items.isEmpty())
        return false;
    // One reset replaces a removal per row. The items are deleted inside it, so indexes that
    // pointed to them are invalid once it ends.
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
    return true;
}

void FfVideoModel::checkAll()
{
    for (FfVideoModelItem* item : qAsConst(m_items))
        item->setCheckState(Qt::Checked);
    // One signal covers all top-level rows. It is skipped for an empty list, where there are no
    // valid corner indexes to pass.
    if (!m_items.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_items.size()) - 1, 0), {Qt::CheckStateRole});
}

void FfVideoModel::uncheckAll()
{
    for (FfVideoModelItem* item : qAsConst(m_items))
        item->setCheckState(Qt::Unchecked);
    if (!m_items.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_items.size()) - 1, 0), {Qt::CheckStateRole});
}

// Sets the profile on each output holder: a disc's titles, or the item itself. Unlike giveProfile
// it tries no default, and a refusal is collected for one message at the end while the remaining
// items are still processed.
void FfVideoModel::applyProfile2All(const QModelIndex& profile, QWidget* parent)
{
    QStringList refused;
    for (FfVideoModelItem* item : qAsConst(m_items)) {
        QList<FfVideoModelItem*> targets;
        // The outputCount test in the loop condition sorts the items. A merged item has an output
        // and children, so the loop adds nothing and the item itself becomes the target below; a
        // disc has no output, so its titles do.
        for (int i = 0; item->outputCount() == 0 && i < item->childCount(); ++i)
            targets.append(item->child(i));
        if (targets.isEmpty())
            targets.append(item);
        for (FfVideoModelItem* target : qAsConst(targets)) {
            QString error;
            if (!target->setProfile(profile, 0, 0, &error))
                refused.append(error);
        }
    }
    if (!m_items.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_items.size()) - 1, columnCount() - 1));
    if (!refused.isEmpty())
        showMessage(parent, refused.join(QLatin1Char('\n')));
}

bool FfVideoModel::canPerformConvert() const
{
    for (FfVideoModelItem* item : m_items) {
        // A partly checked item counts as chosen, as it does in the two methods that prepare a
        // conversion.
        if (item->checkState() != Qt::Unchecked)
            return true;
    }
    return false;
}

// Looks at every checked item before reporting, so one message can name them all. Missing profiles
// are reported first; items that are too long are mentioned only when no profile is missing.
bool FfVideoModel::isAllItemsConvertable(QWidget* parent)
{
    QStringList missing;
    QStringList tooLong;
    for (FfVideoModelItem* top : m_items) {
        if (top->checkState() == Qt::Unchecked)
            continue;
        // A disc is converted title by title: its titles carry the profiles. A merged
        // item is one output.
        QList<FfVideoModelItem*> parts;
        for (int i = 0; top->outputCount() == 0 && i < top->childCount(); ++i)
            parts.append(top->child(i));
        if (parts.isEmpty())
            parts.append(top);
        for (FfVideoModelItem* item : qAsConst(parts)) {
            // A title is listed as disc name, slash, title name, since title names alone may not
            // tell which row is meant.
            const QString name = item == top ? item->name() : top->name() + QLatin1Char('/') + item->name();
            if (!item->profileIndex().isValid()) {
                missing.append(name);
                continue;
            }
            const COOutput* output = item->output(0);
            // The margin of 0.001 absorbs rounding: with a limit of 30, a length of 30.0005 passes
            // and 30.01 does not. A limit of zero or less means there is none.
            if (output && output->maxDuration > 0 && item->trimmedLength() > output->maxDuration + 0.001)
                tooLong.append(name);
        }
    }
    if (!missing.isEmpty()) {
        showMessage(parent, tr("Please choose an output profile for: %1").arg(missing.join(QStringLiteral(", "))));
        return false;
    }
    if (!tooLong.isEmpty()) {
        showMessage(parent, tr("These items are longer than their profile allows; please trim them: %1")
                                    .arg(tooLong.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

// Fills items with one index per output to convert and totalLength with their summed length, and
// writes each chosen path into the item's output record. Both results are cleared first, so a
// false return leaves an empty list and a length of zero. Items without a profile are left out
// with a message, and the rest still go ahead.
bool FfVideoModel::createConvertItemList(QList<QModelIndex>& items, double& totalLength, QWidget* parent,
                                         const QString& outputFolder, bool)
{
    items.clear();
    totalLength = 0.0;
    if (outputFolder.isEmpty()) {
        showMessage(parent, tr("Please choose an output folder."));
        return false;
    }
    QList<FfVideoModelItem*> wanted;
    for (FfVideoModelItem* item : qAsConst(m_items)) {
        if (item->checkState() == Qt::Unchecked)
            continue;
        // A file or merged item has exactly one output and is taken as it is. An item with neither
        // an output nor children adds nothing.
        if (item->outputCount() == 1) {
            wanted.append(item);
            continue;
        }
        // A disc is converted title by title.
        for (int title = 0; title < item->childCount(); ++title)
            wanted.append(item->child(title));
    }
    if (wanted.isEmpty())
        return false;
    const QDir folder(outputFolder);
    // mkpath also succeeds if the folder is already there. It runs first because the write
    // permission can be tested only on a folder that exists.
    if (!QDir().mkpath(outputFolder) || !QFileInfo(outputFolder).isWritable()) {
        showMessage(
                parent,
                tr("\"%1\" is not writable. Please select another one.").arg(QDir::toNativeSeparators(outputFolder)));
        return false;
    }

    // Paths handed out in this call have no file on disk yet. Without this set, two items of the
    // same name would both pass the existence test and get the same path.
    QSet<QString> taken;
    QStringList leftOut;
    for (FfVideoModelItem* item : qAsConst(wanted)) {
        COOutput* output = item->output(0);
        if (!output || output->profileId == 0) {
            leftOut.append(item->name());
            continue;
        }
        const QString extension = QString::fromUtf8(output->extension);
        QString path = folder.absoluteFilePath(item->outputName() + QLatin1Char('.') + extension);
        // Two items named clip with the extension mp4 become clip.mp4 and clip (1).mp4. If
        // clip.mp4 is already on disk, they become clip (1).mp4 and clip (2).mp4, so no existing
        // file is chosen.
        for (int n = 1; QFileInfo::exists(path) || taken.contains(path); ++n)
            path = folder.absoluteFilePath(QStringLiteral("%1 (%2).%3").arg(item->outputName()).arg(n).arg(extension));
        const QByteArray utf8 = path.toUtf8();
        // The field has a fixed size in bytes, and the limit applies to the UTF-8 form, where an
        // accented letter takes two bytes or more. A path of exactly the field's size is refused
        // too, because the terminating zero needs a place.
        if (size_t(utf8.size()) >= sizeof(output->path)) {
            leftOut.append(item->name());
            continue;
        }
        // Clearing the whole field first provides the terminating zero and removes the tail of a
        // longer path from an earlier run.
        std::memset(output->path, 0, sizeof(output->path));
        std::memcpy(output->path, utf8.constData(), size_t(utf8.size()));
        taken.insert(path);
        // Progress left over from an earlier conversion would otherwise still be shown for an item
        // that has not started.
        item->setProgress(0);
        items.append(itemIndex(item, 0));
        // The sum is kept in the converter's position units, not in the unit of trimmedLength.
        // Trimmed lengths count, so cut-off sections do not add to the total.
        totalLength += item->trimmedLength() * FfVideoConverter::PositionUnitsPerSecond;
    }
    if (!leftOut.isEmpty())
        showMessage(
                parent,
                tr("These items have no output profile and are left out: %1").arg(leftOut.join(QStringLiteral(", "))));
    return !items.isEmpty();
}

// Tells whether all top-level rows have exactly this state. An empty list gives true for every
// state, so a caller that cares must test for rows separately.
bool FfVideoModel::isAllFirstLevelItemStatus(Qt::CheckState state) const
{
    for (FfVideoModelItem* item : m_items) {
        if (item->checkState() != state)
            return false;
    }
    return true;
}

// Refreshes the whole row, whatever column the index names, because one change to an item can show
// in several columns, such as the trimmed length and the output.
void FfVideoModel::notifyModelIndexChanged(const QModelIndex& index)
{
    FfVideoModelItem* item = itemByModelIndex(index);
    if (!item)
        return;
    emit dataChanged(itemIndex(item, 0), itemIndex(item, columnCount() - 1));
    // A part's section is part of its merged item's (or disc's) lengths.
    if (FfVideoModelItem* parentItem = item->parentItem())
        emit dataChanged(itemIndex(parentItem, 0), itemIndex(parentItem, columnCount() - 1));
}

// Tells listeners that the edit settings of an item changed. It sends no dataChanged, so the texts
// in the row are not refreshed by it.
void FfVideoModel::notifyIndexEditDataChanged(const QModelIndex& index)
{
    if (isIndexValid(index))
        emit editDataChanged(index);
}

// An item that is not in the list gives an invalid index, and then no signal is sent.
void FfVideoModel::itemChanged(FfVideoModelItem* item) { notifyModelIndexChanged(itemIndex(item, 0)); }

void FfVideoModel::playNext() { emit selectNext2Play(); }

void FfVideoModel::playPrevious() { emit selectPrevious2Play(); }

// Discs ------------------------------------------------------------------------------------

FfVideoModelItem* FfVideoModel::discItem(bool bluRay) const
{
    // Returns the first disc of the wanted kind. The two loaders replace the old disc of their
    // kind instead of adding a second one, and changeLoadBDMode and the row lookups rely on
    // finding it here.
    for (FfVideoModelItem* item : m_items) {
        const auto* disc = dynamic_cast<const FfDiscItem*>(item);
        if (disc && disc->isBluRay() == bluRay)
            return item;
    }
    return nullptr;
}

FfVideoModelItem* FfVideoModel::getDVDItem() const { return discItem(false); }

FfVideoModelItem* FfVideoModel::getBDItem() const { return discItem(true); }

// Takes ownership of the disc. The titles get their profiles before the insert, so views see
// finished rows and need no further signal. A negative row means the end, and a row past the end
// is cut back to it, which can happen when the old disc has just been removed.
void FfVideoModel::insertDisc(FfVideoModelItem* disc, const QModelIndex& profile, int row)
{
    for (int i = 0; i < disc->childCount(); ++i)
        giveProfile(disc->child(i), profile);
    row = row < 0 ? int(m_items.size()) : qMin(row, int(m_items.size()));
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, disc);
    endInsertRows();
}

bool FfVideoModel::removeDisc(bool bluRay, FfVideoModelItem*& next)
{
    next = nullptr;
    FfVideoModelItem* disc = discItem(bluRay);
    if (!disc)
        return false;
    const int row = int(m_items.indexOf(disc));
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
    // The disc is deleted after the removal is complete, so it still exists while views react to
    // the removed row. As in removeIndexes, next is then the item that moved into its place, or
    // the last one.
    delete disc;
    if (!m_items.isEmpty())
        next = m_items.at(qMin(row, int(m_items.size()) - 1));
    return true;
}

bool FfVideoModel::removeDVDItem(FfVideoModelItem*& next) { return removeDisc(false, next); }

bool FfVideoModel::clearBDModel(FfVideoModelItem*& next) { return removeDisc(true, next); }

// Checks the folder, settles the reading mode, reads the titles and builds the new disc before the
// old one is touched, so a refused or cancelled load leaves the list as it was. An empty titleSets
// stands for the whole disc, which is how appendDVD calls it.
bool FfVideoModel::loadDvd(const QString& root, const QSet<int>& titleSets, const QModelIndex& profile, QWidget* parent,
                           bool showModeSel, int loadingMode)
{
    m_lastLoadErrors.clear();
    const auto refuse = [&](const QString& reason) {
        m_lastLoadErrors.append(reason);
        showMessage(parent, reason);
        return false;
    };
    if (root.isEmpty() || !QFileInfo(QDir(root).filePath(QStringLiteral("VIDEO_TS"))).isDir())
        return refuse(tr("\"%1\" holds no DVD (no VIDEO_TS folder).").arg(QDir::toNativeSeparators(root)));
    // A stored 1 (an old navigator setting) reads as the navigator.
    int mode = loadingMode == DvdDisc::ParserMode ? DvdDisc::ParserMode : DvdDisc::NavigatorMode;
    // The question is asked only if widgets are available; a command-line run goes on with the
    // mode from loadingMode. Cancelling returns false with an empty error list, which sets it
    // apart from a refusal.
    if (showModeSel && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Question, tr("Load DVD"), tr("How should the DVD be read?"), QMessageBox::Cancel,
                        parent);
        QPushButton* navigator = box.addButton(tr("DVD Navigator Mode (Recommended)"), QMessageBox::AcceptRole);
        QPushButton* parser = box.addButton(tr("DVD Parser Mode"), QMessageBox::AcceptRole);
        box.setDefaultButton(mode == DvdDisc::ParserMode ? parser : navigator);
        box.exec();
        if (box.clickedButton() == navigator)
            mode = DvdDisc::NavigatorMode;
        else if (box.clickedButton() == parser)
            mode = DvdDisc::ParserMode;
        else
            return false;
    }
    QList<DvdTitle> titles;
    QString volume;
    QString error;
    if (!DvdDisc::readTitles(root, mode, titleSets, titles, &volume, &error))
        return refuse(error);
    // One scrambled title refuses the whole disc. The test comes before any item is created, so
    // there is nothing to clean up.
    for (const DvdTitle& title : qAsConst(titles)) {
        if (DvdDisc::isScrambled(root, title))
            return refuse(tr("This DVD is copy-protected. The program cannot read copy-protected discs."));
    }
    auto* disc = new FfDiscItem(QDir::cleanPath(root), false, mode, volume);
    for (const DvdTitle& title : qAsConst(titles))
        disc->appendChild(new FfDvdTitleItem(QDir::cleanPath(root), title, mode, volume));
    FfVideoModelItem* next = nullptr;
    // The old disc's row has to be read before removeDisc, so that a reloaded DVD keeps its place.
    // With no DVD in the list the row is -1 and insertDisc appends.
    const int row = getDVDItem() ? int(m_items.indexOf(getDVDItem())) : -1;
    removeDisc(false, next);
    insertDisc(disc, profile, row);
    QMetaObject::invokeMethod(this, &FfVideoModel::filesAppended, Qt::QueuedConnection);
    return true;
}

bool FfVideoModel::appendDVD(const QString& root, bool, const QModelIndex& profile, QWidget* parent, bool showModeSel,
                             int loadingMode)
{
    return loadDvd(root, {}, profile, parent, showModeSel, loadingMode);
}

bool FfVideoModel::appendDVDFolder(const QString& root, bool, const QModelIndex& profile, QWidget* parent,
                                   bool showModeSel, int loadingMode)
{
    return loadDvd(root, {}, profile, parent, showModeSel, loadingMode);
}

// Turns chosen IFO files into a disc folder and a set of title set numbers. VTS_01_0.IFO and
// VTS_03_0.IFO give the set 1 and 3; if VIDEO_TS.IFO is among the files, the whole disc is loaded
// whatever else was chosen. Files from a folder other than the first one's are ignored.
bool FfVideoModel::appendDVDIfos(const QStringList& ifoFiles, bool, const QModelIndex& profile, QWidget* parent,
                                 bool showModeSel, int loadingMode)
{
    if (ifoFiles.isEmpty())
        return false;
    static const QRegularExpression titleSetFile(QStringLiteral("^VTS_(\\d\\d)_0\\.IFO$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QSet<int> sets;
    bool all = false;
    QString folder;
    for (const QString& file : ifoFiles) {
        const QFileInfo info(file);
        const QString here = info.absolutePath();
        if (folder.isEmpty())
            folder = here;
        else if (here != folder)
            continue; // the files of one DVD only
        // The two captured digits are the title set number, so 03 becomes 3. Names such as
        // VTS_01_1.VOB do not match and are passed over.
        const QRegularExpressionMatch match = titleSetFile.match(info.fileName());
        if (match.hasMatch())
            sets.insert(match.captured(1).toInt());
        else if (info.fileName().compare(QLatin1String("VIDEO_TS.IFO"), Qt::CaseInsensitive) == 0)
            all = true;
    }
    if (!all && sets.isEmpty()) {
        m_lastLoadErrors = QStringList{tr("Please choose the DVD's IFO files (VIDEO_TS.IFO or VTS_01_0.IFO).")};
        showMessage(parent, m_lastLoadErrors.first());
        return false;
    }
    // The disc is the folder above VIDEO_TS; IFO files copied elsewhere are their own disc.
    QDir dir(folder);
    QString root = folder;
    // For files in /media/dvd/VIDEO_TS the root becomes /media/dvd, the form loadDvd expects,
    // since it looks for VIDEO_TS below the root.
    if (dir.dirName() == QLatin1String("VIDEO_TS") && dir.cdUp())
        root = dir.absolutePath();
    return loadDvd(root, all ? QSet<int>() : sets, profile, parent, showModeSel, loadingMode);
}

// Mode 1 builds titles from the playlists; any other mode, or playlists that cannot be read,
// builds them from the stream files. As with a DVD, the old disc is replaced only after the new
// one is complete. A keepRow of zero or more fixes the new disc's place, and -1 reuses the old
// disc's row or appends.
bool FfVideoModel::loadBluRay(const QString& root, const QModelIndex& profile, QWidget* parent, int mode, int keepRow)
{
    m_lastLoadErrors.clear();
    const auto refuse = [&](const QString& reason) {
        m_lastLoadErrors.append(reason);
        showMessage(parent, reason);
        return false;
    };
    if (root.isEmpty() || !QFileInfo(QDir(root).filePath(QStringLiteral("BDMV"))).isDir())
        return refuse(tr("\"%1\" holds no Blu-ray (no BDMV folder).").arg(QDir::toNativeSeparators(root)));
    const QString clean = QDir::cleanPath(root);
    const QString protectedText = tr("This Blu-ray is copy-protected. The program cannot read copy-protected discs.");
    if (BluRayDisc::isProtected(clean))
        return refuse(protectedText);

    // The folder's name stands in as the volume name, so file mode, which never reads the
    // playlists, also has one for its output names.
    QString volume = QDir(clean).dirName();
    FfDiscItem* disc = nullptr;
    QList<BluRayPlaylist> playlists;
    if (mode == 1 && BluRayDisc::readPlaylists(clean, playlists, &volume, nullptr)) {
        disc = new FfDiscItem(clean, true, 1, volume);
        // Titles are numbered from 1, while the list counts from 0.
        for (int i = 0; i < playlists.size(); ++i)
            disc->appendChild(new FfBluRayPlaylistItem(clean, playlists.at(i), i + 1, volume));
    } else {
        // File mode, and discs whose playlists cannot be read (a copy of the clips only).
        QStringList skipped;
        QList<FfVideoModelItem*> clips;
        for (const QString& file : BluRayDisc::streamFiles(clean)) {
            // A single scrambled clip refuses the disc. The clips made so far have no disc to own
            // them yet, so they must be deleted here.
            if (BluRayDisc::isClipScrambled(file)) {
                qDeleteAll(clips);
                return refuse(protectedText);
            }
            QString error;
            FfVideoModelItem* clip = FfVideoModelItem::fromFile(file, &error);
            // A clip that cannot be opened is skipped and the load continues. After a successful
            // load the skipped clips stand in m_lastLoadErrors, and no message is shown for them.
            if (!clip) {
                skipped.append(tr("%1: %2").arg(QFileInfo(file).fileName(), error));
                continue;
            }
            clip->setSourceKind(FfVideoModelItem::BluRayTitleSource);
            // Volume MOVIE and clip 00001.m2ts give the output name MOVIE_00001. Without the
            // volume, clips of different discs could easily share a name.
            clip->setOutputName(QStringLiteral("%1_%2").arg(volume, QFileInfo(file).completeBaseName()));
            clips.append(clip);
        }
        if (clips.isEmpty())
            return refuse(tr("The Blu-ray holds no title that can be converted."));
        m_lastLoadErrors = skipped;
        // The disc records mode 0 even if mode 1 was asked for and its playlists could not be
        // read. changeLoadBDMode compares this value to learn which mode was really used.
        disc = new FfDiscItem(clean, true, 0, volume);
        for (FfVideoModelItem* clip : qAsConst(clips))
            disc->appendChild(clip);
    }
    FfVideoModelItem* next = nullptr;
    int row = keepRow;
    // The row is looked up while the old disc is still in the list; after removeDisc it could no
    // longer be found.
    if (row < 0 && getBDItem())
        row = int(m_items.indexOf(getBDItem()));
    removeDisc(true, next);
    insertDisc(disc, profile, row);
    QMetaObject::invokeMethod(this, &FfVideoModel::filesAppended, Qt::QueuedConnection);
    return true;
}

bool FfVideoModel::appendBD(const QString& root, bool, const QModelIndex& profile, QWidget* parent, int mode, bool)
{
    return loadBluRay(root, profile, parent, mode == 1 ? 1 : 0, -1);
}

// Reloads the Blu-ray in the other mode at the same row. False can mean that there is no disc,
// that the mode is already set, that the load was refused, or that mode 1 fell back to files; in
// the last case the disc has still been replaced.
bool FfVideoModel::changeLoadBDMode(int mode)
{
    auto* disc = dynamic_cast<FfDiscItem*>(getBDItem());
    mode = mode == 1 ? 1 : 0;
    if (!disc || disc->loadMode() == mode)
        return false;
    // Profile, row and root are copied out first because loadBluRay deletes this disc. The first
    // title's profile is offered to all new titles, so different choices for single titles are not
    // kept.
    const QModelIndex profile = disc->childCount() > 0 ? disc->child(0)->profileIndex() : QModelIndex();
    const int row = int(m_items.indexOf(disc));
    const QString root = disc->root();
    if (!loadBluRay(root, profile, nullptr, mode, row))
        return false;
    // The old disc pointer is dead after the load, so the new disc is fetched again before its
    // mode is read.
    auto* now = dynamic_cast<FfDiscItem*>(getBDItem());
    return now && now->loadMode() == mode;
}

// Order ------------------------------------------------------------------------------------

int FfVideoModel::moveRow(const QModelIndex& index, int to)
{
    // Moves an item among its siblings, never to another parent, and returns its new row, or -1 if
    // nothing moved.
    FfVideoModelItem* item = itemByModelIndex(index);
    if (!item)
        return -1;
    FfVideoModelItem* parentItem = item->parentItem();
    const int count = parentItem ? parentItem->childCount() : int(m_items.size());
    const int from = parentItem ? item->row() : int(m_items.indexOf(item));
    // The target is pulled into the valid range, which the callers use: moveBottom passes INT_MAX
    // and gets the last row, and moveUp on row 0 asks for -1, gets 0 and ends as no move.
    to = qBound(0, to, count - 1);
    if (from < 0 || to == from)
        return -1;
    // Qt wants the row before which the item goes, counted in the old order. Moving row 1 to 3
    // therefore passes 4, while moving 3 to 1 passes 1; the list call below takes the final row in
    // both cases.
    const QModelIndex parentIndex = parentItem ? itemIndex(parentItem, 0) : QModelIndex();
    // Qt counts the destination before the move.
    if (!beginMoveRows(parentIndex, from, from, parentIndex, to > from ? to + 1 : to))
        return -1;
    if (parentItem)
        parentItem->moveChild(from, to);
    else
        m_items.move(from, to);
    endMoveRows();
    return to;
}

int FfVideoModel::moveTop(const QModelIndex& index) { return moveRow(index, 0); }

int FfVideoModel::moveUp(const QModelIndex& index) { return index.isValid() ? moveRow(index, index.row() - 1) : -1; }

int FfVideoModel::moveDown(const QModelIndex& index) { return index.isValid() ? moveRow(index, index.row() + 1) : -1; }

int FfVideoModel::moveBottom(const QModelIndex& index) { return moveRow(index, INT_MAX); }

QList<FfVideoModelItem*> FfVideoModel::mergeParts(const QModelIndexList& indexes) const
{
    // A set, because a selection holds several indexes for the cells of one row and each source
    // may become a part only once.
    QSet<const FfVideoModelItem*> chosen;
    for (const QModelIndex& index : indexes) {
        const FfVideoModelItem* item = itemByModelIndex(index);
        if (item && item->canMerge())
            chosen.insert(item);
        // A source that cannot be a part is not left out without a word: nothing is
        // merged. Rows without a source of their own (a disc's) do not count.
        else if (item && item->input())
            return {};
    }
    // In the order the list shows them, whatever order they were selected in.
    QList<FfVideoModelItem*> parts;
    for (FfVideoModelItem* item : playOrder()) {
        if (chosen.contains(item))
            parts.append(item);
    }
    return parts;
}

// A merge needs two different sources. mergeParts returns an empty list if one of the chosen
// sources is unsuitable, so that case ends here as false too.
bool FfVideoModel::isMergeCanPerformed(const QModelIndexList& indexes) const { return mergeParts(indexes).size() >= 2; }

bool FfVideoModel::appendMergedItem(const QModelIndexList& indexes)
{
    const QList<FfVideoModelItem*> parts = mergeParts(indexes);
    if (parts.size() < 2)
        return false;
    // The sources stay in the list as they are; the merged item holds copies of them.
    auto* merged = new FfMergedItem;
    // The merged item is not in the list during this loop, so a failed copy is undone by deleting
    // it, with no signal to take back.
    for (const FfVideoModelItem* part : parts) {
        FfVideoModelItem* copy = part->clone();
        if (!copy) {
            delete merged;
            return false;
        }
        merged->appendChild(copy);
    }
    merged->nameAfterParts();
    // The new item starts with the profile of its first part. A part without an output of its own,
    // such as one inside another merged item, uses the profile of the item above it.
    const FfVideoModelItem* owner = parts.first()->outputCount() == 1 ? parts.first() : parts.first()->parentItem();
    // This has to follow the appending of the parts, because giveProfile looks at the children to
    // choose between the video and audio defaults.
    giveProfile(merged, owner ? owner->profileIndex() : QModelIndex());
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(merged);
    endInsertRows();
    return true;
}

// Copies the effect settings of one source to every other source, including disc titles and merged
// parts. Items without an input block are skipped, and an index without one changes nothing.
void FfVideoModel::applyEffect2All(const QModelIndex& index)
{
    FfVideoModelItem* source = itemByModelIndex(index);
    if (!source || !source->input())
        return;
    const CIEffect effect = source->input()->effect;
    // The marker tells which volume unit a block uses. Between blocks of different kinds the
    // volume is rescaled: ItemVolumeUnity becomes 100 in a file block, and 100 becomes
    // ItemVolumeUnity in the other direction. Blocks of the same kind take the number as it is.
    const int marker = source->input()->marker;
    for (FfVideoModelItem* item : playOrder()) {
        CIInput* block = item->input();
        if (!block || item == source)
            continue;
        block->effect = effect;
        // Volumes are kept in the unit of the block they go into.
        if (block->marker != marker)
            block->effect.volume = block->marker == CIInput::FileBlockMarker
                                           ? effect.volume * 100 / CIInput::ItemVolumeUnity
                                           : effect.volume * CIInput::ItemVolumeUnity / 100;
        emit editDataChanged(itemIndex(item, 0));
    }
}

// Lists the sources in the order shown, with each disc or merged row replaced by its children.
// File A, a disc with titles T1 and T2, and file B give A, T1, T2, B. Playback, merging and
// applyEffect2All all use this order.
QList<FfVideoModelItem*> FfVideoModel::playOrder() const
{
    QList<FfVideoModelItem*> order;
    for (FfVideoModelItem* item : m_items) {
        if (item->childCount() == 0) {
            order.append(item);
            continue;
        }
        for (int i = 0; i < item->childCount(); ++i)
            order.append(item->child(i));
    }
    return order;
}

QModelIndex FfVideoModel::previousPlayItem(const QModelIndex& index) const
{
    const QList<FfVideoModelItem*> order = playOrder();
    // A row with children is not in the order, and neither is an invalid index; both give -1 and
    // so no previous item. The search does not wrap around, so the first source has no previous
    // one.
    const int at = int(order.indexOf(itemByModelIndex(index)));
    for (int i = at - 1; at > 0 && i >= 0; --i) {
        if (order.at(i)->input())
            return itemIndex(order.at(i), 0);
    }
    return {};
}

QModelIndex FfVideoModel::nextPlayItem(const QModelIndex& index) const
{
    const QList<FfVideoModelItem*> order = playOrder();
    const int at = int(order.indexOf(itemByModelIndex(index)));
    // The test for at >= 0 matters: an index that is not found gives -1, and without the test the
    // search would start at row 0 and return the first source as its successor. Sources without an
    // input block are passed over.
    for (int i = at + 1; at >= 0 && i < order.size(); ++i) {
        if (order.at(i)->input())
            return itemIndex(order.at(i), 0);
    }
    return {};
}
