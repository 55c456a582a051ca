#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

struct SmsAttachment;
struct SmsConversation;
struct SmsListData;
struct SmsMessage;

// The rules by which the messages pages read the device library's message tree: the
// direction of a message, the order and names of conversations, and the kinds and file
// extensions of attachments. The tree is only read, never changed.
class SmsView
{
    Q_DECLARE_TR_FUNCTIONS(SmsView)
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
};
