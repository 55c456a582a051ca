#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class AbstractPlaylist;
class AppleDevice;
class AttachmentThread;
class IIPodPlaylist;
class LoadingDeviceDlg;
class OvWaitingWidget;
class PimDataSource;
struct SmsListData;

// Runs the jobs of the personal-data pages on a worker behind a modal wait: the first read
// of a device's messages and contacts, a playlist rename, and the backup. Made for one
// call and deleted after it.
class Attachment : public QObject
{
    Q_OBJECT
public:
    explicit Attachment(QObject* parent);
    ~Attachment() override;

    // Reads the device's personal data once per device load, behind "Processing".
    void loadSmsAndContacts(IIPodPlaylist* playlistObject);
    bool renamePlaylistInThread(AppleDevice* device, AbstractPlaylist* playlist, const QString& name);
    // [last folder, "S-M-S", "C-O-N-T-A-C-T", "C-A-L-L-L-I-S-T"] (a tag empty for a part
    // not backed up); empty when no source is given.
    QStringList runBackup(PimDataSource* messagesSource, PimDataSource* contactsSource, PimDataSource* callListSource,
                          SmsListData* messagesRoot, const QString& deviceName, const QString& backupRoot);

public slots:
    void onBeginWait();
    void onEndWait();
    void onBeginLoadContact(const QString& text);
    void onEndLoadContact();

private:
    QWidget* dialogParent() const;

    QPointer<OvWaitingWidget> m_waitingWidget;
    QPointer<LoadingDeviceDlg> m_processingContent;
    bool m_processingShown = false;
};
