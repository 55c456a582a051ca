#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class ContactEntry;
struct ContactEntryItem;

// One entry of the table that ties a property kind to its category and label word.
struct ContactPropertyLabel
{
    int kind;
    int category; // ContactLabelCategory
    QString label;
};

// Categories of contact labels; 0 to 5 also number the item groups of a device contact.
enum ContactLabelCategory {
    ContactLabelPhone = 0,
    ContactLabelEmail = 1,
    ContactLabelUrl = 2,
    ContactLabelAddress = 3,
    ContactLabelDate = 4,
    ContactLabelInstantMessage = 5,
    ContactLabelSocialProfile = 6,
    ContactLabelRelatedPerson = 7,
    ContactLabelOther = 8
};

// The kind given to an item whose label is in no table: it sorts after every known kind.
constexpr int kUnknownContactKind = 99999;
// A stored date in this year has no year.
constexpr int noYearMarker = 1604;

// The 46 labels in lookup order (the first match wins).
extern const ContactPropertyLabel contactPropertyLabels[46];
// Services whose keyed value is a social profile rather than an instant-message account.
extern const QStringList socialProfileServices;

QString contactKindCategoryName(int kind);
// The label of the kind, or "other" (translated) for a kind outside the table.
QString contactKindLabel(int kind);
// The kind of the first entry of the category whose label is word (any case), or -1.
int contactKindForLabel(int category, const QString& word);
// The display word of a raw label ("_$!<Mobile>!$_" -> "mobile"); an unknown label comes
// back as it is and untranslated.
QString contactLabelWord(const QString& rawLabel, bool translate);
QString imServiceName(const QString& service);
bool isSocialProfileService(const QString& service);

// The label word of a device contact item (its raw label mapped when it has one).
QString contactItemLabelWord(const ContactEntryItem* item, const QString& previous = QString());
// The kind of an item of a group (0 phones ... 5 instant-message accounts).
int contactItemKind(int group, const QString& labelWord);
// The phone number (which 0) or e-mail address (which 1) that names a contact without a
// name: the mobile number or home address at once, else the one of the lowest kind.
QString primaryContactValue(ContactEntry* entry, int which);

// The day of a stored date value: seconds since 2001-01-01 00:00:00, counted to whole days
// by floor division, so that every second of 31 December 2000 is that day. A text that is
// not a number is day 0.
QDate contactDateOf(const QString& seconds);
// "MM/dd/yyyy", or "MM/dd" for a date without a year.
QString contactDateText(const QString& seconds);
