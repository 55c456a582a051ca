/*
 * Loads the extension groups of one input set and answers from them which files a page takes. A
 * load replaces the group list that the other methods read. While that list is empty, as after a
 * failed load, no name is accepted and the dialog filter offers just all files.
 */
#include "PrandelDatabase.h"

#include <prandel/FfFileInputFilter.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>

FfFileInputFilter::FfFileInputFilter(QObject* parent)
    : QObject(parent)
{
}

FfFileInputFilter::~FfFileInputFilter() = default;

bool FfFileInputFilter::loadFileInputFilterFromDB(const QString& db, int inputSetId)
{
    // Cleared before reading, so a failed load cannot leave the groups of an earlier set behind.
    m_groups.clear();
    QJsonObject root;
    QList<PrandelDatabase::InputGroup> groups;
    QString error;
    if (!PrandelDatabase::read(db, &root, &error) || !PrandelDatabase::inputSet(root, inputSetId, &groups, &error))
        return false;
    for (const PrandelDatabase::InputGroup& group : groups)
        m_groups.append({group.title, group.extensions});
    return true;
}

namespace {

QString patterns(const QStringList& extensions)
{
    QStringList out;
    for (const QString& extension : extensions)
        out.append(QStringLiteral("*.") + extension);
    return out.join(QLatin1Char(' '));
}

} // namespace

QString FfFileInputFilter::openFileInputfilterString() const
{
    if (m_groups.isEmpty())
        return tr("All Files (*)");
    QStringList filters;
    filters.append(tr("All Supported Files (%1)").arg(patterns(extensions())));
    for (const Group& group : m_groups) {
        const QString title = QCoreApplication::translate("FfFileInputFilter", qPrintable(group.title));
        // Both values go into one arg() call, so a percent sign in a title is not taken for a
        // placeholder.
        filters.append(QStringLiteral("%1 (%2)").arg(title, patterns(group.extensions)));
    }
    filters.append(tr("All Files (*)"));
    return filters.join(QStringLiteral(";;"));
}

QStringList FfFileInputFilter::extensions() const
{
    QStringList all;
    for (const Group& group : m_groups) {
        for (const QString& extension : group.extensions) {
            // An extension listed in two groups is kept once, at its first place.
            if (!all.contains(extension))
                all.append(extension);
        }
    }
    return all;
}

bool FfFileInputFilter::isFileAccepted(const QString& path) const
{
    // suffix() is the text after the last dot, so "a.tar.GZ" is looked up as "gz".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    for (const Group& group : m_groups) {
        if (group.extensions.contains(suffix))
            return true;
    }
    return false;
}
