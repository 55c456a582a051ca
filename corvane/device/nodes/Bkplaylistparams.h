#pragma once

#include <QString>

// One backup found by the backup folder scan, carried from the scanning thread to the
// tree model, which makes its list node and deletes the record.
struct Bkplaylistparams
{
    QString path;        // absolute path of the backup folder
    QString displayName; // folder name with its last two underscores turned into colons
    int type = 0;        // 24 message backup, 25 contacts backup

    ~Bkplaylistparams();

    // The folder name as the tree shows it: the last "_" and then the last remaining
    // "_" become ":" (Backup_2013-05-06_10_20_30 -> Backup_2013-05-06_10:20:30).
    static QString displayNameOf(const QString& folderName);
};
