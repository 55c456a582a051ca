/*
 * Serves contact data from public fields, so a test fills in names, phones and emails and hands
 * the object to code that reads a ContactEntry. Name getters answer from a text and its flag,
 * phone and email lookups go through one helper that builds the library's item struct on demand,
 * and the other contact parts are reported as absent. Returned pointers lead into this object's
 * own storage, so it must outlive their use.
 */
#pragma once

// A device contact object with chosen items, for the naming rules (the library's own
// objects carry only what its stores hold).

#include <transfer/PimRecords.h>

#include <QByteArray>
#include <QList>
#include <QMetaType>

class FakeContactEntry final : public ContactEntry
{
public:
    struct Item
    {
        QByteArray label, rawLabel, value;
    };

    QByteArray first, middle, last, prefixText, suffixText;
    // A flag separates a missing name part (nullptr) from one that is present but empty, which
    // gives a pointer to an empty string.
    bool hasFirst = false, hasMiddle = false, hasLast = false, hasPrefix = false, hasSuffix = false;
    QList<Item> phones, emails;
    long long entryId = 1;

    long long id() override { return entryId; }
    const char* firstName() override { return hasFirst ? first.constData() : nullptr; }
    const char* firstNamePhonetic() override { return nullptr; }
    const char* middleName() override { return hasMiddle ? middle.constData() : nullptr; }
    const char* lastName() override { return hasLast ? last.constData() : nullptr; }
    const char* lastNamePhonetic() override { return nullptr; }
    const char* nickname() override { return nullptr; }
    const char* prefix() override { return hasPrefix ? prefixText.constData() : nullptr; }
    const char* suffix() override { return hasSuffix ? suffixText.constData() : nullptr; }
    const char* notes() override { return nullptr; }
    const char* organization() override { return nullptr; }
    const char* department() override { return nullptr; }
    const char* jobTitle() override { return nullptr; }
    const char* birthday() override { return nullptr; }
    ContactPhotoData* photo() override { return nullptr; }
    int addressCount() override { return 0; }
    int phoneCount() override { return int(phones.size()); }
    int emailCount() override { return int(emails.size()); }
    int imCount() override { return 0; }
    int urlCount() override { return 0; }
    int dateCount() override { return 0; }
    ContactEntryItem* address(int) override { return nullptr; }
    ContactEntryItem* phone(int i) override { return item(phones, i); }
    ContactEntryItem* email(int i) override { return item(emails, i); }
    ContactEntryItem* im(int) override { return nullptr; }
    ContactEntryItem* url(int) override { return nullptr; }
    ContactEntryItem* date(int) override { return nullptr; }
    const char* dateText(int) override { return nullptr; }

private:
    ContactEntryItem* item(QList<Item>& list, int i)
    {
        if (i < 0 || i >= list.size())
            return nullptr;
        // Phones and emails share m_items: a later lookup may overwrite the slot or move the
        // storage, so use an item before asking for the next.
        m_items.resize(list.size());
        Item& it = list[i];
        // An empty raw label becomes nullptr, whereas an empty label or value stays a pointer to
        // an empty string.
        m_items[i] = {it.label.data(), it.rawLabel.isEmpty() ? nullptr : it.rawLabel.data(), it.value.data()};
        return &m_items[i];
    }
    QList<ContactEntryItem> m_items;
};
Q_DECLARE_METATYPE(FakeContactEntry::Item)
