/*
 * Holds one row's conversation, edit state and cached name; the delegate reads them to paint and
 * to answer clicks.
 */
#include "pim/messages/SMSContactItem.h"

#include "pim/messages/SmsView.h"

#include <transfer/PimRecords.h>

SMSContactItem::SMSContactItem(QListWidget* list)
    : QListWidgetItem(list, 0)
{
}

SMSContactItem::~SMSContactItem() = default;

bool SMSContactItem::setConversation(SmsConversation* conversation, bool editMode)
{
    if (!conversation)
        return false;
    m_conversation = conversation;
    if (conversation->group)
        m_groupId = conversation->group->groupId;
    if (conversation->latest)
        m_latestMessageId = conversation->latest->id;
    setEditMode(editMode);
    return true;
}

void SMSContactItem::setEditMode(bool editMode)
{
    // Setting the same mode again keeps an armed Delete; only a real change disarms it.
    if (m_editMode == editMode)
        return;
    m_editMode = editMode;
    m_deleteArmed = false;
}

QString SMSContactItem::displayName()
{
    // A non-empty name is looked up once and kept; -1 stands until paint records the fit.
    if (m_name.isEmpty()) {
        m_name = SmsView::conversationName(m_conversation);
        setData(NameRole, m_name);
        setData(ElidedRole, -1);
    }
    return m_name;
}
