#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Lists the files that dropped or chosen folders hold, for an import. Links are followed,
// but every real folder (told by its device and inode) is walked once and every file
// listed once, however many routes lead to it: a chain of folders each linking twice to
// the next would otherwise grow the walk exponentially and import one song once per
// route. Files of a folder come before its sub-folders, each folder sorted by name;
// hidden entries are left out. What cannot be imported is kept with its reason, so that
// the import can say what it left out. Safe on any thread; one walk per object.
class FolderWalk
{
public:
    enum SkipReason {
        SpecialFile,  // a pipe, socket or device
        NameNotUtf8,  // its name cannot be told to the device
        NotReachable, // a dangling link, or gone while the walk ran
        Unreadable    // a folder that cannot be listed
    };
    struct Skipped
    {
        QString path;
        SkipReason reason;
    };

    // stop, when given, is read before every folder: once set, the walk ends there.
    explicit FolderWalk(const std::atomic<bool>* stop = nullptr);

    // Called with each folder as its listing begins (on the walking thread).
    void setFolderCallback(std::function<void(const QString&)> callback);

    // Adds the files below a folder, or a file itself. False when entry is neither.
    bool add(const QString& entry);

    QStringList files() const { return m_files; }
    QList<Skipped> skipped() const { return m_skipped; }
    // Whether the stop flag ended the walk before it was through.
    bool stopped() const { return m_stopped; }

private:
    using Identity = QPair<quint64, quint64>;

    void walk(const QString& folder, const Identity& identity);
    bool stopNow();

    const std::atomic<bool>* m_stop = nullptr;
    std::function<void(const QString&)> m_onFolder;
    QSet<Identity> m_folders;
    QSet<Identity> m_fileIds;
    QStringList m_files;
    QList<Skipped> m_skipped;
    bool m_stopped = false;
};
