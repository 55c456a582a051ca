#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class RingtoneMakerForm;
class QWidget;

// What the main window asks of the ringtone maker page: files dropped on the tree's
// "Make Ringtone" button, a drive chosen in the window's own "Load DVD" menu, a medium
// that left its drive, and the Edit menu's ringtone entries with their enabled states.
// The page takes the device model's list commands itself.
class RingtonePageCommands : public QObject
{
    Q_OBJECT
public:
    RingtonePageCommands(QWidget* window, RingtoneMakerForm* page);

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
};
