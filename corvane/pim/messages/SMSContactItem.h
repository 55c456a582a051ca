#pragma once

#include <QListWidgetItem>
#include <QString>

struct SmsConversation;

// One conversation row of the messages page. The record belongs to the device library.
class SMSContactItem : public QListWidgetItem
{
public:
    // The full conversation name.
    static constexpr int NameRole = Qt::UserRole + 1;
    // -1 until drawn, then 2 when the drawn name was shortened, 1 when it fitted.
    static constexpr int ElidedRole = Qt::UserRole + 13;

    explicit SMSContactItem(QListWidget* list);
    ~SMSContactItem() override;

    bool setConversation(SmsConversation* conversation, bool editMode);
    void setEditMode(bool editMode);
    bool editMode() const { return m_editMode; }
    bool isDeleteArmed() const { return m_deleteArmed; }
    void setDeleteArmed(bool armed) { m_deleteArmed = armed; }
    int groupId() const { return m_groupId; }
    int latestMessageId() const { return m_latestMessageId; }
    SmsConversation* conversation() const { return m_conversation; }
    QString displayName();

private:
    SmsConversation* m_conversation = nullptr;
    int m_groupId = 0;
    int m_latestMessageId = 0;
    QString m_name;
    bool m_editMode = false;
    bool m_deleteArmed = false;
};
