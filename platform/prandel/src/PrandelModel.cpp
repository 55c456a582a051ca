/*
 * Presents the profiles as a tree of two levels, groups at the top and their profiles below,
 * without those whose hardware is switched off. m_groups owns the groups and through them the
 * profiles; m_allGroup borrows pointers to the shown ones and has to be rebuilt after a change to
 * profiles or switches. Indexes carry a group id and a profile id instead of pointers, so an index
 * to something removed or hidden resolves to null. The user's profiles sit in a group of their
 * own, which is saved to a separate file.
 */
#include "PrandelDatabase.h"

#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcPrandel, "corvane.prandel", QtInfoMsg)

namespace {

// Packs both ids into one number: group 3 with profile 20 gives 3 * 65536 + 20 = 196628. Ids up to
// 65535 fit their 16 bits, and profile 0 marks the row of the group itself.
quintptr makeId(int group, int profile) { return (quintptr(quint16(group)) << 16) | quint16(profile); }

// Texts read from files go into the log with their control characters spelled out.
QString forLog(const QString& text)
{
    QString out;
    // A line feed becomes "\x0a", so text from a file cannot begin a new line in the log.
    for (QChar c : text)
        out += c.isPrint() || c == QLatin1Char(' ') ? QString(c)
                                                    : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return out;
}

} // namespace

PrandelModel::PrandelModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_allGroup(std::make_unique<PrandelAllGroup>(tr("All Profiles")))
{
}

PrandelModel::~PrandelModel() = default;

// The group of all profiles is emptied first, because it points to items that m_groups.clear()
// deletes. This must run inside a model reset, as it gives no notice to views. The default ids are
// kept, so they can apply again after a reload.
void PrandelModel::clear()
{
    m_allGroup->setProfiles({});
    m_groups.clear();
    m_userFile.clear();
    m_userFileDamaged = false;
}

// Replaces the whole content. If the product's file fails, the model stays empty, m_loadError
// holds the reason and m_userFile stays empty, which makes addUserProfile and saveUserProfiles
// refuse. Trouble with the user's file does not fail the load; it is logged by loadUserProfiles.
bool PrandelModel::loadProfileFromDB(const QString& db, int setId, const QString& iconsDir,
                                     const QString& userGroupsFile, const QString&)
{
    beginResetModel();
    clear();
    m_iconsDir = iconsDir;
    m_loadError.clear();
    QJsonObject root;
    // A local list, so that groups built before a failure never reach the model.
    std::vector<std::unique_ptr<PrandelGroup>> groups;
    if (!PrandelDatabase::read(db, &root, &m_loadError)
        || !PrandelDatabase::profileSet(root, setId, &groups, &m_loadError)) {
        qCWarning(lcPrandel).noquote() << forLog(m_loadError);
        rebuildAllGroup();
        endResetModel();
        return false;
    }
    // The product's groups must be in place before the user's file is read, because its ids are
    // compared with theirs.
    m_groups = std::move(groups);
    m_userFile = userGroupsFile;
    if (!userGroupsFile.isEmpty())
        loadUserProfiles(userGroupsFile);
    rebuildAllGroup();
    endResetModel();
    return true;
}

// A missing file is no failure: the user has saved nothing yet. Rows are added without notice, so
// the caller has to hold a model reset open.
bool PrandelModel::loadUserProfiles(const QString& file)
{
    if (!QFileInfo::exists(file))
        return true;
    QJsonObject root;
    std::vector<std::unique_ptr<PrandelGroup>> groups;
    QString error;
    if (!PrandelDatabase::read(file, &root, &error) || !PrandelDatabase::groups(root, true, &groups, &error)) {
        // The product's profiles stay; the user's file is kept aside before it is ever
        // written again (see saveUserProfiles).
        qCWarning(lcPrandel).noquote() << forLog(error);
        m_userFileDamaged = true;
        return false;
    }
    // Groups with another id are passed over and deleted together with the local list.
    for (std::unique_ptr<PrandelGroup>& loaded : groups) {
        if (loaded->groupID() != UserGroupId)
            continue;
        PrandelGroup* own = userGroup();
        // Takes the first profile until none is left, since takeProfile shortens the list and a
        // running index would skip entries.
        while (loaded->profileCount() > 0) {
            PrandelItem* item = loaded->profileAt(0);
            // The item has to leave its old group before it joins the new one, or both would
            // delete it. In between nobody owns it, hence the delete when it is skipped.
            loaded->takeProfile(item);
            if (item->profileID() < FirstUserProfileId || profileByID(item->profileID())) {
                qCWarning(lcPrandel) << "user profile" << item->profileID() << "skipped: its id is taken";
                delete item;
                continue;
            }
            own->appendProfile(item);
        }
    }
    return true;
}

// Creates the group on first use. While it has no shown profiles it has no row in the tree, so
// making it early changes nothing for views. The pointer stays valid when m_groups grows, because
// the vector holds the groups by unique_ptr.
PrandelGroup* PrandelModel::userGroup()
{
    for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
        if (group->groupID() == UserGroupId)
            return group.get();
    }
    m_groups.push_back(std::make_unique<PrandelGroup>(UserGroupId, tr("User Defined"), QString(), true));
    return m_groups.back().get();
}

bool PrandelModel::saveUserProfiles()
{
    if (m_userFile.isEmpty())
        return false;
    // Moves the unreadable file aside before a new one takes its place. An older copy is removed
    // first because QFile::rename does not overwrite. If the move fails, nothing is written and
    // the flag stays set for the next attempt.
    if (m_userFileDamaged) {
        const QString aside = m_userFile + QStringLiteral(".damaged");
        QFile::remove(aside);
        if (!QFile::rename(m_userFile, aside))
            return false;
        m_userFileDamaged = false;
    }
    QJsonArray profiles;
    for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
        if (group->groupID() != UserGroupId)
            continue;
        // Goes through all profiles and not just the shown ones; otherwise saving with a hardware
        // switch off would drop the hidden ones from the file.
        for (int i = 0; i < group->profileCount(); ++i)
            profiles.append(group->profileAt(i)->toJson());
    }
    // The name is stored untranslated, since data() shows its own translated title for a user
    // group.
    QJsonObject group{{QStringLiteral("id"), UserGroupId},
                      {QStringLiteral("name"), QStringLiteral("User Defined")},
                      {QStringLiteral("profiles"), profiles}};
    QJsonObject root{{QStringLiteral("version"), PrandelDatabase::Version},
                     {QStringLiteral("groups"), QJsonArray{group}}};
    // QSaveFile does not create missing directories.
    QDir().mkpath(QFileInfo(m_userFile).absolutePath());
    QSaveFile file(m_userFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write() need not be tested: QSaveFile remembers an error and commit() then
    // returns false, leaving the previous file as it was.
    file.write(QJsonDocument(root).toJson());
    return file.commit();
}

bool PrandelModel::isShown(const PrandelItem* item) const
{
    if (item->hardware() == QLatin1String("cuda"))
        return m_showCuda;
    if (item->hardware() == QLatin1String("ati"))
        return m_showAti;
    return true;
}

// The position in this list is the row of a profile in the tree. Code that computes or counts rows
// has to use it, not the position within the group.
QList<PrandelItem*> PrandelModel::shownProfiles(const PrandelGroup* group) const
{
    QList<PrandelItem*> shown;
    for (int i = 0; i < group->profileCount(); ++i) {
        if (isShown(group->profileAt(i)))
            shown.append(group->profileAt(i));
    }
    return shown;
}

void PrandelModel::rebuildAllGroup()
{
    QList<PrandelItem*> all;
    for (const std::unique_ptr<PrandelGroup>& group : m_groups)
        all += shownProfiles(group.get());
    m_allGroup->setProfiles(all);
}

void PrandelModel::setCUDAShow(bool show) { setHardwareShown(&m_showCuda, show); }

void PrandelModel::setATIShow(bool show) { setHardwareShown(&m_showAti, show); }

// A full reset is used because a switch can make whole groups appear or vanish, not just single
// rows.
void PrandelModel::setHardwareShown(bool* shown, bool show)
{
    if (show == *shown)
        return;
    beginResetModel();
    *shown = show;
    rebuildAllGroup();
    endResetModel();
}

// A group whose profiles are all hidden is treated as absent, in line with index() and rowCount(),
// which give it no row.
PrandelGroup* PrandelModel::groupByID(int id) const
{
    for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
        if (group->groupID() == id)
            return shownProfiles(group.get()).isEmpty() ? nullptr : group.get();
    }
    return nullptr;
}

// Profile ids are unique across groups, so the search ends at the first match, even if that one is
// hidden and the result is null.
PrandelItem* PrandelModel::profileByID(int id) const
{
    for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
        for (int i = 0; i < group->profileCount(); ++i) {
            PrandelItem* item = group->profileAt(i);
            if (item->profileID() == id)
                return isShown(item) ? item : nullptr;
        }
    }
    return nullptr;
}

// Undoes makeId: 196628 gives group 3 and profile 20. An invalid index gives an empty pair.
PrandelModel::Ids PrandelModel::idsOf(const QModelIndex& index)
{
    if (!index.isValid())
        return {};
    return {int((index.internalId() >> 16) & 0xFFFF), int(index.internalId() & 0xFFFF)};
}

// The number inside an index of another model has a different meaning, hence the model test. A
// group row carries profile 0 and yields null, which lets data() and flags() try the profile first
// and the group second.
PrandelItem* PrandelModel::profileByModelIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const Ids ids = idsOf(index);
    const PrandelGroup* group = groupByID(ids.group);
    PrandelItem* item = ids.profile ? profileByID(ids.profile) : nullptr;
    // The profile must still belong to the group that the index names.
    return item && item->group() == group ? item : nullptr;
}

PrandelGroup* PrandelModel::groupByModelIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return groupByID(idsOf(index).group);
}

QModelIndex PrandelModel::indexByGroupIDAndProfileID(int groupId, int profileId) const
{
    PrandelItem* item = profileByID(profileId);
    // Group 0 accepts the profile in whichever group it is.
    if (!item || (groupId != 0 && item->groupID() != groupId))
        return {};
    return indexOfProfile(item);
}

QModelIndex PrandelModel::indexOfProfile(const PrandelItem* item) const
{
    if (!item || !item->group() || !isShown(item))
        return {};
    // With profiles 10, 11 and 12, of which 10 is hidden, profile 12 is in row 1.
    const int row = int(shownProfiles(item->group()).indexOf(const_cast<PrandelItem*>(item)));
    if (row < 0)
        return {};
    return createIndex(row, 0, makeId(item->groupID(), item->profileID()));
}

// Defaults are kept as id pairs and turned into an index on request, because a stored row would go
// stale with a reset or a hardware switch.
void PrandelModel::setDefaultIndex(const QModelIndex& index) { m_default = idsOf(index); }
QModelIndex PrandelModel::defaultIndex() const { return indexOf(m_default); }
void PrandelModel::setDefaultVideoIndex(const QModelIndex& index) { m_defaultVideo = idsOf(index); }
QModelIndex PrandelModel::defaultVideoIndex() const { return indexOf(m_defaultVideo); }
void PrandelModel::setDefaultAudioIndex(const QModelIndex& index) { m_defaultAudio = idsOf(index); }
QModelIndex PrandelModel::defaultAudioIndex() const { return indexOf(m_defaultAudio); }

QModelIndex PrandelModel::addUserProfile(const PrandelItem& settings, const QString& name)
{
    if (m_userFile.isEmpty() || name.trimmed().isEmpty())
        return {};
    int id = FirstUserProfileId;
    // The new id is one above the highest in use, hidden profiles included, and at least
    // FirstUserProfileId. If 65535 is taken, the result is 65536 and the profile is refused, even
    // if lower ids are free.
    for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
        for (int i = 0; i < group->profileCount(); ++i)
            id = qMax(id, group->profileAt(i)->profileID() + 1);
    }
    if (id > PrandelDatabase::MaxId)
        return {};
    auto* item = new PrandelItem(settings);
    item->setProfileID(id);
    item->setName(name.trimmed());
    // A copy is the user's: find its way back through the JSON form so it is a profile
    // the database would accept.
    QString error;
    PrandelItem checked;
    if (!checked.fromJson(item->toJson(), true, &error)) {
        qCWarning(lcPrandel).noquote() << forLog(error);
        delete item;
        return {};
    }
    *item = checked;

    beginResetModel();
    PrandelGroup* group = userGroup();
    // Comes after the assignment above, so that the group pointer set here is the one that stays.
    group->appendProfile(item);
    rebuildAllGroup();
    endResetModel();
    // A profile that could not be saved is taken out again, so the model does not show one that
    // would be gone after the next start.
    if (!saveUserProfiles()) {
        beginResetModel();
        group->takeProfile(item);
        delete item;
        rebuildAllGroup();
        endResetModel();
        return {};
    }
    return indexOfProfile(item);
}

// Copies the picture and sound settings listed below; id, name, file type and hardware stay those
// of the profile.
bool PrandelModel::changeProfile(const QModelIndex& index, const PrandelItem& settings)
{
    PrandelItem* item = profileByModelIndex(index);
    if (!item)
        return false;
    // The JSON form serves as the undo copy.
    const QJsonObject before = item->toJson();
    item->setVideoCodec(settings.videoCodec());
    item->setWidth(settings.width());
    item->setHeight(settings.height());
    item->setFrameRate(settings.frameRate());
    item->setVideoBitRate(settings.videoBitRate());
    item->setDisplayRatioWidth(settings.displayRatioWidth());
    item->setDisplayRatioHeight(settings.displayRatioHeight());
    item->setAudioCodec(settings.audioCodec());
    item->setSampleRate(settings.sampleRate());
    item->setAudioBitRate(settings.audioBitRate());
    item->setChannels(settings.channels());
    // Only settings the database would accept are kept.
    PrandelItem checked;
    QString error;
    if (!checked.fromJson(item->toJson(), item->isUserProfile(), &error)) {
        qCWarning(lcPrandel).noquote() << forLog(error);
        // Brings back the old settings before anyone is told of a change; dataChanged has not been
        // emitted yet.
        item->fromJson(before, item->isUserProfile(), &error);
        return false;
    }
    emit dataChanged(index, index);
    // Changes to the product's own profiles last until the next load, as they are not written to
    // any file.
    return !item->isUserProfile() || saveUserProfiles();
}

bool PrandelModel::removeUserProfile(const QModelIndex& index)
{
    PrandelItem* item = profileByModelIndex(index);
    if (!item || !item->isUserProfile())
        return false;
    // Emitted while the index and the item still exist, so that receivers can look them up.
    emit userprofileDelete(index);
    PrandelGroup* group = item->group();
    const QModelIndex parentIndex = parent(index);
    // Counts shown profiles, since a group without any loses its row even if it still holds hidden
    // ones. Like the parent index, this has to be worked out before the item is removed.
    const bool lastOfGroup = shownProfiles(group).size() == 1;
    if (lastOfGroup) {
        // The group row goes with its last profile.
        const int groupRow = parentIndex.row();
        beginRemoveRows(QModelIndex(), groupRow, groupRow);
    } else {
        beginRemoveRows(parentIndex, index.row(), index.row());
    }
    group->takeProfile(item);
    delete item;
    // The group of all profiles still points to the deleted item. It is rebuilt before
    // endRemoveRows(), when views begin to query the model again.
    rebuildAllGroup();
    endRemoveRows();
    return saveUserProfiles();
}

QModelIndex PrandelModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0)
        return {};
    if (!parent.isValid()) {
        int shown = 0;
        for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
            if (shownProfiles(group.get()).isEmpty())
                continue;
            // Counts shown groups only: if the first of three is hidden, row 0 is the second and
            // row 1 the third.
            if (shown++ == row)
                return createIndex(row, 0, makeId(group->groupID(), 0));
        }
        return {};
    }
    // Profiles have no children.
    if (idsOf(parent).profile != 0)
        return {};
    const PrandelGroup* group = groupByModelIndex(parent);
    if (!group)
        return {};
    const QList<PrandelItem*> profiles = shownProfiles(group);
    return row < profiles.size() ? indexOfProfile(profiles.at(row)) : QModelIndex();
}

// Counts rows exactly as index() does. The two must stay in step, or views would get a parent that
// differs from the one they asked with.
QModelIndex PrandelModel::parent(const QModelIndex& child) const
{
    const Ids ids = idsOf(child);
    if (!child.isValid() || ids.profile == 0)
        return {};
    int row = 0;
    for (const std::unique_ptr<PrandelGroup>& group : m_groups) {
        if (shownProfiles(group.get()).isEmpty())
            continue;
        if (group->groupID() == ids.group)
            return createIndex(row, 0, makeId(ids.group, 0));
        ++row;
    }
    return {};
}

// Must agree with index(): groups without shown profiles are not counted, and a profile has no
// rows.
int PrandelModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) {
        int shown = 0;
        for (const std::unique_ptr<PrandelGroup>& group : m_groups)
            shown += shownProfiles(group.get()).isEmpty() ? 0 : 1;
        return shown;
    }
    if (parent.column() != 0 || idsOf(parent).profile != 0)
        return 0;
    const PrandelGroup* group = groupByModelIndex(parent);
    return group ? int(shownProfiles(group).size()) : 0;
}

int PrandelModel::columnCount(const QModelIndex&) const { return 1; }

QVariant PrandelModel::data(const QModelIndex& index, int role) const
{
    if (PrandelItem* item = profileByModelIndex(index)) {
        switch (role) {
        case Qt::DisplayRole: return item->name();
        case Qt::ToolTipRole: return item->summary();
        case Qt::DecorationRole:
            if (!item->iconName().isEmpty() && QFileInfo::exists(m_iconsDir + QLatin1Char('/') + item->iconName()))
                return QIcon(m_iconsDir + QLatin1Char('/') + item->iconName());
            return {};
        default: return {};
        }
    }
    const PrandelGroup* group = groupByModelIndex(index);
    if (!group)
        return {};
    // Names from the database serve as keys for translation; one without a translation is shown as
    // it is.
    if (role == Qt::DisplayRole)
        return group->isUserGroup() ? tr("User Defined")
                                    : QCoreApplication::translate("PrandelModel", qPrintable(group->name()));
    if (role == Qt::DecorationRole && !group->iconName().isEmpty()
        && QFileInfo::exists(m_iconsDir + QLatin1Char('/') + group->iconName()))
        return QIcon(m_iconsDir + QLatin1Char('/') + group->iconName());
    return {};
}

Qt::ItemFlags PrandelModel::flags(const QModelIndex& index) const
{
    // Profiles can be selected while groups act as headings that cannot. An index that resolves to
    // neither gets no flags.
    if (profileByModelIndex(index))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return groupByModelIndex(index) ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
