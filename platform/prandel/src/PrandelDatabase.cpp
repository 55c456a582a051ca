/*
 * Turns a JSON profile file into groups with their profiles, or into lists of input extensions.
 * read() comes first and yields the root object, from which the other functions pick their part by
 * id or as a whole. Group objects go through readGroup, which leaves the checking of a single
 * profile to PrandelItem::fromJson. Failure is reported as false with a translated reason in
 * *error, and an output list may then already hold the entries built before the fault was met.
 */
#include "PrandelDatabase.h"

#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

// A profile database is a few kilobytes; anything this large is not one.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

QString tr(const char* text) { return QCoreApplication::translate("PrandelDatabase", text); }

// JSON numbers are doubles, so a fraction has to be ruled out before toInt() is used: 7.5 becomes
// 7, which no longer equals 7.5, and is refused, while 7 passes.
bool isId(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double id = value.toDouble();
    return id == double(int(id)) && id >= PrandelDatabase::MinId && id <= PrandelDatabase::MaxId;
}

// Returns the first match, copied into *storage because toObject() yields a temporary that a
// pointer could not outlive. An entry without a whole-number id reads as 0, so it does not match
// an id from 1 up.
const QJsonObject* findById(const QJsonArray& array, int id, QJsonObject* storage)
{
    for (const QJsonValue& value : array) {
        if (value.toObject().value(QLatin1String("id")).toInt() == id) {
            *storage = value.toObject();
            return storage;
        }
    }
    return nullptr;
}

// Builds one group with its profiles. The caller passes the same profileIds for all groups of one
// load, which is how an id repeated in two different groups is noticed. On an early return the
// unique_ptr deletes the half-built group, and with it the profiles already appended.
std::unique_ptr<PrandelGroup> readGroup(const QJsonObject& object, bool user, QSet<int>* profileIds, QString* error)
{
    if (!isId(object.value(QLatin1String("id")))) {
        *error = tr("A group has no valid id.");
        return nullptr;
    }
    const int id = object.value(QLatin1String("id")).toInt();
    auto group = std::make_unique<PrandelGroup>(id, object.value(QLatin1String("name")).toString(),
                                                object.value(QLatin1String("icon")).toString(), user);
    const QJsonArray profiles = object.value(QLatin1String("profiles")).toArray();
    for (const QJsonValue& value : profiles) {
        auto item = std::make_unique<PrandelItem>();
        QString reason;
        if (!item->fromJson(value.toObject(), user, &reason)) {
            *error = tr("Group %1: %2").arg(id).arg(reason);
            return nullptr;
        }
        if (profileIds->contains(item->profileID())) {
            *error = tr("Profile id %1 is used twice.").arg(item->profileID());
            return nullptr;
        }
        profileIds->insert(item->profileID());
        // The group takes ownership here and deletes the item in its destructor.
        group->appendProfile(item.release());
    }
    return group;
}

// Every profile id of the file, so that a profile set is checked against them all.
bool collectAllProfileIds(const QJsonArray& groups, QString* error)
{
    QSet<int> ids;
    for (const QJsonValue& group : groups) {
        for (const QJsonValue& profile : group.toObject().value(QLatin1String("profiles")).toArray()) {
            const QJsonValue id = profile.toObject().value(QLatin1String("id"));
            if (!isId(id)) {
                *error = tr("A profile has no valid id.");
                return false;
            }
            // If two groups both hold profile 12, a set that names just one of them is refused as
            // well.
            if (ids.contains(id.toInt())) {
                *error = tr("Profile id %1 is used twice.").arg(id.toInt());
                return false;
            }
            ids.insert(id.toInt());
        }
    }
    return true;
}

} // namespace

namespace PrandelDatabase {

bool read(const QString& path, QJsonObject* root, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("The profile file \"%1\" cannot be read.").arg(path);
        return false;
    }
    // Tested before readAll(), so that an oversized file is not loaded into memory. Exactly
    // 4194304 bytes still pass.
    if (file.size() > MaxFileSize) {
        *error = tr("The profile file \"%1\" is too large.").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Valid JSON with an array at the top is refused too, as the callers look up keys in an
    // object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = tr("The profile file \"%1\" is damaged: %2").arg(path, parseError.errorString());
        return false;
    }
    *root = document.object();
    // A missing version, or one that is not a number, reads as 0 and fails here. *root is already
    // filled at this point, so it means something only when the result is true.
    if (root->value(QLatin1String("version")).toInt() != Version) {
        *error = tr("The profile file \"%1\" has an unknown version.").arg(path);
        return false;
    }
    return true;
}

// Appends to *groups while it goes through the set, so the caller should pass a list it can throw
// away on false, as PrandelModel::loadProfileFromDB does with its local vector.
bool profileSet(const QJsonObject& root, int setId, std::vector<std::unique_ptr<PrandelGroup>>* groups, QString* error)
{
    QJsonObject set;
    if (!findById(root.value(QLatin1String("profileSets")).toArray(), setId, &set)) {
        *error = tr("The profile file has no profile set %1.").arg(setId);
        return false;
    }
    const QJsonArray allGroups = root.value(QLatin1String("groups")).toArray();
    if (!collectAllProfileIds(allGroups, error))
        return false;
    QSet<int> profileIds;
    QSet<int> groupIds;
    for (const QJsonValue& groupId : set.value(QLatin1String("groups")).toArray()) {
        QJsonObject object;
        // The id test comes first because toInt() would turn a text or a fraction into 0.
        if (!isId(groupId) || !findById(allGroups, groupId.toInt(), &object)) {
            *error = tr("Profile set %1 names a group that does not exist.").arg(setId);
            return false;
        }
        // Without this test a repeated group would fail in readGroup as a repeated profile id, or
        // slip through if it has no profiles.
        if (groupIds.contains(groupId.toInt())) {
            *error = tr("Profile set %1 names group %2 twice.").arg(setId).arg(groupId.toInt());
            return false;
        }
        groupIds.insert(groupId.toInt());
        std::unique_ptr<PrandelGroup> group = readGroup(object, false, &profileIds, error);
        if (!group)
            return false;
        groups->push_back(std::move(group));
    }
    return true;
}

// Takes the groups in file order without any profile set. A missing "groups" array counts as an
// empty one and succeeds. Group ids are not compared with one another, so two groups with the same
// id are both returned.
bool groups(const QJsonObject& root, bool user, std::vector<std::unique_ptr<PrandelGroup>>* groups, QString* error)
{
    QSet<int> profileIds;
    for (const QJsonValue& value : root.value(QLatin1String("groups")).toArray()) {
        std::unique_ptr<PrandelGroup> group = readGroup(value.toObject(), user, &profileIds, error);
        if (!group)
            return false;
        groups->push_back(std::move(group));
    }
    return true;
}

bool inputSet(const QJsonObject& root, int setId, QList<InputGroup>* groups, QString* error)
{
    QJsonObject set;
    if (!findById(root.value(QLatin1String("inputSets")).toArray(), setId, &set)) {
        *error = tr("The profile file has no input set %1.").arg(setId);
        return false;
    }
    for (const QJsonValue& value : set.value(QLatin1String("groups")).toArray()) {
        const QJsonObject object = value.toObject();
        InputGroup group;
        group.title = object.value(QLatin1String("title")).toString();
        for (const QJsonValue& extension : object.value(QLatin1String("extensions")).toArray()) {
            // Trimming has to come before the dot is looked for: " .MP4 " becomes ".mp4" and then
            // "mp4".
            QString text = extension.toString().trimmed().toLower();
            // One leading dot is dropped; a further dot stays and fails the test below, so
            // "tar.gz" is refused.
            if (text.startsWith(QLatin1Char('.')))
                text.remove(0, 1);
            // An extension is a plain word: it goes into file dialog patterns as it is.
            const bool plain = !text.isEmpty()
                               && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
            if (!plain) {
                *error = tr("Input set %1 holds an extension that is not a plain word.").arg(setId);
                return false;
            }
            group.extensions.append(text);
        }
        // A missing title or "extensions" key ends up here as well, since it reads as empty.
        if (group.title.isEmpty() || group.extensions.isEmpty()) {
            *error = tr("Input set %1 holds a group without title or extensions.").arg(setId);
            return false;
        }
        groups->append(group);
    }
    return true;
}

} // namespace PrandelDatabase
