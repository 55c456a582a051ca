#pragma once

#include <QString>

class AbstractTrack;
class QWidget;
struct tasklist_st;

// Decides what an export does when its target file is already taken, on disk or by an
// earlier task of the same run, while the export builds its task list.
class FileNameConflictResolver
{
public:
    // What the export does with the track.
    enum Decision {
        ExportTrack = 0,
        SkipTrack = 1,
        StopExport = 2
    };

    virtual ~FileNameConflictResolver();

    // May rewrite targetPath; tasksSoFar is the head of the run's task list (may be null).
    // Returns a Decision.
    virtual int resolve(QString& targetPath, AbstractTrack* track, tasklist_st* tasksSoFar) = 0;
};

// The resolver of one export run to the computer: the copy rule of the preferences
// decides, or, when the rule is to ask, the replace dialog does, and an answer given
// "Apply to All" holds for the rest of the run. Whatever is decided, two tasks of one
// run never write the same file: only a file that is already on disk may be
// overwritten, and only when the rule or the user says so.
class TrackFileNameConflictResolver : public FileNameConflictResolver
{
public:
    TrackFileNameConflictResolver(QWidget* parent, const QString& title, const QString& message);
    ~TrackFileNameConflictResolver() override;

    int resolve(QString& targetPath, AbstractTrack* track, tasklist_st* tasksSoFar) override;

    // The last answer of the replace dialog in this run; 0 before the first.
    int remembered() const { return m_remembered; }

private:
    // Runs the replace dialog for the track's name and returns its code (RePlaceDlg::Answer).
    int ask(const QString& trackName);

    QWidget* m_pParent = nullptr;
    QString m_title;
    // The question, with %1 for the track's name.
    QString m_message;
    int m_remembered = 0;
};

// A name for path that no task of the list writes to and, unless ignoreDisk is set, that
// names nothing on disk: the path itself, or folder/base_0.suffix, base_1.suffix ... (a
// name without suffix ends in a dot).
QString makeUniqueTargetPath(const QString& path, tasklist_st* tasks, bool ignoreDisk);
// Whether an export task of the list writes to path (letter case ignored, so that two
// names a case-blind target drive would take for one never meet).
bool taskListHasTarget(const QString& path, tasklist_st* tasks);
// The target of an export to the computer (node types 1-4); empty for any other node.
QString taskTargetPath(tasklist_st* node);
