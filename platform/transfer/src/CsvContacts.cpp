/*
 * Converts between contacts and CSV text in the layouts of Google, Yahoo, Outlook and Hotmail. On
 * import, parse turns the bytes into a header and rows, propose looks for a device field for each
 * header word, and read feeds the matched cells of a row to a RowBuilder in column order, because
 * a type cell has to arrive before its value cell. On export, write fills fixed columns through
 * valueOf, one value to a column, while writeGoogle widens its repeated groups to fit the fullest
 * contact. The names in deviceContactFieldNames tie both directions together.
 */
#include "CsvContacts.h"

#include "PimTree.h"

#include <transfer/PimRecords.h>

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>

// These strings are keys as well as names: deviceField compares them exactly, upper and lower case
// included, and RowBuilder::set and valueOf test for the same spellings. "business address Street"
// with a small s would no longer match. The closing nullptr ends the search in deviceField, so new
// names go before it.
const char* const deviceContactFieldNames[] = {"first name",
                                               "first name yomi",
                                               "middle name",
                                               "last name",
                                               "last name yomi",
                                               "nick name",
                                               "title",
                                               "name suffix",
                                               "notes",
                                               "company name",
                                               "department",
                                               "job title",
                                               "birthday",
                                               "business address Street",
                                               "business address postal code",
                                               "business address city",
                                               "business address country",
                                               "business address country code",
                                               "home address Street",
                                               "home address postal code",
                                               "home address city",
                                               "home address country",
                                               "home address country code",
                                               "other address Street",
                                               "other address postal code",
                                               "other address city",
                                               "other address country",
                                               "other address country code",
                                               "business phone",
                                               "home phone",
                                               "other phone",
                                               "business email",
                                               "home email",
                                               "other email",
                                               "business im service",
                                               "business im id",
                                               "home im service",
                                               "home user id",
                                               "im service",
                                               "other user id",
                                               "business url",
                                               "home url",
                                               "other url",
                                               "date type",
                                               "date",
                                               "address type",
                                               "phone type",
                                               "email type",
                                               "mobile phone",
                                               "other phone value",
                                               "other email value",
                                               "user id value",
                                               "url type",
                                               "business state",
                                               "home state",
                                               "business fax",
                                               "home fax",
                                               "other fax",
                                               "Anniversary",
                                               "pager",
                                               "other state",
                                               nullptr};

namespace CsvContacts {

namespace {

// One header word and the device field it stands for. The tables end with a pair of null pointers,
// and the loops stop at a null name. The field has to be spelled as in deviceContactFieldNames, or
// deviceField returns null for it and propose leaves the column unmatched.
struct Column
{
    const char* name;
    const char* field;
};

// The column sets written for each flavour (Google's repeated groups are made per file).
const Column kHotmail[] = {{"First Name", "first name"},
                           {"Middle Name", "middle name"},
                           {"Last Name", "last name"},
                           {"Title", "title"},
                           {"Suffix", "name suffix"},
                           {"Nickname", "nick name"},
                           {"Given Yomi", "first name yomi"},
                           {"Surname Yomi", "last name yomi"},
                           {"E-mail Address", "home email"},
                           {"E-mail 2 Address", "business email"},
                           {"E-mail 3 Address", "other email"},
                           {"Home Phone", "home phone"},
                           {"Business Phone", "business phone"},
                           {"Mobile Phone", "mobile phone"},
                           {"Other Phone", "other phone"},
                           {"Pager", "pager"},
                           {"Business Fax", "business fax"},
                           {"Home Fax", "home fax"},
                           {"Other Fax", "other fax"},
                           {"Job Title", "job title"},
                           {"Department", "department"},
                           {"Company", "company name"},
                           {"Business Street", "business address Street"},
                           {"Business City", "business address city"},
                           {"Business State", "business state"},
                           {"Business Postal Code", "business address postal code"},
                           {"Business Country/Region", "business address country"},
                           {"Home Street", "home address Street"},
                           {"Home City", "home address city"},
                           {"Home State", "home state"},
                           {"Home Postal Code", "home address postal code"},
                           {"Home Country/Region", "home address country"},
                           {"Other Street", "other address Street"},
                           {"Other City", "other address city"},
                           {"Other State", "other state"},
                           {"Other Postal Code", "other address postal code"},
                           {"Other Country/Region", "other address country"},
                           {"Personal Web Page", "home url"},
                           {"Web Page", "business url"},
                           {"Birthday", "birthday"},
                           {"Anniversary", "Anniversary"},
                           {"Notes", "notes"},
                           {nullptr, nullptr}};

// The order here is the order of the columns in a written file. "Title" is the job title in this
// set but the name prefix in kOutlook and kHotmail, which is why propose picks the closest set
// before it looks up single words.
const Column kYahoo[] = {{"First", "first name"},
                         {"Middle", "middle name"},
                         {"Last", "last name"},
                         {"Nickname", "nick name"},
                         {"Email", "home email"},
                         {"Home", "home phone"},
                         {"Work", "business phone"},
                         {"Pager", "pager"},
                         {"Fax", "business fax"},
                         {"Mobile", "mobile phone"},
                         {"Other", "other phone"},
                         {"Alternate Email 1", "business email"},
                         {"Alternate Email 2", "other email"},
                         {"Personal Website", "home url"},
                         {"Business Website", "business url"},
                         {"Title", "job title"},
                         {"Company", "company name"},
                         {"Work Address", "business address Street"},
                         {"Work City", "business address city"},
                         {"Work State", "business state"},
                         {"Work ZIP", "business address postal code"},
                         {"Work Country", "business address country"},
                         {"Home Address", "home address Street"},
                         {"Home City", "home address city"},
                         {"Home State", "home state"},
                         {"Home ZIP", "home address postal code"},
                         {"Home Country", "home address country"},
                         {"Birthday", "birthday"},
                         {"Anniversary", "Anniversary"},
                         {"Comments", "notes"},
                         {nullptr, nullptr}};

// "Web Page" means the home URL here. In kHotmail the same words mean the business URL, because
// that set has "Personal Web Page" for the home one.
const Column kOutlook[] = {{"Title", "title"},
                           {"First Name", "first name"},
                           {"Middle Name", "middle name"},
                           {"Last Name", "last name"},
                           {"Suffix", "name suffix"},
                           {"Company", "company name"},
                           {"Department", "department"},
                           {"Job Title", "job title"},
                           {"Business Street", "business address Street"},
                           {"Business City", "business address city"},
                           {"Business State", "business state"},
                           {"Business Postal Code", "business address postal code"},
                           {"Business Country/Region", "business address country"},
                           {"Home Street", "home address Street"},
                           {"Home City", "home address city"},
                           {"Home State", "home state"},
                           {"Home Postal Code", "home address postal code"},
                           {"Home Country/Region", "home address country"},
                           {"Other Street", "other address Street"},
                           {"Other City", "other address city"},
                           {"Other State", "other state"},
                           {"Other Postal Code", "other address postal code"},
                           {"Other Country/Region", "other address country"},
                           {"Business Fax", "business fax"},
                           {"Business Phone", "business phone"},
                           {"Home Fax", "home fax"},
                           {"Home Phone", "home phone"},
                           {"Mobile Phone", "mobile phone"},
                           {"Other Fax", "other fax"},
                           {"Other Phone", "other phone"},
                           {"Pager", "pager"},
                           {"Anniversary", "Anniversary"},
                           {"Birthday", "birthday"},
                           {"E-mail Address", "home email"},
                           {"E-mail 2 Address", "business email"},
                           {"E-mail 3 Address", "other email"},
                           {"Nickname", "nick name"},
                           {"Notes", "notes"},
                           {"Web Page", "home url"},
                           {nullptr, nullptr}};

// Google's columns; "#" stands for the number of a repeated group.
const Column kGoogle[] = {{"Given Name", "first name"},
                          {"Additional Name", "middle name"},
                          {"Family Name", "last name"},
                          {"Given Name Yomi", "first name yomi"},
                          {"Family Name Yomi", "last name yomi"},
                          {"Name Prefix", "title"},
                          {"Name Suffix", "name suffix"},
                          {"Nickname", "nick name"},
                          {"Birthday", "birthday"},
                          {"Notes", "notes"},
                          {"Organization # - Name", "company name"},
                          {"Organization # - Title", "job title"},
                          {"Organization # - Department", "department"},
                          {"E-mail # - Type", "email type"},
                          {"E-mail # - Value", "other email value"},
                          {"Phone # - Type", "phone type"},
                          {"Phone # - Value", "other phone value"},
                          {"Address # - Type", "address type"},
                          {"Address # - Street", "other address Street"},
                          {"Address # - City", "other address city"},
                          {"Address # - Region", "other state"},
                          {"Address # - Postal Code", "other address postal code"},
                          {"Address # - Country", "other address country"},
                          {"Website # - Type", "url type"},
                          {"Website # - Value", "other url"},
                          {"IM # - Service", "im service"},
                          {"IM # - Value", "other user id"},
                          {"Event # - Type", "date type"},
                          {"Event # - Value", "date"},
                          {nullptr, nullptr}};

// Maps the flavour number to its table; propose tries 0 to 3, and write takes the number from its
// caller. The Google table serves the reading of headers, since write hands flavour 1 to
// writeGoogle before it comes here.
const Column* flavourColumns(int flavour)
{
    switch (flavour) {
    case 1: return kGoogle;
    case 2: return kYahoo;
    case 3: return kOutlook;
    // Flavour 0 and any unknown number get the Hotmail set, so the result is never null and
    // callers can walk it without a check.
    default: return kHotmail;
    }
}

// Header words of other address books, beside the four column sets.
const Column kSynonyms[] = {{"Name Prefix", "title"},
                            {"Prefix", "title"},
                            {"Given Name", "first name"},
                            {"Forename", "first name"},
                            {"First", "first name"},
                            {"Surname", "last name"},
                            {"Family Name", "last name"},
                            {"Last", "last name"},
                            {"Additional Name", "middle name"},
                            {"Middle", "middle name"},
                            {"Phonetic First Name", "first name yomi"},
                            {"Phonetic Last Name", "last name yomi"},
                            {"Nick", "nick name"},
                            {"Company Name", "company name"},
                            {"Organization", "company name"},
                            {"Organisation", "company name"},
                            {"Position", "job title"},
                            {"Note", "notes"},
                            {"Comments", "notes"},
                            {"Date of Birth", "birthday"},
                            {"Birth Date", "birthday"},
                            {"Email", "home email"},
                            {"E-mail", "home email"},
                            {"Email Address", "home email"},
                            {"Primary Email", "home email"},
                            {"Work Email", "business email"},
                            {"Business Email", "business email"},
                            {"Home Email", "home email"},
                            {"Other Email", "other email"},
                            {"Mobile", "mobile phone"},
                            {"Mobile Phone", "mobile phone"},
                            {"Cell", "mobile phone"},
                            {"Cell Phone", "mobile phone"},
                            {"Cellular", "mobile phone"},
                            {"Phone", "home phone"},
                            {"Telephone", "home phone"},
                            {"Home Phone", "home phone"},
                            {"Work Phone", "business phone"},
                            {"Business Phone", "business phone"},
                            {"Office Phone", "business phone"},
                            {"Other Phone", "other phone"},
                            {"Fax", "business fax"},
                            {"Work Fax", "business fax"},
                            {"Website", "home url"},
                            {"Web Site", "home url"},
                            {"Web Page", "home url"},
                            {"Homepage", "home url"},
                            {"URL", "home url"},
                            {"Work Website", "business url"},
                            {"Street", "home address Street"},
                            {"Address", "home address Street"},
                            {"City", "home address city"},
                            {"State", "home state"},
                            {"Region", "home state"},
                            {"ZIP", "home address postal code"},
                            {"Postal Code", "home address postal code"},
                            {"Postcode", "home address postal code"},
                            {"Country", "home address country"},
                            {"Work Street", "business address Street"},
                            {"Work Postal Code", "business address postal code"},
                            {"Messenger ID", "user id value"},
                            {"IM Address", "user id value"},
                            {nullptr, nullptr}};

// Header words compared as lower-case letters and digits only; the number of a repeated
// group ("Phone 2 - Value") reads "#".
QString normalized(const QString& header)
{
    // Takes the number, the dash and the spaces around them as one piece. The "#" alternative
    // makes the patterns in kGoogle come out the same as real headers: "Phone 2 - Value" and
    // "Phone # - Value" both end as "phone#value". A number without a dash after it stays, so
    // "E-mail 2 Address" becomes "email2address" and remains distinct from "E-mail Address".
    static const QRegularExpression group(QStringLiteral("\\s*(\\d+|#)\\s*-\\s*"));
    QString s = header.toLower();
    s.replace(group, QStringLiteral("#"));
    QString out;
    for (QChar c : std::as_const(s)) {
        // The "#" has to survive this filter, or a numbered group would read like a plain header:
        // "Phone 1 - Type" would become "phonetype".
        if (c.isLetterOrNumber() || c == QLatin1Char('#'))
            out.append(c);
    }
    return out;
}

// Makes the raw label as the address book stores it. Built-in labels have the wrapped form with
// the word in the middle, while others, such as "iPhone", are plain text. Labels are compared as
// whole strings elsewhere, so the wrapping has to match to the character.
QString label(const char* raw) { return QString::fromLatin1(raw); }

// Family of a device field ("business", "home", "other") and what it names.
QString familyLabel(const QString& family)
{
    // Works on the first word of a device field, so "business address city" and "business im id"
    // both come here as "business". Whatever is neither business nor home falls through to Other,
    // including fields without a family word such as "user id value", for which the caller passes
    // "other".
    if (family == QLatin1String("business"))
        return label("_$!<Work>!$_");
    if (family == QLatin1String("home"))
        return label("_$!<Home>!$_");
    return label("_$!<Other>!$_");
}

// The raw label of a type word of Google's columns (or any free word).
QString labelOfTypeWord(QString word, int type)
{
    // Comparison is done on a lower-case copy, while the word itself keeps its spelling for the
    // fallback at the end. The type matters only to the anniversary test; the other words give the
    // same label for each kind of property.
    word = word.trimmed();
    // Google marks the preferred entry of a group with a star and a space. It is cut off before
    // the comparison, so "* Home" gives the Home label and not a custom label with a star in it.
    if (word.startsWith(QLatin1String("* ")))
        word = word.mid(2);
    const QString w = word.toLower();
    // A value without a type word still needs a label. This is the usual case when no type column
    // is matched or its cell is empty, because m_pendingType then yields an empty string.
    if (w.isEmpty() || w == QLatin1String("other"))
        return label("_$!<Other>!$_");
    if (w == QLatin1String("mobile") || w == QLatin1String("cell"))
        return label("_$!<Mobile>!$_");
    if (w == QLatin1String("iphone"))
        return label("iPhone");
    if (w == QLatin1String("home"))
        return label("_$!<Home>!$_");
    if (w == QLatin1String("work"))
        return label("_$!<Work>!$_");
    if (w == QLatin1String("home fax"))
        return label("_$!<HomeFAX>!$_");
    if (w == QLatin1String("work fax"))
        return label("_$!<WorkFAX>!$_");
    // A bare "fax" names no place, so it joins the other faxes and is not guessed to be home or
    // work.
    if (w == QLatin1String("other fax") || w == QLatin1String("fax"))
        return label("_$!<OtherFAX>!$_");
    if (w == QLatin1String("pager"))
        return label("_$!<Pager>!$_");
    if (w == QLatin1String("main"))
        return label("_$!<Main>!$_");
    if (w == QLatin1String("home page") || w == QLatin1String("homepage"))
        return label("_$!<HomePage>!$_");
    // The built-in Anniversary label is given to dates alone. A phone whose type word is
    // "Anniversary" keeps that word as a custom label.
    if (w == QLatin1String("anniversary") && type == ContactPropertyDate)
        return label("_$!<Anniversary>!$_");
    // Unknown words become custom labels as typed: "Cabin" stays "Cabin". typeWordOfLabel passes
    // such labels through unchanged, so they survive an export and a new import.
    return word;
}

QString typeWordOfLabel(const QString& raw)
{
    // The reverse of labelOfTypeWord, used for the type columns of a Google file. Each word
    // written here has to be one that labelOfTypeWord knows: "Home Fax" is compared there as "home
    // fax" and gives the same label back.
    static const QHash<QString, QString> words = {{label("_$!<Mobile>!$_"), QStringLiteral("Mobile")},
                                                  {label("iPhone"), QStringLiteral("iPhone")},
                                                  {label("_$!<Home>!$_"), QStringLiteral("Home")},
                                                  {label("_$!<Work>!$_"), QStringLiteral("Work")},
                                                  {label("_$!<Other>!$_"), QStringLiteral("Other")},
                                                  {label("_$!<HomeFAX>!$_"), QStringLiteral("Home Fax")},
                                                  {label("_$!<WorkFAX>!$_"), QStringLiteral("Work Fax")},
                                                  {label("_$!<OtherFAX>!$_"), QStringLiteral("Other Fax")},
                                                  {label("_$!<Pager>!$_"), QStringLiteral("Pager")},
                                                  {label("_$!<Main>!$_"), QStringLiteral("Main")},
                                                  {label("_$!<HomePage>!$_"), QStringLiteral("Home Page")},
                                                  {label("_$!<Anniversary>!$_"), QStringLiteral("Anniversary")}};
    // A label missing from the table is its own type word, which covers custom labels.
    return words.value(raw, raw);
}

QString dateFromText(const QString& text)
{
    // Tries four notations and returns the stored form of the date, or an empty string when the
    // text is empty, fits none of them or names a day that does not exist.
    const QString s = text.trimmed();
    if (s.isEmpty())
        return QString();
    // This pattern has no end anchor, so a time after the date is ignored: "1990-05-17T00:00" is
    // read as 1990-05-17. The other three have to match the whole text.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
    static const QRegularExpression noYear(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2,4})$"));
    // With dots the day comes first, with slashes the month: "4.3.1999" is 4 March, while
    // "4/3/1999" is 3 April.
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    QDate d;
    QRegularExpressionMatch m;
    if ((m = iso.match(s)).hasMatch())
        d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else if ((m = noYear.match(s)).hasMatch())
        d = QDate(1604, m.captured(1).toInt(), m.captured(2).toInt());
    else if ((m = us.match(s)).hasMatch()) {
        int year = m.captured(3).toInt();
        // Two-digit years are split at 50: "3/4/49" gives 2049 and "3/4/50" gives 1950.
        if (m.captured(3).size() == 2)
            year += year < 50 ? 2000 : 1900;
        d = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
    } else if ((m = dotted.match(s)).hasMatch())
        d = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // QDate checks the numbers, so "2/30/2001" matches the slash pattern, fails here and gives an
    // empty string. The same happens to a QDate that no pattern has filled.
    return d.isValid() ? pimDateValue(d) : QString();
}

QString dateText(const QString& stored, bool iso)
{
    // An empty date has to stay an empty cell, so it is answered before any conversion.
    if (stored.isEmpty())
        return QString();
    const QDate d = pimDate(stored);
    // Google's columns use this form. The yearless notation has to agree with the noYear pattern
    // of dateFromText: 1604-05-17 is written as "--05-17" and read back as the same day.
    if (iso)
        return d.year() == 1604 ? d.toString(QStringLiteral("--MM-dd")) : d.toString(QStringLiteral("yyyy-MM-dd"));
    // The fixed columns use month, day and year without leading zeros, such as "5/17/1990".
    // dateFromText reads this with its slash pattern, month first.
    return d.toString(QStringLiteral("M/d/yyyy"));
}

// Builds the contact of one CSV row from (device field, value) pairs in column order.
class RowBuilder
{
public:
    // Sorts one cell into the contact by its device field. The tests run from single-valued fields
    // to addresses, and each branch returns, so what reaches the end is an address part or an
    // unknown name. Cells have to come in column order, because type cells are remembered for the
    // value cell that follows.
    void set(const QString& field, const QString& rawValue)
    {
        // A blank cell changes nothing. It neither clears a value that an earlier column has set
        // nor creates an empty property, so the spare groups of a Google row leave no trace in the
        // contact.
        const QString value = rawValue.trimmed();
        if (value.isEmpty())
            return;
        PimStore::Contact& c = m_contact;
        // The table holds pointers into the contact of this builder, so it is built on each call
        // and cannot be static like the label tables below; a static one would keep pointing into
        // the contact of the first row.
        const QHash<QString, QString*> names = {{QStringLiteral("first name"), &c.firstName},
                                                {QStringLiteral("first name yomi"), &c.firstPhonetic},
                                                {QStringLiteral("middle name"), &c.middleName},
                                                {QStringLiteral("last name"), &c.lastName},
                                                {QStringLiteral("last name yomi"), &c.lastPhonetic},
                                                {QStringLiteral("nick name"), &c.nickname},
                                                {QStringLiteral("title"), &c.prefix},
                                                {QStringLiteral("name suffix"), &c.suffix},
                                                {QStringLiteral("notes"), &c.notes},
                                                {QStringLiteral("company name"), &c.organization},
                                                {QStringLiteral("department"), &c.department},
                                                {QStringLiteral("job title"), &c.jobTitle}};
        // An unknown field gives a null pointer and goes on to the tests below. When two columns
        // are matched to the same field, the later non-empty one replaces the earlier. Notes take
        // the untrimmed text, so that indentation and blank lines in them survive.
        if (QString* target = names.value(field)) {
            *target = field == QLatin1String("notes") ? rawValue : value;
            return;
        }
        if (field == QLatin1String("birthday")) {
            // Text that is not a readable date leaves the birthday empty; the rest of the row is
            // still imported.
            c.birthday = dateFromText(value);
            return;
        }
        // Phone fields whose label follows from the field name. They need no type cell, unlike
        // "other phone value" below.
        static const QHash<QString, QString> phones = {{QStringLiteral("business phone"), label("_$!<Work>!$_")},
                                                       {QStringLiteral("home phone"), label("_$!<Home>!$_")},
                                                       {QStringLiteral("other phone"), label("_$!<Other>!$_")},
                                                       {QStringLiteral("mobile phone"), label("_$!<Mobile>!$_")},
                                                       {QStringLiteral("pager"), label("_$!<Pager>!$_")},
                                                       {QStringLiteral("business fax"), label("_$!<WorkFAX>!$_")},
                                                       {QStringLiteral("home fax"), label("_$!<HomeFAX>!$_")},
                                                       {QStringLiteral("other fax"), label("_$!<OtherFAX>!$_")}};
        if (phones.contains(field)) {
            addValues(ContactPropertyPhone, phones.value(field), value);
            return;
        }
        // E-mail and URL fields share one table, because both need just a label; the ending of the
        // field name tells them apart. "other url" is left out on purpose of the lookup: it takes
        // its label from a type cell further down.
        static const QHash<QString, QString> mails = {{QStringLiteral("business email"), label("_$!<Work>!$_")},
                                                      {QStringLiteral("home email"), label("_$!<Home>!$_")},
                                                      {QStringLiteral("other email"), label("_$!<Other>!$_")},
                                                      {QStringLiteral("business url"), label("_$!<Work>!$_")},
                                                      {QStringLiteral("home url"), label("_$!<Home>!$_")}};
        if (mails.contains(field)) {
            // For example, "business url" gives a URL with the Work label and "business email" an
            // e-mail address with the same label.
            addValues(field.endsWith(QLatin1String("url")) ? ContactPropertyUrl : ContactPropertyEmail,
                      mails.value(field), value);
            return;
        }
        if (field == QLatin1String("phone type") || field == QLatin1String("email type")
            || field == QLatin1String("url type") || field == QLatin1String("date type")
            || field == QLatin1String("address type")) {
            // Only remembers the word under the first word of the field, so "phone type" is kept
            // under "phone". The property is made when its value cell arrives. A second type cell
            // of the same kind replaces the first.
            m_pendingType.insert(field.section(QLatin1Char(' '), 0, 0), value);
            // An address type cell opens a new Google address group. Forgetting the current
            // "other" address makes the next part start a fresh one, even when the previous
            // address lacked that part: a city of group 2 must not slip into a group 1 that has
            // just a street.
            if (field == QLatin1String("address type"))
                m_addressAt.remove(QStringLiteral("other"));
            return;
        }
        if (field == QLatin1String("other phone value")) {
            // The remembered type is taken out and so serves one value cell. With the cells "*
            // Work" and "555 0100" this adds a phone with the Work label; a later value without a
            // type of its own then gets Other.
            addValues(ContactPropertyPhone, labelOfTypeWord(m_pendingType.take(QStringLiteral("phone")), 3), value);
            return;
        }
        if (field == QLatin1String("other email value")) {
            addValues(ContactPropertyEmail, labelOfTypeWord(m_pendingType.take(QStringLiteral("email")), 4), value);
            return;
        }
        if (field == QLatin1String("other url")) {
            addValues(ContactPropertyUrl, labelOfTypeWord(m_pendingType.take(QStringLiteral("url")), 22), value);
            return;
        }
        if (field == QLatin1String("date") || field == QLatin1String("Anniversary")) {
            const QString d = dateFromText(value);
            // The "Anniversary" column of the fixed sets carries its meaning in its name, so the
            // word is supplied here. Google's date column takes it from the type cell, and both
            // end in the same kind of property.
            const QString word = field == QLatin1String("Anniversary") ? QStringLiteral("anniversary")
                                                                       : m_pendingType.take(QStringLiteral("date"));
            // The type is taken above even when the date cannot be read, so it does not pass on to
            // the next date of the row.
            if (!d.isEmpty())
                c.properties.append({ContactPropertyDate, labelOfTypeWord(word, ContactPropertyDate), d, {}});
            return;
        }
        if (field.endsWith(QLatin1String("im service")) || field == QLatin1String("im service")) {
            // The plain "im service" column of a Google group has no family word and is filed
            // under "other", where "other user id" will look for it.
            imProperty(field.startsWith(QLatin1String("business")) ? QStringLiteral("business")
                       : field.startsWith(QLatin1String("home"))   ? QStringLiteral("home")
                                                                   : QStringLiteral("other"),
                       QStringLiteral("service"), value);
            return;
        }
        if (field == QLatin1String("business im id") || field == QLatin1String("home user id")
            || field == QLatin1String("other user id") || field == QLatin1String("user id value")) {
            // The user names go under the same family as their service, which is how imProperty
            // joins the two cells into one account. "user id value" begins with neither business
            // nor home and lands in "other".
            imProperty(field.startsWith(QLatin1String("business")) ? QStringLiteral("business")
                       : field.startsWith(QLatin1String("home"))   ? QStringLiteral("home")
                                                                   : QStringLiteral("other"),
                       QStringLiteral("username"), value);
            return;
        }
        // Addresses: "<family> address <part>" and "<family> state".
        const QString family = field.section(QLatin1Char(' '), 0, 0);
        // The ending of the field decides which part of the address it is. The keys are those that
        // take sorts and valueOf and writeGoogle read, so a new part has to be added in all of
        // these places.
        QString key;
        if (field.endsWith(QLatin1String(" state")))
            key = QStringLiteral("State");
        else if (field.endsWith(QLatin1String("Street")))
            key = QStringLiteral("Street");
        else if (field.endsWith(QLatin1String("postal code")))
            key = QStringLiteral("ZIP");
        else if (field.endsWith(QLatin1String("country code")))
            key = QStringLiteral("CountryCode");
        else if (field.endsWith(QLatin1String("city")))
            key = QStringLiteral("City");
        else if (field.endsWith(QLatin1String("country")))
            key = QStringLiteral("Country");
        // A field that no branch knows is ignored without an error.
        if (key.isEmpty())
            return;
        // The pointer leads into the contact's property list and holds until the next append
        // there, so it is used at once and not kept.
        PimStore::Property* p = address(family, key);
        p->fields.append({key, value});
    }

    // Ends the row: puts the parts of each address into a fixed order and returns a copy of the
    // contact. A builder serves one row, since nothing here resets it.
    PimStore::Contact take()
    {
        // Address fields in the order the device keeps them.
        static const QStringList order = {QStringLiteral("Street"),  QStringLiteral("City"),
                                          QStringLiteral("State"),   QStringLiteral("ZIP"),
                                          QStringLiteral("Country"), QStringLiteral("CountryCode")};
        for (PimStore::Property& p : m_contact.properties) {
            if (p.type != ContactPropertyAddress && p.type != ContactPropertyIm)
                continue;
            // CSV columns may come in any order, so a file with the city before the street is put
            // right here. The keys set by this class are all in the list; the position in it is
            // the sort rank, Street 0 to CountryCode 5.
            if (p.type == ContactPropertyAddress)
                std::stable_sort(p.fields.begin(), p.fields.end(),
                                 [](const PimStore::Field& a, const PimStore::Field& b) {
                                     return order.indexOf(a.key) < order.indexOf(b.key);
                                 });
        }
        return m_contact;
    }

private:
    // Adds one property for each part of the cell. "555 0100 ::: 555 0101" gives two phones with
    // the same label, and a cell without the separator gives one.
    void addValues(int type, const QString& lbl, const QString& value)
    {
        // Google keeps several values of one type in one cell.
        for (const QString& v : value.split(QStringLiteral(" ::: "), Qt::SkipEmptyParts))
            m_contact.properties.append({type, lbl, v.trimmed(), {}});
    }
    // Finds the address that a part belongs to, or starts one. A family keeps filling its latest
    // address until a part comes that it already has: Street, City, Street makes two addresses,
    // the second beginning with the second street.
    PimStore::Property* address(const QString& family, const QString& key)
    {
        auto at = m_addressAt.constFind(family);
        if (at != m_addressAt.constEnd()) {
            // The map holds positions and not pointers, because appending to the list may move its
            // elements. Properties are added at the end and never removed while the row is built,
            // so a position stays right.
            PimStore::Property& p = m_contact.properties[*at];
            const bool taken = std::any_of(p.fields.cbegin(), p.fields.cend(),
                                           [&](const PimStore::Field& f) { return f.key == key; });
            if (!taken)
                return &p;
        }
        QString lbl = familyLabel(family);
        // The type word of a Google group names the address. It is read without being taken, as
        // the five parts of the group come in separate cells and the label is needed by whichever
        // non-empty part comes first. Home and business columns have their label fixed by the
        // family.
        if (family == QLatin1String("other") && m_pendingType.contains(QStringLiteral("address")))
            lbl = labelOfTypeWord(m_pendingType.value(QStringLiteral("address")), ContactPropertyAddress);
        // The size before the append is the position that the new address will have. The entry
        // replaces the one for an older address of this family, which is complete from here on.
        m_addressAt.insert(family, int(m_contact.properties.size()));
        m_contact.properties.append({ContactPropertyAddress, lbl, QString(), {}});
        return &m_contact.properties.last();
    }
    // Pairs a service with a user name within one family. The two cells may come in either order;
    // a key that the current account already has starts the next one, as happens with the second
    // IM group of a Google row.
    void imProperty(const QString& family, const QString& key, const QString& value)
    {
        auto at = m_imAt.constFind(family);
        if (at != m_imAt.constEnd()) {
            PimStore::Property& p = m_contact.properties[*at];
            const bool taken = std::any_of(p.fields.cbegin(), p.fields.cend(),
                                           [&](const PimStore::Field& f) { return f.key == key; });
            if (!taken) {
                p.fields.append({key, value});
                // Keeps the service in front of the user name. An account holds each of the two
                // keys at most once, so when the service arrives second there are exactly two
                // fields and swapping the first and last puts them in order.
                if (key == QLatin1String("service"))
                    std::swap(p.fields.first(), p.fields.last());
                return;
            }
        }
        // The first cell of an account creates it, whichever of the two it is. An account with
        // just a user name is kept and has no service field.
        m_imAt.insert(family, int(m_contact.properties.size()));
        m_contact.properties.append({ContactPropertyIm, familyLabel(family), QString(), {{key, value}}});
    }

    PimStore::Contact m_contact;
    // Type words waiting for their value cell, under "phone", "email", "url", "date" or "address".
    QHash<QString, QString> m_pendingType;
    // Position in m_contact.properties of the address being filled, by family.
    QHash<QString, int> m_addressAt;
    // Position in m_contact.properties of the IM account being filled, by family.
    QHash<QString, int> m_imAt;
};

// Reads one part of an address or IM account. A missing part gives an empty string, which becomes
// an empty cell, so callers need no test of their own.
QString fieldValue(const PimStore::Property& p, const char* key)
{
    for (const PimStore::Field& f : p.fields) {
        if (f.key == QLatin1String(key))
            return f.value;
    }
    return QString();
}

// The value a fixed column of a device field shows for a contact.
QString valueOf(const PimStore::Contact& c, const QString& field)
{
    // The counterpart of the table in RowBuilder::set, with the same twelve fields. A field added
    // to one of them and not the other would be read and not written, or the reverse.
    const QHash<QString, QString> names = {{QStringLiteral("first name"), c.firstName},
                                           {QStringLiteral("first name yomi"), c.firstPhonetic},
                                           {QStringLiteral("middle name"), c.middleName},
                                           {QStringLiteral("last name"), c.lastName},
                                           {QStringLiteral("last name yomi"), c.lastPhonetic},
                                           {QStringLiteral("nick name"), c.nickname},
                                           {QStringLiteral("title"), c.prefix},
                                           {QStringLiteral("name suffix"), c.suffix},
                                           {QStringLiteral("notes"), c.notes},
                                           {QStringLiteral("company name"), c.organization},
                                           {QStringLiteral("department"), c.department},
                                           {QStringLiteral("job title"), c.jobTitle}};
    // Tests for the name and not for an empty value, so an empty name ends here as an empty cell
    // instead of falling through to the address code.
    if (names.contains(field))
        return names.value(field);
    if (field == QLatin1String("birthday"))
        return dateText(c.birthday, false);
    // A fixed column has room for one value, so the first property with a fitting label is shown.
    // With two Home phones, the first in the contact's order is written.
    auto firstOf = [&](int type, const QStringList& labels) {
        for (const PimStore::Property& p : c.properties) {
            if (p.type == type && labels.contains(p.label))
                return p.value;
        }
        return QString();
    };
    // The phone labels that have fields of their own. "other phone" skips them so that a number
    // does not stand in two columns.
    static const QStringList named = {label("_$!<Mobile>!$_"),   label("iPhone"),          label("_$!<Home>!$_"),
                                      label("_$!<Work>!$_"),     label("_$!<HomeFAX>!$_"), label("_$!<WorkFAX>!$_"),
                                      label("_$!<OtherFAX>!$_"), label("_$!<Pager>!$_")};
    // The opposite of firstOf: the first property whose label is not in the list. This is what
    // gives custom labels a place in the fixed sets.
    auto otherOf = [&](int type, const QStringList& skip) {
        for (const PimStore::Property& p : c.properties) {
            if (p.type == type && !skip.contains(p.label))
                return p.value;
        }
        return QString();
    };
    // Both labels share the mobile column. Which number wins depends on the order of the
    // properties, not on the order of the labels here.
    if (field == QLatin1String("mobile phone"))
        return firstOf(ContactPropertyPhone, {label("_$!<Mobile>!$_"), label("iPhone")});
    if (field == QLatin1String("home phone"))
        return firstOf(ContactPropertyPhone, {label("_$!<Home>!$_")});
    if (field == QLatin1String("business phone"))
        return firstOf(ContactPropertyPhone, {label("_$!<Work>!$_")});
    // Takes labels such as Main or a custom "Cabin" as well as Other. The fixed sets have no type
    // column, so the label itself is not written and such a number comes back as Other.
    if (field == QLatin1String("other phone"))
        return otherOf(ContactPropertyPhone, named);
    if (field == QLatin1String("pager"))
        return firstOf(ContactPropertyPhone, {label("_$!<Pager>!$_")});
    if (field == QLatin1String("business fax"))
        return firstOf(ContactPropertyPhone, {label("_$!<WorkFAX>!$_")});
    if (field == QLatin1String("home fax"))
        return firstOf(ContactPropertyPhone, {label("_$!<HomeFAX>!$_")});
    if (field == QLatin1String("other fax"))
        return firstOf(ContactPropertyPhone, {label("_$!<OtherFAX>!$_")});
    if (field == QLatin1String("home email"))
        return firstOf(ContactPropertyEmail, {label("_$!<Home>!$_")});
    if (field == QLatin1String("business email"))
        return firstOf(ContactPropertyEmail, {label("_$!<Work>!$_")});
    if (field == QLatin1String("other email"))
        return otherOf(ContactPropertyEmail, {label("_$!<Home>!$_"), label("_$!<Work>!$_")});
    // Any URL not labelled Work counts as personal, the HomePage label included. Together with the
    // business column this leaves no label without a place.
    if (field == QLatin1String("home url"))
        return otherOf(ContactPropertyUrl, {label("_$!<Work>!$_")});
    if (field == QLatin1String("business url"))
        return firstOf(ContactPropertyUrl, {label("_$!<Work>!$_")});
    if (field == QLatin1String("Anniversary")) {
        const QString d = firstOf(ContactPropertyDate, {label("_$!<Anniversary>!$_")});
        return dateText(d, false);
    }
    const QString family = field.section(QLatin1Char(' '), 0, 0);
    const QString lbl = familyLabel(family);
    // Splits the field name into family and part just as RowBuilder::set does, and needs the same
    // endings. "home state" gives the family "home" and the key "State".
    const char* key = field.endsWith(QLatin1String(" state"))         ? "State"
                      : field.endsWith(QLatin1String("Street"))       ? "Street"
                      : field.endsWith(QLatin1String("postal code"))  ? "ZIP"
                      : field.endsWith(QLatin1String("country code")) ? "CountryCode"
                      : field.endsWith(QLatin1String("city"))         ? "City"
                      : field.endsWith(QLatin1String("country"))      ? "Country"
                                                                      : nullptr;
    // Fields that no fixed column uses, such as the type and IM fields, end here with an empty
    // cell.
    if (!key)
        return QString();
    for (const PimStore::Property& p : c.properties) {
        if (p.type != ContactPropertyAddress)
            continue;
        // "other" takes the first address that is neither Home nor Work, so one labelled "Cabin"
        // goes to the Other columns. For home and business the label has to match exactly.
        const bool mine = family == QLatin1String("other")
                                  ? p.label != label("_$!<Home>!$_") && p.label != label("_$!<Work>!$_")
                                  : p.label == lbl;
        // Stops at the first matching address even when the asked part is missing in it. This
        // keeps the columns of one family from mixing the street of one address with the city of
        // another.
        if (mine)
            return fieldValue(p, key);
    }
    return QString();
}

// Joins the fields into one record that parse can split again. Quotes are added where the text
// would otherwise change the structure, so plain values stay plain.
QByteArray csvLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields) {
        // A comma, a quote or a line break would end or alter the field when it is read. Spaces at
        // either end are quoted as well, because some readers trim unquoted fields.
        if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) || f.contains(QLatin1Char('\n'))
            || f.contains(QLatin1Char('\r')) || f.startsWith(QLatin1Char(' ')) || f.endsWith(QLatin1Char(' '))) {
            QString q = f;
            // Doubles the inner quotes before the outer ones are added; the other order would
            // double those too. The text 5" pipe becomes "5"" pipe".
            q.replace(QLatin1Char('"'), QLatin1String("\"\""));
            out.append(QLatin1Char('"') + q + QLatin1Char('"'));
        } else {
            out.append(f);
        }
    }
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

// Writes Google's layout, where phones, addresses and the like are numbered groups with a type
// column. All properties of these kinds are written, unlike in the fixed sets. It goes through the
// contacts twice: first to find how many groups the header needs, then to write the rows.
QByteArray writeGoogle(const QList<PimStore::Contact>& contacts)
{
    // Each kind has at least one group, so its columns are in the header even if no contact uses
    // them.
    int mails = 1, phones = 1, addresses = 1, urls = 1, ims = 1, events = 1;
    for (const PimStore::Contact& c : contacts) {
        int m = 0, p = 0, a = 0, u = 0, i = 0, e = 0;
        for (const PimStore::Property& prop : c.properties) {
            // Adds 1 when the comparison holds and 0 otherwise, so each property counts towards
            // one kind at most.
            m += prop.type == ContactPropertyEmail;
            p += prop.type == ContactPropertyPhone;
            a += prop.type == ContactPropertyAddress;
            u += prop.type == ContactPropertyUrl;
            i += prop.type == ContactPropertyIm;
            e += prop.type == ContactPropertyDate;
        }
        // Keeps the largest count of any single contact, not the sum. Contacts with 1 and 3 phones
        // give three phone groups, that is six columns.
        mails = qMax(mails, m);
        phones = qMax(phones, p);
        addresses = qMax(addresses, a);
        urls = qMax(urls, u);
        ims = qMax(ims, i);
        events = qMax(events, e);
    }
    QStringList header = {QStringLiteral("Name"),
                          QStringLiteral("Given Name"),
                          QStringLiteral("Additional Name"),
                          QStringLiteral("Family Name"),
                          QStringLiteral("Given Name Yomi"),
                          QStringLiteral("Family Name Yomi"),
                          QStringLiteral("Name Prefix"),
                          QStringLiteral("Name Suffix"),
                          QStringLiteral("Nickname"),
                          QStringLiteral("Birthday"),
                          QStringLiteral("Notes"),
                          QStringLiteral("Organization 1 - Name"),
                          QStringLiteral("Organization 1 - Title"),
                          QStringLiteral("Organization 1 - Department")};
    // Appends the columns group by group: two e-mail groups give "E-mail 1 - Type", "E-mail 1 -
    // Value", "E-mail 2 - Type", "E-mail 2 - Value".
    auto group = [&](const char* name, int count, const QStringList& parts) {
        for (int n = 1; n <= count; ++n)
            for (const QString& part : parts)
                header.append(QStringLiteral("%1 %2 - %3").arg(QLatin1String(name)).arg(n).arg(part));
    };
    // The order of these calls, and of the parts inside each, has to be the order of the fill
    // calls below. Nothing else connects a cell with its header, so a change on one side alone
    // would shift values into wrong columns.
    group("E-mail", mails, {QStringLiteral("Type"), QStringLiteral("Value")});
    group("Phone", phones, {QStringLiteral("Type"), QStringLiteral("Value")});
    group("Address", addresses,
          {QStringLiteral("Type"), QStringLiteral("Street"), QStringLiteral("City"), QStringLiteral("Region"),
           QStringLiteral("Postal Code"), QStringLiteral("Country")});
    group("Website", urls, {QStringLiteral("Type"), QStringLiteral("Value")});
    group("IM", ims, {QStringLiteral("Type"), QStringLiteral("Service"), QStringLiteral("Value")});
    group("Event", events, {QStringLiteral("Type"), QStringLiteral("Value")});
    // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. parse cuts it off again.
    QByteArray out = "\xEF\xBB\xBF" + csvLine(header);
    for (const PimStore::Contact& c : contacts) {
        QStringList shown;
        // Builds the "Name" column from the parts that are present, with one space between them,
        // so a missing middle name leaves no double space. No table knows the word "Name", so
        // propose leaves this column unmatched and the name is read from its parts.
        for (const QString& part : {c.prefix, c.firstName, c.middleName, c.lastName, c.suffix}) {
            if (!part.isEmpty())
                shown.append(part);
        }
        QStringList row = {shown.join(QLatin1Char(' ')),
                           c.firstName,
                           c.middleName,
                           c.lastName,
                           c.firstPhonetic,
                           c.lastPhonetic,
                           c.prefix,
                           c.suffix,
                           c.nickname,
                           dateText(c.birthday, true),
                           c.notes,
                           c.organization,
                           c.jobTitle,
                           c.department};
        // Writes the properties of one type and pads to the group count of the header. The width
        // has to equal both the number of cells that the function returns and the number of parts
        // given to group.
        auto fill = [&](int type, int count, int width, auto cells) {
            int n = 0;
            for (const PimStore::Property& p : c.properties) {
                if (p.type == type) {
                    row.append(cells(p));
                    ++n;
                }
            }
            // With three phone groups and one phone in this contact, two rounds of two empty cells
            // follow. Without them the next kind would move to the left, and parse would refuse
            // the row for its field count.
            for (; n < count; ++n)
                for (int i = 0; i < width; ++i)
                    row.append(QString());
        };
        fill(ContactPropertyEmail, mails, 2, [](const PimStore::Property& p) {
            return QStringList{typeWordOfLabel(p.label), p.value};
        });
        fill(ContactPropertyPhone, phones, 2, [](const PimStore::Property& p) {
            return QStringList{typeWordOfLabel(p.label), p.value};
        });
        // Six cells in the order of the header: "Region" holds the State part and "Postal Code"
        // the ZIP part. The country code has no column in this layout.
        fill(ContactPropertyAddress, addresses, 6, [](const PimStore::Property& p) {
            return QStringList{typeWordOfLabel(p.label), fieldValue(p, "Street"), fieldValue(p, "City"),
                               fieldValue(p, "State"),   fieldValue(p, "ZIP"),    fieldValue(p, "Country")};
        });
        fill(ContactPropertyUrl, urls, 2, [](const PimStore::Property& p) {
            return QStringList{typeWordOfLabel(p.label), p.value};
        });
        // The type column shows the label of the account; service and user name are looked up by
        // key, so their order inside the property does not matter here.
        fill(ContactPropertyIm, ims, 3, [](const PimStore::Property& p) {
            return QStringList{typeWordOfLabel(p.label), fieldValue(p, "service"), fieldValue(p, "username")};
        });
        fill(ContactPropertyDate, events, 2, [](const PimStore::Property& p) {
            return QStringList{typeWordOfLabel(p.label), dateText(p.value, true)};
        });
        out += csvLine(row);
    }
    return out;
}

} // namespace

// Turns a name from outside into the table's own pointer, or null when it is unknown. The result
// points to static text, so it stays valid and is not freed.
const char* deviceField(const QByteArray& name)
{
    for (const char* const* f = deviceContactFieldNames; *f; ++f) {
        if (name == *f)
            return *f;
    }
    return nullptr;
}

// Splits a CSV file into its header and its rows, each row as wide as the header. On failure it
// returns false with the reason in error; rows is then empty, as it is set at the very end.
bool parse(const QByteArray& input, QStringList* header, QList<QStringList>* rows, QString* error)
{
    header->clear();
    rows->clear();
    QString text;
    // The byte order mark tells UTF-16 from UTF-8 and gives the byte order: FF FE is
    // little-endian, FE FF big-endian. UTF-16 without a mark is not looked for and is treated as
    // UTF-8.
    if (input.startsWith("\xFF\xFE") || input.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(input.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder.decode(input.mid(2));
        if (decoder.hasError()) {
            *error = QStringLiteral("the CSV file is not valid UTF-16");
            return false;
        }
    } else {
        QStringDecoder decoder(QStringConverter::Utf8);
        // The mark is cut off so that it cannot become part of the first header word, which is
        // later compared with column names. Text in an older 8-bit encoding usually fails the
        // check below, so wrong letters do not reach the contacts.
        text = decoder.decode(input.startsWith("\xEF\xBB\xBF") ? input.mid(3) : input);
        if (decoder.hasError()) {
            *error = QStringLiteral("the CSV file is not UTF-8 text (save it as UTF-8 and import it again)");
            return false;
        }
    }
    // The separator: a comma, else a semicolon or a tab in the header line.
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    // Stays a comma when the header has none of the three, as in a file with a single column.
    QChar sep = QLatin1Char(',');
    if (!firstLine.contains(QLatin1Char(','))) {
        if (firstLine.contains(QLatin1Char(';')))
            sep = QLatin1Char(';');
        else if (firstLine.contains(QLatin1Char('\t')))
            sep = QLatin1Char('\t');
    }
    QList<QStringList> records;
    QStringList record;
    QString field;
    // quoted means inside a quoted field, where separators and line breaks are plain text.
    // fieldStarted means the field already has a character or an opening quote. lineHasText tells
    // a blank line from one with empty fields, such as a lone separator.
    bool quoted = false, fieldStarted = false, lineHasText = false;
    int line = 1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row inside a quoted field stand for one, and the second is
                // skipped. A single quote closes the field: "a""b" is read as a"b.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field.append(c);
            }
            continue;
        }
        // A quote opens a quoted field only at the very start of the field. Later it is an
        // ordinary character, so 5" pipe without outer quotes is kept as it is. An empty quoted
        // field marks the line as having text, so it counts as a record.
        if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = lineHasText = true;
        } else if (c == sep) {
            record.append(field);
            field.clear();
            fieldStarted = false;
            // A separator alone makes the line count: "," is a record of two empty fields.
            lineHasText = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // Accepts the three kinds of line end. The pair of carriage return and line feed is
            // taken as one, while either character alone ends the record too.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            // Blank lines are skipped instead of becoming rows with one empty field, which would
            // fail the width check below.
            if (lineHasText || !field.isEmpty()) {
                record.append(field);
                records.append(record);
            }
            record.clear();
            field.clear();
            fieldStarted = lineHasText = false;
            ++line;
        } else {
            field.append(c);
            fieldStarted = lineHasText = true;
        }
    }
    // A missing closing quote would swallow the rest of the file into one field, so this is an
    // error and not a last record.
    if (quoted) {
        *error = QStringLiteral("the CSV file ends inside a quoted field");
        return false;
    }
    // The last line needs no line end. When the text does end with one, the record was stored in
    // the loop and both conditions are false here.
    if (lineHasText || !field.isEmpty()) {
        record.append(field);
        records.append(record);
    }
    if (records.isEmpty() || records.first().isEmpty()) {
        *error = QStringLiteral("the CSV file has no header");
        return false;
    }
    *header = records.takeFirst();
    for (int r = 0; r < records.size(); ++r) {
        // One uneven row fails the whole file, since values after a missing separator would land
        // in wrong fields. The row number counts records after the header and leaves out blank
        // lines.
        if (records[r].size() != header->size()) {
            *error = QStringLiteral("row %1 of the CSV file has %2 fields where its header has %3")
                             .arg(r + 1)
                             .arg(records[r].size())
                             .arg(header->size());
            return false;
        }
    }
    *rows = records;
    return true;
}

// Suggests a device field for each header word. The result has one entry per column in the same
// order, null where nothing fits, and its pointers lead into deviceContactFieldNames. Several
// columns may get the same field, as the numbered phone groups of a Google file do.
QList<const char*> propose(const QStringList& header)
{
    // The flavour whose columns the header shares most decides words that flavours read
    // differently ("Title" is the name prefix for Outlook, the job title for Yahoo).
    const Column* best = nullptr;
    int bestHits = 0;
    for (int flavour = 0; flavour < 4; ++flavour) {
        const Column* cols = flavourColumns(flavour);
        int hits = 0;
        for (const QString& h : header) {
            for (const Column* c = cols; c->name; ++c) {
                // Both sides go through normalized, so upper and lower case, spaces, punctuation
                // and group numbers do not matter.
                if (normalized(QLatin1String(c->name)) == normalized(h)) {
                    ++hits;
                    // Counts a header word once for each flavour, so the score is the number of
                    // known columns.
                    break;
                }
            }
        }
        // On a tie the flavour tried first stays. With no hit at all, best remains null and the
        // general order below decides.
        if (hits > bestHits) {
            bestHits = hits;
            best = cols;
        }
    }
    QList<const char*> out;
    for (const QString& h : header) {
        const QString key = normalized(h);
        const char* field = nullptr;
        // The closest flavour is asked first, then the others, and the synonyms last. For First,
        // Last, Title, Company the Yahoo set scores 4 and Outlook 2, so "Title" becomes the job
        // title; in the fixed order Outlook would answer first and make it the name prefix.
        for (const Column* table : {best, kOutlook, kGoogle, kHotmail, kYahoo, kSynonyms}) {
            // The test of c skips the null table that best is when no flavour matched.
            for (const Column* c = table; c && c->name && !field; ++c) {
                if (normalized(QLatin1String(c->name)) == key)
                    field = deviceField(c->field);
            }
            if (field)
                break;
        }
        // Appended even when null, so that the positions stay in step with the header.
        out.append(field);
    }
    return out;
}

// Reads contacts from CSV data with the column matches the caller gives. The list is emptied first
// and filled after all checks have passed, so a failed call leaves it empty and the reason in
// error.
bool read(const QByteArray& data, const CsvFieldMatch* mapping, QList<PimStore::Contact>* out, QString* error)
{
    out->clear();
    QStringList header;
    QList<QStringList> rows;
    if (!parse(data, &header, &rows, error))
        return false;
    // Each mapped column, found by its name (the first of that name not yet taken).
    QList<QPair<int, QString>> columns;
    QList<bool> taken(header.size(), false);
    for (const CsvFieldMatch* m = mapping; m; m = m->next) {
        // Entries with one side unset are skipped, as are those whose field name or column is not
        // found; they are not errors as long as at least one match remains.
        if (!m->csvColumn || !m->deviceField)
            continue;
        const QString name = QString::fromUtf8(m->csvColumn);
        const char* field = deviceField(QByteArray(m->deviceField));
        if (!field)
            continue;
        for (int i = 0; i < header.size(); ++i) {
            // Compares the exact header text, not the normalized one. Marking columns as taken
            // lets repeated names work: two matches for "Phone" get the first and the second
            // column of that name.
            if (!taken[i] && header[i] == name) {
                taken[i] = true;
                columns.append({i, QString::fromLatin1(field)});
                break;
            }
        }
    }
    // The matches may be listed in any order, but RowBuilder needs the type cell before its value
    // and the parts of an address group together. Sorting by position restores the order of the
    // file; positions are unique because each column is taken once.
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (columns.isEmpty()) {
        *error = QStringLiteral("no column of the CSV file is matched to a contact field");
        return false;
    }
    for (const QStringList& row : std::as_const(rows)) {
        RowBuilder builder;
        for (const auto& col : std::as_const(columns))
            builder.set(col.second, row.value(col.first));
        PimStore::Contact c = builder.take();
        // Drops rows that give no name, nickname, company or property. A note or a birthday alone
        // does not keep a row.
        const bool empty = c.firstName.isEmpty() && c.lastName.isEmpty() && c.middleName.isEmpty()
                           && c.organization.isEmpty() && c.nickname.isEmpty() && c.properties.isEmpty();
        if (!empty)
            out->append(c);
    }
    return true;
}

// Writes the contacts in the layout of the given flavour, as UTF-8 with a byte order mark and a
// header line. An empty list gives the header alone.
QByteArray write(int flavour, const QList<PimStore::Contact>& contacts)
{
    // Google's columns depend on the contacts, so they cannot come from a fixed table; the "#"
    // patterns of kGoogle would otherwise appear in the header.
    if (flavour == 1)
        return writeGoogle(contacts);
    const Column* cols = flavourColumns(flavour);
    QStringList header;
    for (const Column* c = cols; c->name; ++c)
        header.append(QLatin1String(c->name));
    QByteArray out = "\xEF\xBB\xBF" + csvLine(header);
    for (const PimStore::Contact& contact : contacts) {
        QStringList row;
        // Walks the same table as the header loop, so cells and header stay aligned and a new
        // column needs just one table entry, provided valueOf knows its field.
        for (const Column* c = cols; c->name; ++c)
            row.append(valueOf(contact, QLatin1String(c->field)));
        out += csvLine(row);
    }
    return out;
}

} // namespace CsvContacts
