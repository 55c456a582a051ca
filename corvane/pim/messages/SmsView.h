#pragma once

#include "pim/backup/PimPageSource.h"
#include "pim/messages/SmsChartModel.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class BackupContactReader;
class IIPod;
class IIPodPlaylist;
class QListView;
class QListWidget;
class QMenu;
class QToolButton;
class SMSChartDelegate;
class SMSContactDelegate;
class SMSChartItem;
class SmsChartModel;
class SmsPlayHelper;
struct SmsAttachment;
struct SmsConversation;
struct SmsListData;
struct SmsMessage;

// The messages page: the conversations of a device or a backup on the left, the chat of
// the selected one on the right. A backup's conversations and messages can be deleted;
// that edits only the backup, through the library's reader. The static functions are the
// rules by which the message tree is read; the tree itself is never changed here.
class SmsView : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString contactHVLineImage MEMBER m_contactHVLineImage)
    Q_PROPERTY(QColor contactNumberColor MEMBER m_contactNumberColor)
    Q_PROPERTY(QColor contactNumberColorSel MEMBER m_contactNumberColorSel)
    Q_PROPERTY(QColor contactDateColor MEMBER m_contactDateColor)
    Q_PROPERTY(QColor contactDateColorSel MEMBER m_contactDateColorSel)
    Q_PROPERTY(QColor contactMessageColor MEMBER m_contactMessageColor)
    Q_PROPERTY(QColor contactMessageColorSel MEMBER m_contactMessageColorSel)
    Q_PROPERTY(QString contactDeleteImage MEMBER m_contactDeleteImage)
    Q_PROPERTY(QString contactDeleteImageBorder MEMBER m_contactDeleteImageBorder)
    Q_PROPERTY(QColor contactDeleteColor MEMBER m_contactDeleteColor)
    Q_PROPERTY(QColor chartDateTimeColor MEMBER m_chartDateTimeColor)
    Q_PROPERTY(QString chartRecvMsgImage MEMBER m_chartRecvMsgImage)
    Q_PROPERTY(QString chartRecvMsgImageBorder MEMBER m_chartRecvMsgImageBorder)
    Q_PROPERTY(QColor chartRecvMsgColor MEMBER m_chartRecvMsgColor)
    Q_PROPERTY(QString chartSendMsgImage MEMBER m_chartSendMsgImage)
    Q_PROPERTY(QString chartSendMsgImageBorder MEMBER m_chartSendMsgImageBorder)
    Q_PROPERTY(QColor chartSendMsgColor MEMBER m_chartSendMsgColor)
    Q_PROPERTY(QString chartCheckMsgImage MEMBER m_chartCheckMsgImage)
    Q_PROPERTY(QString chartEditLineImage MEMBER m_chartEditLineImage)
    Q_PROPERTY(QString chartMediaImage MEMBER m_chartMediaImage)
    Q_PROPERTY(QString sendMsgFailedImage MEMBER m_sendMsgFailedImage)
public:
    enum AttachmentKind {
        PictureAttachment,
        MediaAttachment,
        TextAttachment,
        OtherAttachment
    };

    // "From " for a message that came from the other party, else "To ".
    static QString directionWord(int flags);
    static bool isReceived(int flags);
    // True only when both have a latest message and a's is later than b's.
    static bool newerConversation(const SmsConversation* a, const SmsConversation* b);
    // The conversations that are listed (with a group record whose word is set), newest
    // latest message first.
    static QList<SmsConversation*> listedConversations(const SmsListData* root);
    // The contact names or addresses of the participants, joined by ", ".
    static QString conversationName(const SmsConversation* conversation);
    // The attachments of a message, in the order of the conversation's list.
    static QList<SmsAttachment*> attachmentsOf(const SmsConversation* conversation, const SmsMessage* message);
    static AttachmentKind attachmentKind(const QString& mimeType);
    // The part of the file name from its first "." on; ".unknow" without one.
    static QString attachmentExtension(const QString& fileName);
    // Picture number index (0-based) of the style property holding paths joined by "*";
    // a drawn stand-in while the skin sets none.
    QPixmap stylePicture(const char* property, int index) const;
    // A border style value "top,right,bottom,left" as a margins rectangle (left, top,
    // right, bottom in its coordinates); null when the value is not four integers.
    static QRect styleBorder(const QString& value);
    // The margins of a border property, never negative; those of the drawn stand-in
    // while the skin sets no picture.
    QRect styleMargins(const char* borderProperty) const;

    explicit SmsView(SmsChartModel* chatModel, QWidget* parent = nullptr);
    ~SmsView() override;

    bool loadDevice(IIPodPlaylist* playlistObject);
    // The same, with the device whose name the exports report (read now, not kept).
    bool loadDevice(IIPod* device, IIPodPlaylist* playlistObject);
    bool openBackup(BackupContactReader* reader, const QString& folder);
    void clear();
    SmsListData* currentRoot() const;
    bool fromBackup() const { return m_source.fromBackup(); }
    QString backupName() const { return m_backupName; }
    // What the exports' result names: the shown device, or the backup.
    QString exportLabel() const { return m_deviceLabel.isEmpty() ? m_backupName : m_deviceLabel; }

    QListWidget* contactList() const { return m_contactList; }
    QListView* chatView() const { return m_chatView; }
    SmsChartModel* chatModel() const { return m_chatModel; }
    SmsPlayHelper* playHelper() const { return m_playHelper; }
    bool isClearing() const { return m_clearing; }
    bool chartEditMode() const { return m_chartEditMode; }
    int currentGroupId() const { return m_currentGroupId; }

    // Fills the chat with one conversation (the tree stays the source's).
    void showConversation(SmsConversation* conversation);
    // Shows the conversation of row (conversation list order); false without one.
    bool selectConversation(int row);
    void setContactEditMode(bool on);
    void setChartEditMode(bool on);
    // Number of checked chat rows.
    int checkedCount() const;
    // Whether a chosen chat row carries a message that the export of the current message can write.
    bool hasSelectedMessage() const;
    // Deletes the checked messages of the shown backup conversation; false on a device or
    // when the reader refuses.
    bool deleteCheckedMessages();
    // Deletes a backup conversation by group id; false on a device or on failure.
    bool deleteConversation(int groupId);
    // Writes the shown tree as text (mode 1 plain text, 2 multimedia, 3 all) into path,
    // attachments beside it, behind "Processing"; false when nothing could be written.
    bool exportMessages(const QString& path, int mode);
    bool saveMessagesInThread(SmsListData* root, const QString& path, int mode);
    // Writes the selected conversation into the folder base (made when missing): the text
    // file SMS_<name>_<stamp>.txt and its attachments in the folder of the same name. The
    // text file's path; empty when no conversation is selected or the text file cannot
    // be written (lastExportError() then says which).
    QString exportSelectedConversation(const QString& base, int mode);
    // The attachments the last export could not write.
    QStringList failedAttachments() const { return m_failedAttachments; }

    // The folder a current-message export writes into ("SMS" in the export folder, or in
    // one the user picks, per product), made when missing; empty when the user cancels
    // or the picked folder cannot be written.
    QString chooseExportFolder();
    // Writes the selected chat row into folder: a text row or a text attachment as
    // SMS_<name>_<row>_<stamp>.txt, a picture, sound or video as its own file. The path
    // written; empty when nothing is selected or the file cannot be written (error()
    // then tells which).
    QString exportCurrentMessage(const QString& folder);
    QString lastExportError() const { return m_lastExportError; }
    // How the user picks a folder (the file dialog by default).
    using FolderAsker = std::function<QString(QWidget* parent, const QString& start)>;
    static void setFolderAsker(FolderAsker asker);

    // Whether a click on an audio or video row plays it (the product's play feature).
    void setPlaySupported(bool supported) { m_playSupported = supported; }
    // Asks the preview to play a media row: a burst of clicks within a second plays once.
    void requestDelayedPlay(const QModelIndex& index);

    QColor contactNumberColor(bool selected) const { return selected ? m_contactNumberColorSel : m_contactNumberColor; }
    QColor contactDateColor(bool selected) const { return selected ? m_contactDateColorSel : m_contactDateColor; }
    QColor contactMessageColor(bool selected) const
    {
        return selected ? m_contactMessageColorSel : m_contactMessageColor;
    }
    QColor contactDeleteColor() const { return m_contactDeleteColor; }
    QColor chartDateTimeColor() const { return m_chartDateTimeColor; }
    QColor chartRecvMsgColor() const { return m_chartRecvMsgColor; }
    QColor chartSendMsgColor() const { return m_chartSendMsgColor; }

signals:
    // A media row was clicked: the preview plays what it shows.
    void playselection();
    // A picture row was double-clicked; the content area shows it in the photo viewer.
    void imagePreviewRequested(const QModelIndex& index);

public slots:
    void onContactItemHLineClicked(const QModelIndex& index);
    void onContactItemVLineClicked(const QModelIndex& index);
    void onContactItemDeleteClicked(const QModelIndex& index);
    void onChartItemCheckStateChanged(const QModelIndex& index);
    // Exports all messages of the selected conversation, after the export options.
    void transfergroupmsg();
    // Exports the selected chat row into the chosen folder and reports the result.
    void transferitemmsg();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    bool fill();
    void fillChat(SmsConversation* conversation);
    void updateButtons();
    void reloadKeepingGroup(int groupId);
    QString exportItem(SMSChartItem* item, int row, const QString& name, const QString& folder);
    // Runs a context menu of the page; clearing the page closes it.
    void runMenu(QMenu* menu);

    QListWidget* m_contactList = nullptr;
    QListView* m_chatView = nullptr;
    QPointer<QMenu> m_openMenu;
    QFrame* m_contactBar = nullptr;
    QFrame* m_chartBar = nullptr;
    QToolButton* m_btnContactCompleted = nullptr;
    QToolButton* m_btnContactEdit = nullptr;
    QToolButton* m_btnChartTransfer = nullptr;
    QToolButton* m_btnChartDelete = nullptr;
    QToolButton* m_btnChartCancel = nullptr;
    QToolButton* m_btnChartEdit = nullptr;
    SMSContactDelegate* m_contactDelegate = nullptr;
    SMSChartDelegate* m_chartDelegate = nullptr;
    bool m_contactEditMode = false;
    bool m_chartEditMode = false;
    bool m_clearing = false;
    PimPageSource m_source{PimPageSource::Messages};
    int m_currentGroupId = -1;
    QPointer<SmsChartModel> m_chatModel;
    QString m_backupName;
    int m_playRequests = 0;
    bool m_playSupported = false;
    SmsPlayHelper* m_playHelper = nullptr;
    QString m_deviceLabel;
    QString m_lastExportError;
    mutable QHash<QString, QPixmap> m_pictures;
    QStringList m_failedAttachments;

    QString m_contactHVLineImage;
    QColor m_contactNumberColor{0, 0, 0};
    QColor m_contactNumberColorSel{255, 255, 255};
    QColor m_contactDateColor{0, 0, 0};
    QColor m_contactDateColorSel{255, 255, 255};
    QColor m_contactMessageColor{0, 0, 0};
    QColor m_contactMessageColorSel{255, 255, 255};
    QString m_contactDeleteImage;
    QString m_contactDeleteImageBorder;
    QColor m_contactDeleteColor{255, 255, 255};
    QColor m_chartDateTimeColor{0, 0, 0};
    QString m_chartRecvMsgImage;
    QString m_chartRecvMsgImageBorder;
    QColor m_chartRecvMsgColor{0, 0, 0};
    QString m_chartSendMsgImage;
    QString m_chartSendMsgImageBorder;
    QColor m_chartSendMsgColor{0, 0, 0};
    QString m_chartCheckMsgImage;
    QString m_chartEditLineImage;
    QString m_chartMediaImage;
    QString m_sendMsgFailedImage;
};
