#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class BackupContactReader;
class CalllistView;
class IIPod;
class IIPodPlaylist;
class QWidget;
class SmsChartModel;
class SmsView;

// The commands on a device's phone data (messages, contacts, call history) for the content
// area: which page shows which list or backup, the one backup reader the pages share, the
// export of the call history and the backup of a device into dated folders.
class PhoneDataCommands : public QObject
{
    Q_OBJECT
public:
    explicit PhoneDataCommands(QObject* parent = nullptr);
    ~PhoneDataCommands() override;

    // Builds the call-log page into its place of the content area.
    CalllistView* addCallListPage(QWidget* page);
    CalllistView* callListPage() const;
    // Builds the messages page into its place; the chat rows live in chatModel.
    SmsView* addMessagesPage(QWidget* page, SmsChartModel* chatModel);
    SmsView* messagesPage() const;
    BackupContactReader* backupReader() const { return m_reader; }

    // Shows a device's call list (its library list) or a call-list backup folder.
    bool showCallList(IIPodPlaylist* list, const QString& backupFolder);
    // Shows a device's messages list or a messages backup folder (the device names the
    // exports' results).
    bool showMessages(IIPodPlaylist* list, const QString& backupFolder, IIPod* device = nullptr);
    // Empties every page and gives their sources back.
    void clearPages();

    // Writes the shown call history as text; false when there is none or it cannot be written.
    bool exportCallList(const QString& path) const;
    // Backs up the chosen parts of a device under the backup root ("SMS", "Contacts",
    // "Call List" folders named after the device and the time). The list of the job (see
    // Attachment::runBackup); empty when the device offers none of the parts.
    QStringList backupDevice(IIPod* device, const QString& deviceName, const QString& backupRoot, bool messages,
                             bool contacts, bool callList, QWidget* waitParent);

private:
    BackupContactReader* m_reader = nullptr;
    QPointer<CalllistView> m_callList;
    QPointer<SmsView> m_messages;
};
