#include "pim/records/ContactLabels.h"

#include <transfer/PimRecords.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

const ContactPropertyLabel contactPropertyLabels[46] = {
        {1, 0, QStringLiteral("mobile")},        {2, 0, QStringLiteral("iphone")},
        {3, 0, QStringLiteral("home")},          {4, 0, QStringLiteral("work")},
        {5, 0, QStringLiteral("main")},          {6, 0, QStringLiteral("home fax")},
        {7, 0, QStringLiteral("work fax")},      {8, 0, QStringLiteral("other fax")},
        {9, 0, QStringLiteral("pager")},         {10, 0, QStringLiteral("other")},
        {100, 1, QStringLiteral("home")},        {101, 1, QStringLiteral("work")},
        {102, 1, QStringLiteral("other")},       {200, 8, QStringLiteral("ringtone")},
        {201, 8, QStringLiteral("texttone")},    {300, 2, QStringLiteral("home page")},
        {301, 2, QStringLiteral("home")},        {302, 2, QStringLiteral("work")},
        {303, 2, QStringLiteral("other")},       {400, 3, QStringLiteral("home")},
        {401, 3, QStringLiteral("work")},        {402, 3, QStringLiteral("other")},
        {500, 6, QStringLiteral("Twitter")},     {501, 6, QStringLiteral("Facebook")},
        {502, 6, QStringLiteral("Flickr")},      {503, 6, QStringLiteral("LinkedIn")},
        {504, 6, QStringLiteral("Myspace")},     {600, 5, QStringLiteral("home")},
        {601, 5, QStringLiteral("work")},        {602, 5, QStringLiteral("other")},
        {700, 7, QStringLiteral("mother")},      {701, 7, QStringLiteral("father")},
        {702, 7, QStringLiteral("parent")},      {703, 7, QStringLiteral("brother")},
        {704, 7, QStringLiteral("sister")},      {705, 7, QStringLiteral("child")},
        {706, 7, QStringLiteral("friend")},      {707, 7, QStringLiteral("spouse")},
        {708, 7, QStringLiteral("partner")},     {709, 7, QStringLiteral("assistant")},
        {710, 7, QStringLiteral("manager")},     {711, 7, QStringLiteral("other")},
        {800, 4, QStringLiteral("anniversary")}, {801, 4, QStringLiteral("other")},
        {901, 8, QStringLiteral("birthday")},    {900, 8, QStringLiteral("notes")}};

const QStringList socialProfileServices = {QStringLiteral("sinaweibo"), QStringLiteral("twitter"),
                                           QStringLiteral("myspace"),   QStringLiteral("linkedin"),
                                           QStringLiteral("flickr"),    QStringLiteral("facebook")};

namespace {

// The display words of the labels, so that the translation tools find them.
[[maybe_unused]] const char* const kLabelWords[] = {
        QT_TRANSLATE_NOOP("Contact_Text", "mobile"),      QT_TRANSLATE_NOOP("Contact_Text", "iPhone"),
        QT_TRANSLATE_NOOP("Contact_Text", "home"),        QT_TRANSLATE_NOOP("Contact_Text", "work"),
        QT_TRANSLATE_NOOP("Contact_Text", "anniversary"), QT_TRANSLATE_NOOP("Contact_Text", "other"),
        QT_TRANSLATE_NOOP("Contact_Text", "main"),        QT_TRANSLATE_NOOP("Contact_Text", "other fax"),
        QT_TRANSLATE_NOOP("Contact_Text", "home fax"),    QT_TRANSLATE_NOOP("Contact_Text", "work fax"),
        QT_TRANSLATE_NOOP("Contact_Text", "pager"),       QT_TRANSLATE_NOOP("Contact_Text", "home page"),
        QT_TRANSLATE_NOOP("Contact_Text", "mother"),      QT_TRANSLATE_NOOP("Contact_Text", "father"),
        QT_TRANSLATE_NOOP("Contact_Text", "parent"),      QT_TRANSLATE_NOOP("Contact_Text", "brother"),
        QT_TRANSLATE_NOOP("Contact_Text", "sister"),      QT_TRANSLATE_NOOP("Contact_Text", "child"),
        QT_TRANSLATE_NOOP("Contact_Text", "friend"),      QT_TRANSLATE_NOOP("Contact_Text", "spouse"),
        QT_TRANSLATE_NOOP("Contact_Text", "partner"),     QT_TRANSLATE_NOOP("Contact_Text", "assistant"),
        QT_TRANSLATE_NOOP("Contact_Text", "manager"),     QT_TRANSLATE_NOOP("Contact_Text", "Twitter"),
        QT_TRANSLATE_NOOP("Contact_Text", "Facebook"),    QT_TRANSLATE_NOOP("Contact_Text", "Flickr"),
        QT_TRANSLATE_NOOP("Contact_Text", "LinkedIn"),    QT_TRANSLATE_NOOP("Contact_Text", "Myspace")};

struct RawLabel
{
    const char* raw;
    const char* word;
};

const RawLabel kRawLabels[] = {{"_$!<Mobile>!$_", "mobile"},
                               {"iPhone", "iPhone"},
                               {"_$!<Home>!$_", "home"},
                               {"_$!<Work>!$_", "work"},
                               {"_$!<Anniversary>!$_", "anniversary"},
                               {"_$!<Other>!$_", "other"},
                               {"_$!<Main>!$_", "main"},
                               {"_$!<OtherFAX>!$_", "other fax"},
                               {"_$!<HomeFAX>!$_", "home fax"},
                               {"_$!<WorkFAX>!$_", "work fax"},
                               {"_$!<Pager>!$_", "pager"},
                               {"_$!<HomePage>!$_", "home page"},
                               {"_$!<Mother>!$_", "mother"},
                               {"_$!<Father>!$_", "father"},
                               {"_$!<Parent>!$_", "parent"},
                               {"_$!<Brother>!$_", "brother"},
                               {"_$!<Sister>!$_", "sister"},
                               {"_$!<Child>!$_", "child"},
                               {"_$!<Friend>!$_", "friend"},
                               {"_$!<Spouse>!$_", "spouse"},
                               {"_$!<Partner>!$_", "partner"},
                               {"_$!<Assistant>!$_", "assistant"},
                               {"_$!<Manager>!$_", "manager"},
                               {"twitter", "Twitter"},
                               {"facebook", "Facebook"},
                               {"flickr", "Flickr"},
                               {"linkedIn", "LinkedIn"},
                               {"myspace", "Myspace"}};

struct Service
{
    const char* contained;
    const char* name;
};

const Service kServices[] = {{"google", "Google"}, {"yahoo", "Yahoo!"}, {"msn", "MSN"}, {"icq", "ICQ"},
                             {"jabber", "Jabber"}, {"skype", "Skype"},  {"qq", "QQ"},   {"facebook", "Facebook"},
                             {"gadu", "GaduGadu"}, {"aim", "AIM"}};

QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

} // namespace

QString contactKindCategoryName(int kind)
{
    struct Range
    {
        int first, last;
        const char* name;
    };
    static const Range ranges[] = {
            {1, 11, "Phone"},      {100, 103, "Email"},   {200, 201, "Tone"},           {300, 304, "URL"},
            {400, 403, "Address"}, {500, 505, "Profile"}, {600, 600, "InstantMessage"}, {700, 712, "RelatedPeople"},
            {800, 802, "Date"},    {900, 902, "Other"}};
    for (const Range& r : ranges) {
        if (kind >= r.first && kind <= r.last)
            return QString::fromLatin1(r.name);
    }
    return QString();
}

QString contactKindLabel(int kind)
{
    for (const ContactPropertyLabel& entry : contactPropertyLabels) {
        if (entry.kind == kind)
            return entry.label;
    }
    return QCoreApplication::translate("ContactDetailModel", "other");
}

int contactKindForLabel(int category, const QString& word)
{
    for (const ContactPropertyLabel& entry : contactPropertyLabels) {
        if (entry.category == category && entry.label.compare(word, Qt::CaseInsensitive) == 0)
            return entry.kind;
    }
    return -1;
}

QString contactLabelWord(const QString& rawLabel, bool translate)
{
    for (const RawLabel& entry : kRawLabels) {
        if (rawLabel.compare(QLatin1String(entry.raw), Qt::CaseInsensitive) == 0)
            return translate ? QCoreApplication::translate("Contact_Text", entry.word) : QString::fromUtf8(entry.word);
    }
    return rawLabel;
}

QString imServiceName(const QString& service)
{
    for (const Service& s : kServices) {
        if (service.contains(QLatin1String(s.contained), Qt::CaseInsensitive))
            return QString::fromLatin1(s.name);
    }
    return service;
}

bool isSocialProfileService(const QString& service)
{
    return socialProfileServices.contains(service, Qt::CaseInsensitive);
}

QString contactItemLabelWord(const ContactEntryItem* item, const QString& previous)
{
    if (!item)
        return previous;
    QString word = text(item->label);
    const QString raw = text(item->rawLabel);
    if (!raw.isEmpty())
        word = contactLabelWord(raw, false);
    return word;
}

int contactItemKind(int group, const QString& labelWord)
{
    const int kind = contactKindForLabel(group, labelWord);
    return kind == -1 ? kUnknownContactKind : kind;
}

QString primaryContactValue(ContactEntry* entry, int which)
{
    if (!entry || (which != 0 && which != 1))
        return QString();
    const int count = which == 0 ? entry->phoneCount() : entry->emailCount();
    QList<QPair<int, QString>> found;
    QString word;
    for (int i = 0; i < count; ++i) {
        ContactEntryItem* item = which == 0 ? entry->phone(i) : entry->email(i);
        const QString value = item ? text(static_cast<const char*>(item->value)) : QString();
        word = contactItemLabelWord(item, word);
        const int kind = contactItemKind(which, word);
        if (kind == 1 || kind == 100)
            return value;
        found.append({kind, value});
    }
    if (found.isEmpty())
        return QString();
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found.first().second;
}

QDate contactDateOf(const QString& seconds)
{
    bool ok = false;
    const double value = seconds.trimmed().toDouble(&ok);
    const double s = ok && std::isfinite(value) ? value : 0.0;
    // Floor division: truncation would put the seconds of 31 December 2000 on 1 January.
    const double days = std::floor(s / 86400.0);
    return QDate(2001, 1, 1).addDays(qint64(qBound(-1.0e9, days, 1.0e9)));
}

QString contactDateText(const QString& seconds)
{
    const QDate d = contactDateOf(seconds);
    return d.toString(d.year() == noYearMarker ? QStringLiteral("MM/dd") : QStringLiteral("MM/dd/yyyy"));
}
