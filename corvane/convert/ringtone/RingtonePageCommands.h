#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class RingtoneMakerForm;
class QWidget;

// What the main window asks of the ringtone maker page: files dropped on the tree's
// "Make Ringtone" button, a drive chosen in the window's own "Load DVD" menu, a medium
// that left its drive, and the Edit menu's ringtone entries with their enabled states.
// The page takes the device model's list commands itself. The window makes the page when
// it is first shown: until then the commands have no page, and a drive chosen meanwhile
// is kept for it.
class RingtonePageCommands : public QObject
{
    Q_OBJECT
public:
    explicit RingtonePageCommands(QWidget* window);

    // The newly made page, set once; it takes the drive chosen so far.
    void setPage(RingtoneMakerForm* page);
    RingtoneMakerForm* page() const { return m_page; }

    void dropOnRingtone(const QStringList& files);
    void setDVDRomDrive(const QString& drive);
    void onDiscMoveComplete(uint unitMask);

    // The Edit menu's "Remove", "Rename", "Clear All" and the File menu's "Properties".
    void removeSelected();
    void renameSelected();
    void clearAll();
    void showProperties();
    bool canRemove() const;
    bool canRename() const;
    bool canClearAll() const;
    bool canShowProperties() const;

private:
    QPointer<RingtoneMakerForm> m_page;
    QString m_dvdRomDrive;
};
