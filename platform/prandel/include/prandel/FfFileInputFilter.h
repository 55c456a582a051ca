#pragma once

#include <prandel/PrandelGlobal.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Which source files a conversion page takes: the extension groups of one input set of
// the profile database.
class PRANDEL_EXPORT FfFileInputFilter : public QObject
{
    Q_OBJECT
public:
    explicit FfFileInputFilter(QObject* parent = nullptr);
    ~FfFileInputFilter() override;

    // Loads input set inputSetId of the database db. A missing or damaged database, or an
    // unknown set, leaves the filter empty (it then takes nothing) and returns false.
    bool loadFileInputFilterFromDB(const QString& db, int inputSetId);

    // A file dialog filter: every supported type first, then each group, then all files.
    QString openFileInputfilterString() const;
    // Every extension of the set, lower case and without the dot.
    QStringList extensions() const;
    // Whether a file of that name is one the set takes (by its extension).
    bool isFileAccepted(const QString& path) const;

private:
    struct Group
    {
        QString title;
        QStringList extensions;
    };
    QList<Group> m_groups;
};
