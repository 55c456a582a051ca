#include "pim/messages/SmsView.h"

#include "pim/contacts/ContactModel.h"

#include <transfer/PimRecords.h>

#include <algorithm>

bool SmsView::isReceived(int flags) { return flags == 0 || flags == 2 || flags == 12289 || flags == 77825; }

QString SmsView::directionWord(int flags) { return isReceived(flags) ? tr("From ") : tr("To "); }

bool SmsView::newerConversation(const SmsConversation* a, const SmsConversation* b)
{
    return a && b && a->latest && b->latest && a->latest->date > b->latest->date;
}

QList<SmsConversation*> SmsView::listedConversations(const SmsListData* root)
{
    QList<SmsConversation*> out;
    for (SmsConversation* c = root ? root->first : nullptr; c; c = c->next) {
        if (c->group && c->group->valid != 0)
            out.append(c);
    }
    std::sort(out.begin(), out.end(), &SmsView::newerConversation);
    return out;
}

QString SmsView::conversationName(const SmsConversation* conversation)
{
    QString name;
    for (const SmsNode* n = conversation ? conversation->participants : nullptr; n; n = n->next) {
        const auto* who = static_cast<const SmsParticipant*>(n->record);
        if (!who)
            continue;
        const QString part = who->contact ? ContactModel::recordDisplayName(who->contact->record)
                                          : QString::fromUtf8(who->address ? who->address : "");
        if (!name.isEmpty())
            name += QStringLiteral(", ");
        name += part;
    }
    return name;
}

QList<SmsAttachment*> SmsView::attachmentsOf(const SmsConversation* conversation, const SmsMessage* message)
{
    QList<SmsAttachment*> out;
    if (!conversation || !message)
        return out;
    for (const SmsNode* n = conversation->attachments; n; n = n->next) {
        auto* a = static_cast<SmsAttachment*>(n->record);
        if (a && a->messageId == message->id)
            out.append(a);
    }
    return out;
}

SmsView::AttachmentKind SmsView::attachmentKind(const QString& mimeType)
{
    if (mimeType.contains(QLatin1String("image")))
        return PictureAttachment;
    if (mimeType.contains(QLatin1String("video")) || mimeType.contains(QLatin1String("audio")))
        return MediaAttachment;
    if (mimeType.contains(QLatin1String("text")))
        return TextAttachment;
    return OtherAttachment;
}

QString SmsView::attachmentExtension(const QString& fileName)
{
    const int dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? QStringLiteral(".unknow") : fileName.mid(dot);
}
