#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class AbstractDevice;
class QMimeData;

// The import of files and folders dropped onto the device tree or the track list. A drop
// handler only schedules it: it runs shortly after, on the GUI thread, once the drop and
// its source have returned, expands the folders, keeps what the first target takes and
// hands the files to the device model's import preparation. One task per drop; it deletes
// itself, and goes with its owner (the device model) if that goes first.
class DragImportTask : public QObject
{
    Q_OBJECT

public:
    // The import kind both drop handlers pass: every supported format.
    static constexpr int AllSupportedKinds = -418;
    // The delay between the drop and the import.
    static constexpr int DelayMs = 10;

    // owner is the device model. Products that take no drops ignore the call.
    static void schedule(QObject* owner, const QStringList& files, qint32 kind, const QList<AbstractDevice*>& targets,
                         bool flag);
    // The local files a drop names, in drop order; web addresses name nothing to import.
    static QStringList localFilesOf(const QMimeData* data);

public slots:
    void onDo();

private:
    explicit DragImportTask(QObject* owner);

    QObject* m_pOwner = nullptr;
    QStringList m_files;
    qint32 m_nKind = AllSupportedKinds;
    // A target that leaves before the task runs is not imported into.
    QList<QPointer<AbstractDevice>> m_targets;
    bool m_bFlag = false;
};
