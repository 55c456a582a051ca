#ifndef TRANSFER_PIMRECORDS_H
#define TRANSFER_PIMRECORDS_H

// Personal-data records (contacts, messages, call history). Owned by the library (or the
// backup reader while its backup is open) and read in place; texts are UTF-8, null = absent.

#include <transfer/TransferGlobal.h>

struct ContactFieldNode
{
    void* reserved;
    char* key; // "Street", "City", "State", "ZIP", "Country", "service", "username"
    char* value;
    ContactFieldNode* next;
};

enum ContactPropertyType {
    ContactPropertyPhone = 3,
    ContactPropertyEmail = 4,
    ContactPropertyAddress = 5,
    ContactPropertyDate = 12,
    ContactPropertyIm = 13,
    ContactPropertyRingtone = 16,
    ContactPropertyUrl = 22
};

struct ContactProperty
{
    int id;
    int contactId;
    int type; // ContactPropertyType
    int reserved;
    char* rawLabel; // e.g. "_$!<Mobile>!$_"
    char* value;    // type 12: seconds since 2001-01-01 as decimal text
    void* reserved2;
    ContactFieldNode* firstField; // keyed value (address, IM); value unused then
};

struct ContactPropertyNode
{
    ContactProperty* property;
    ContactPropertyNode* next;
};

struct ContactRecord
{
    int id;
    char* firstName;
    char* lastName;
    char* middleName;
    char* firstNamePhonetic;
    char* lastNamePhonetic;
    char* middleNamePhonetic;
    char* organization;
    char* department;
    char* notes;
    char* birthday; // seconds since 2001-01-01 as decimal text; year 1604 = no year
    char* jobTitle;
    char* nickname;
    char* prefix;
    char* suffix;
    void* reserved1;
    void* reserved2;
    int restoreMark; // written by the application before a restore task
};

struct ContactNode
{
    ContactRecord* record;
    ContactPropertyNode* firstProperty;
    ContactNode* next;
};

struct ContactListData
{
    int count;
    ContactNode* first;
    void* reserved[3];
    char* source; // identifies the list's source (handed back with export tasks)
};

struct ContactPhotoData
{
    unsigned char* data;
    int size;
};

struct ContactAddress
{
    char* street;
    char* zip;
    char* city;
    char* country;
    char* countryCode;
    char* state;
};

struct ContactImAccount
{
    char* service;
    char* user;
};

struct ContactEntryItem
{
    char* label;
    char* rawLabel;
    void* value; // char* (phone, e-mail, URL), ContactAddress*, ContactImAccount*
};

// A device contact object.
class TRANSFER_EXPORT ContactEntry
{
public:
    virtual long long id() = 0;
    virtual const char* firstName() = 0;
    virtual const char* firstNamePhonetic() = 0;
    virtual const char* middleName() = 0;
    virtual const char* lastName() = 0;
    virtual const char* lastNamePhonetic() = 0;
    virtual const char* nickname() = 0;
    virtual const char* prefix() = 0;
    virtual const char* suffix() = 0;
    virtual const char* notes() = 0;
    virtual const char* organization() = 0;
    virtual const char* department() = 0;
    virtual const char* jobTitle() = 0;
    virtual const char* birthday() = 0;
    virtual ContactPhotoData* photo() = 0;
    virtual int addressCount() = 0;
    virtual int phoneCount() = 0;
    virtual int emailCount() = 0;
    virtual int imCount() = 0;
    virtual int urlCount() = 0;
    virtual int dateCount() = 0;
    virtual ContactEntryItem* address(int i) = 0;
    virtual ContactEntryItem* phone(int i) = 0;
    virtual ContactEntryItem* email(int i) = 0;
    virtual ContactEntryItem* im(int i) = 0;
    virtual ContactEntryItem* url(int i) = 0;
    virtual ContactEntryItem* date(int i) = 0;
    virtual const char* dateText(int i) = 0;

protected:
    ~ContactEntry() = default;
};

struct ContactEntryNode
{
    ContactEntry* entry;
    ContactEntryNode* next;
};

// Column matching for a CSV contact import: the library proposes deviceField (one of its
// field names, or null); the application may overwrite deviceField with its own strings,
// which freecsvItem_deviceItem_map never frees.
struct CsvFieldMatch
{
    char* csvColumn;
    const char* deviceField;
    CsvFieldMatch* next;
};

// The device contact fields a CSV column may fill, in the order the matching dialog lists
// them; a null pointer ends the table. The strings live as long as the program, so a
// column's match may point at them.
TRANSFER_EXPORT extern const char* const deviceContactFieldNames[];

// Messages.
struct SmsGroup
{
    int groupId;
    int reserved1;
    int reserved2;
    int reserved3;
    int valid; // non-zero
};

struct SmsParticipant
{
    int id;
    int reserved;
    char* address;
    void* reserved2;
    void* reserved3;
    ContactNode* contact; // or null
};

struct SmsMessage
{
    int reserved0;
    int id;
    char* address;
    long long date; // seconds since 1970
    char* text;
    int flags; // received: 0, 2, 12289, 77825; 33 send failure
    int reserved1[2];
    int groupId;
    int reserved2[4];
    char* subject;
    int reserved3[4];
    int summaryKind; // 1 image, 2 audio, 3 video, 0 summary text
    char* summaryText;
    int type;
};

struct SmsAttachment
{
    int id; // >= 1 deletable
    int order;
    int messageId;
    unsigned char* data;
    int size;
    char* mimeType;
    char* fileName; // relative file name
    int valid;      // non-zero: written by a backup
};

struct SmsNode
{
    void* record; // SmsParticipant*, SmsMessage* or SmsAttachment*
    SmsNode* next;
};

struct SmsConversation
{
    SmsNode* participants;
    SmsGroup* group; // none: ignored
    SmsNode* messages;
    SmsNode* attachments;
    SmsMessage* latest;
    SmsConversation* next;
};

struct SmsListData
{
    SmsConversation* first;
};

// Call history.
struct CallRecord
{
    int id;
    char* number;
    unsigned int date; // seconds since 1970
    int duration;      // seconds
    int flags;         // (flags & 5) == 5 outgoing; duration 0 missed; flags & 4 incoming
    void* reserved;
    ContactNode* contact; // null when unknown
};

struct CallNode
{
    CallRecord* record;
    CallNode* next;
};

struct CallListData
{
    int count;
    void* reserved;
    CallNode* first;
};

// Photo record of PimDataSource::photo / BackupContactReader::photo.
struct PimPhotoRecord
{
    int contactId;
    int reserved1;
    int reserved2;
    unsigned char* data;
    int size;
};

#endif
