#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Which files may be imported into a device: the extension lists of the five import
// kinds, the file-dialog filter strings made from them, the import kind of a target
// device, and the sorting of found or dropped files into the supported ones.
class IMFileInputFilter : public QObject
{
    Q_OBJECT
public:
    explicit IMFileInputFilter(QObject* parent = nullptr);

    // Import kind 0-6 for a device of the given model code (-1: no Apple device).
    int importKind(int modelCode) const;
    QStringList extensionsForKind(int kind) const;
    QString filterStringForKind(int kind) const;
    // The filter string of the device's import kind; the flag has no effect.
    QString fileFilterString(int modelCode, bool userPlaylist = false) const;
    // The entry to preselect for the selected tree item type; empty for most types.
    QString selectedFilterString(int itemType) const;
    // The files, in order, that end with an extension of the device's import kind.
    QStringList filterSupportedFiles(const QStringList& files, int modelCode, bool userPlaylist = false) const;
    QStringList filterContactFiles(const QStringList& files) const;

    static bool endsWithAny(const QStringList& endings, const QString& name);

private:
    enum List {
        Video,
        Audio,
        Image,
        Book,
        Ringtone,
        ListCount
    };
    QList<List> listsOfKind(int kind) const;
    QString entryOf(List list) const;

    // Per list: its extensions and the file-dialog pattern made of them.
    QStringList m_extensions[ListCount];
    QString m_patterns[ListCount];
};
