/*
 * Turns vCard text into contacts and writes a contact back as a vCard 3.0 card. On reading, bytes
 * are joined into logical lines, each line is split into name, parameters and raw value, the value
 * is decoded, and the result is gathered in a card's state until END:VCARD finishes it. On
 * writing, each property becomes one content line that is folded by its byte length. Both
 * directions share the device's raw labels: one table gives the TYPE words to write, and a chain
 * of tests leads from TYPE words back to a label. Where no TYPE words fit a label, the label
 * travels in a second line tied to the property by a group name.
 */
#include "VCardCodec.h"

#include "PimTree.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <transfer/PimRecords.h>

namespace VCardCodec {

namespace {

// One logical line, split but not yet decoded. The value stays in bytes because its encoding and
// character set are known only once the parameters are parsed.
struct Line
{
    // Lower case, so that "item1" and "ITEM1" meet as one group; empty when the name has no dot.
    QString group;
    QString name;                        // upper case
    QMultiHash<QString, QString> params; // upper-case keys; TYPE values lower case
    QByteArray rawValue;
};

// Searches the whole head, so it finds both "ENCODING=QUOTED-PRINTABLE" and the bare word of
// version 2.1 before any parameter is parsed.
bool isQuotedPrintable(const QByteArray& head) { return head.toUpper().contains("QUOTED-PRINTABLE"); }

// Splits at the first separator outside double quotes.
int unquotedIndex(const QByteArray& s, char separator)
{
    // In X;LABEL="a:b":c the colon inside the quotes is passed over and the index of the one
    // before c is returned.
    bool quoted = false;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == separator && !quoted)
            return i;
    }
    // Also the result when a quote is opened and not closed before the separator.
    return -1;
}

// The quotes stay in the pieces; parseLine strips them from parameter values. There is one piece
// more than there are separators, so the list holds at least one entry even for empty input.
QList<QByteArray> splitUnquoted(const QByteArray& s, char separator)
{
    QList<QByteArray> out;
    bool quoted = false;
    int start = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == separator && !quoted) {
            out.append(s.mid(start, i - start));
            start = i + 1;
        }
    }
    out.append(s.mid(start));
    return out;
}

// Physical lines joined into logical ones: a line that starts with a blank or a tab
// continues the one before; a quoted-printable value ending in "=" goes on in the next.
QList<QByteArray> logicalLines(const QByteArray& data)
{
    QList<QByteArray> physical;
    int start = 0;
    // Runs one step past the last byte so that a final line without a line break is still taken.
    for (int i = 0; i <= data.size(); ++i) {
        if (i == data.size() || data[i] == '\n' || data[i] == '\r') {
            physical.append(data.mid(start, i - start));
            // CR LF counts as one break; otherwise an empty line would come between any two lines
            // and cut folded values apart.
            if (i + 1 < data.size() && data[i] == '\r' && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    QList<QByteArray> out;
    bool qpOpen = false;
    for (const QByteArray& line : std::as_const(physical)) {
        // Tested before the folding rule: after a soft break a leading blank belongs to the value,
        // so the next line is appended whole.
        if (qpOpen && !out.isEmpty()) {
            out.last().chop(1); // the soft line break
            out.last().append(line);
        } else if (!out.isEmpty() && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            // Just one blank is dropped, the one that folding put in: "AB" followed by "  C" gives
            // "AB C".
            out.last().append(line.mid(1));
        } else {
            out.append(line);
        }
        const QByteArray& last = out.last();
        const int colon = unquotedIndex(last, ':');
        // Worked out again on the joined line, whose head is still that of the first part, so a
        // value may run over three lines or more. The encoding is checked too, because base64 data
        // may also end in "=" without going on.
        qpOpen = colon > 0 && isQuotedPrintable(last.left(colon)) && last.endsWith('=');
    }
    return out;
}

// Returns false when no colon stands outside quotes or nothing stands before it. Parameters are
// added to those already in out, so pass in a fresh Line.
bool parseLine(const QByteArray& text, Line* out)
{
    const int colon = unquotedIndex(text, ':');
    if (colon <= 0)
        return false;
    const QList<QByteArray> head = splitUnquoted(text.left(colon), ';');
    QByteArray name = head.first().trimmed();
    // "item1.TEL" gives the group "item1" and the name "TEL".
    const int dot = name.lastIndexOf('.');
    if (dot >= 0) {
        out->group = QString::fromLatin1(name.left(dot)).toLower();
        name = name.mid(dot + 1);
    }
    out->name = QString::fromLatin1(name).toUpper();
    for (int i = 1; i < head.size(); ++i) {
        const QByteArray p = head[i].trimmed();
        if (p.isEmpty())
            continue;
        // Version 2.1 writes TEL;HOME;VOICE where 3.0 writes TEL;TYPE=HOME,VOICE; both end up as
        // the TYPE values "home" and "voice".
        const int eq = p.indexOf('=');
        QString key = eq < 0 ? QStringLiteral("TYPE") : QString::fromLatin1(p.left(eq)).trimmed().toUpper();
        QString value = QString::fromUtf8(eq < 0 ? p : p.mid(eq + 1)).trimmed();
        // A bare word of version 2.1 is a type, unless it names an encoding or charset.
        if (eq < 0) {
            const QString upper = value.toUpper();
            if (upper == QLatin1String("QUOTED-PRINTABLE") || upper == QLatin1String("BASE64")
                || upper == QLatin1String("8BIT") || upper == QLatin1String("7BIT"))
                key = QStringLiteral("ENCODING");
        }
        // The quotes only shield separators and are no part of the value: X-SERVICE-TYPE="My Chat"
        // is stored as My Chat.
        if (value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')) && value.size() >= 2)
            value = value.mid(1, value.size() - 2);
        // Stored one word at a time in lower case, since labelFromTypes compares whole lower-case
        // words.
        if (key == QLatin1String("TYPE")) {
            for (const QString& t : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                out->params.insert(key, t.trimmed().toLower());
        } else {
            out->params.insert(key, value);
        }
    }
    // Later colons stay in the value: "IMPP:skype:ann" leaves "skype:ann".
    out->rawValue = text.mid(colon + 1);
    return true;
}

// Yields bytes and not characters, as one character may span several escapes: "=C3=A9" becomes two
// bytes that form one UTF-8 character. The character set therefore has to be applied afterwards,
// by decodeText.
QByteArray decodeQuotedPrintable(const QByteArray& in)
{
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        // Needs two more bytes after the "="; one too near the end is copied as it stands.
        if (in[i] == '=' && i + 2 < in.size()) {
            const QByteArray hex = in.mid(i + 1, 2);
            bool ok = false;
            const int v = hex.toInt(&ok, 16);
            if (ok && hex.size() == 2) {
                out.append(char(v));
                // Passes the two digits; the loop's own step passes the "=".
                i += 2;
                continue;
            }
        }
        out.append(in[i]);
    }
    return out;
}

bool decodeText(const QByteArray& bytes, const QString& charset, QString* out, QString* error)
{
    const QString cs = charset.isEmpty() ? QStringLiteral("UTF-8") : charset;
    auto encoding = QStringConverter::encodingForName(cs.toLatin1().constData());
    if (!encoding) {
        *error = QStringLiteral("the character set %1 is not known").arg(cs);
        return false;
    }
    // decode() converts only when its result is assigned to the string, so hasError() has to be
    // asked after that assignment.
    QStringDecoder decoder(*encoding);
    *out = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("text that is not %1").arg(cs);
        return false;
    }
    return true;
}

// Components of a structured value (N, ADR, ORG), unescaped.
QStringList components(const QString& value)
{
    QStringList out;
    QString cur;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // Unescaping and splitting happen in one pass. Unescaping first would turn "\;" into a
        // separator: "A\;B;C" has to give "A;B" and "C". A backslash at the very end is kept as a
        // character.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            cur.append(n == QLatin1Char('n') || n == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : n);
        } else if (c == QLatin1Char(';')) {
            out.append(cur);
            cur.clear();
        } else {
            cur.append(c);
        }
    }
    // The last component has no separator after it, so even an empty value gives one component.
    out.append(cur);
    return out;
}

// Resolves the same escapes as components but leaves a bare semicolon in the text, for properties
// that hold a single value.
QString unescaped(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            out.append(n == QLatin1Char('n') || n == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : n);
        } else {
            out.append(value[i]);
        }
    }
    return out;
}

// The reverse of unescaped, save that carriage returns are dropped: a CR LF in a note is written
// as one "\n" and comes back as a plain line feed.
QString escaped(const QString& value)
{
    QString out;
    for (QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out.append(QLatin1Char('\\')).append(c);
        else if (c == QLatin1Char('\n'))
            out.append(QLatin1String("\\n"));
        else if (c != QLatin1Char('\r'))
            out.append(c);
    }
    return out;
}

// A vCard date ("1985-04-12", "19850412", "--0412", "--04-12", with or without a time).
QString dateValue(const QString& text)
{
    QString s = text.trimmed();
    // Cuts off a time: "1985-04-12T10:00:00" becomes "1985-04-12".
    const int t = s.indexOf(QLatin1Char('T'));
    if (t > 0)
        s = s.left(t);
    // The year stays 1604 when the text gives none. It is a leap year, so "--0229" passes the
    // validity check below; "--0412" becomes 12 April 1604.
    int year = 1604, month = 0, day = 0;
    static const QRegularExpression full(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})$"));
    static const QRegularExpression noYear(QStringLiteral("^--(\\d{2})-?(\\d{2})$"));
    QRegularExpressionMatch m = full.match(s);
    if (m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    } else if ((m = noYear.match(s)).hasMatch()) {
        month = m.captured(1).toInt();
        day = m.captured(2).toInt();
    } else {
        return QString();
    }
    // The patterns check digits only: "19850231" matches, yet is no date and gives a null string,
    // as does text in another form.
    const QDate d(year, month, day);
    return d.isValid() ? pimDateValue(d) : QString();
}

// A date that pimDate returns as invalid becomes an empty string here.
QString vcardDate(const QString& stored)
{
    const QDate d = pimDate(stored);
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Raw label and property type together form the key, since one label has different words for each
// type: Home is "home,voice" for a phone but "internet,home" for an e-mail address.
struct LabelType
{
    const char* raw;
    int type;
    // Kept in lower case like parsed TYPE values; write puts them in upper case.
    const char* types; // TYPE words written, comma-separated
};

// Raw labels of the device and the TYPE words that stand for them, by property type.
const LabelType kLabelTypes[] = {
        {"_$!<Mobile>!$_", ContactPropertyPhone, "cell,voice"},
        {"iPhone", ContactPropertyPhone, "iphone,cell,voice"},
        {"_$!<HomeFAX>!$_", ContactPropertyPhone, "home,fax"},
        {"_$!<WorkFAX>!$_", ContactPropertyPhone, "work,fax"},
        {"_$!<OtherFAX>!$_", ContactPropertyPhone, "fax"},
        {"_$!<Pager>!$_", ContactPropertyPhone, "pager"},
        {"_$!<Main>!$_", ContactPropertyPhone, "main"},
        {"_$!<Home>!$_", ContactPropertyPhone, "home,voice"},
        {"_$!<Work>!$_", ContactPropertyPhone, "work,voice"},
        {"_$!<Other>!$_", ContactPropertyPhone, "other,voice"},
        {"_$!<Home>!$_", ContactPropertyEmail, "internet,home"},
        {"_$!<Work>!$_", ContactPropertyEmail, "internet,work"},
        {"_$!<Other>!$_", ContactPropertyEmail, "internet,other"},
        {"_$!<Home>!$_", ContactPropertyAddress, "home"},
        {"_$!<Work>!$_", ContactPropertyAddress, "work"},
        {"_$!<Other>!$_", ContactPropertyAddress, "other"},
        {"_$!<HomePage>!$_", ContactPropertyUrl, "homepage"},
        {"_$!<Home>!$_", ContactPropertyUrl, "home"},
        {"_$!<Work>!$_", ContactPropertyUrl, "work"},
        {"_$!<Other>!$_", ContactPropertyUrl, "other"},
        {"_$!<Home>!$_", ContactPropertyIm, "home"},
        {"_$!<Work>!$_", ContactPropertyIm, "work"},
        {"_$!<Other>!$_", ContactPropertyIm, "other"},
};

// The raw label that TYPE words of a property stand for.
QString labelFromTypes(int type, const QStringList& types)
{
    auto has = [&](const char* t) { return types.contains(QLatin1String(t)); };
    // The order of the tests decides, the more specific word first: "iphone,cell,voice" has to
    // give iPhone and not Mobile, and "home,fax" HomeFAX and not Home. A new phone label belongs
    // ahead of any word it shares with another.
    if (type == ContactPropertyPhone) {
        if (has("iphone"))
            return QStringLiteral("iPhone");
        if (has("fax"))
            return has("home")   ? QStringLiteral("_$!<HomeFAX>!$_")
                   : has("work") ? QStringLiteral("_$!<WorkFAX>!$_")
                                 : QStringLiteral("_$!<OtherFAX>!$_");
        if (has("pager"))
            return QStringLiteral("_$!<Pager>!$_");
        if (has("cell") || has("mobile"))
            return QStringLiteral("_$!<Mobile>!$_");
        if (has("main"))
            return QStringLiteral("_$!<Main>!$_");
    }
    if (type == ContactPropertyUrl && has("homepage"))
        return QStringLiteral("_$!<HomePage>!$_");
    if (has("home"))
        return QStringLiteral("_$!<Home>!$_");
    if (has("work"))
        return QStringLiteral("_$!<Work>!$_");
    // "pref" says little about the kind of number, so it counts only after the other words have
    // failed: "pref,work" gives Work, "pref" alone Main.
    if (type == ContactPropertyPhone && has("pref"))
        return QStringLiteral("_$!<Main>!$_");
    // Also the label of a property without any TYPE.
    return QStringLiteral("_$!<Other>!$_");
}

// A null result tells write that no TYPE words stand for the label, which then has to go into an
// X-ABLabel line if it isn't empty.
const char* typesForLabel(int type, const QString& label)
{
    for (const LabelType& lt : kLabelTypes) {
        if (lt.type == type && label == QLatin1String(lt.raw))
            return lt.types;
    }
    return nullptr;
}

// Instant-message services of the X- properties of older address books.
const QHash<QString, QString>& imProperties()
{
    // The keys are in upper case because parseLine puts property names in upper case before the
    // lookup.
    static const QHash<QString, QString> map = {
            {QStringLiteral("X-AIM"), QStringLiteral("AIM")},
            {QStringLiteral("X-ICQ"), QStringLiteral("ICQ")},
            {QStringLiteral("X-JABBER"), QStringLiteral("Jabber")},
            {QStringLiteral("X-MSN"), QStringLiteral("MSN")},
            {QStringLiteral("X-YAHOO"), QStringLiteral("Yahoo")},
            {QStringLiteral("X-SKYPE"), QStringLiteral("Skype")},
            {QStringLiteral("X-SKYPE-USERNAME"), QStringLiteral("Skype")},
            {QStringLiteral("X-QQ"), QStringLiteral("QQ")},
            {QStringLiteral("X-GOOGLE-TALK"), QStringLiteral("GoogleTalk")},
            {QStringLiteral("X-GADUGADU"), QStringLiteral("GaduGadu")},
            {QStringLiteral("X-TWITTER"), QStringLiteral("twitter")},
    };
    return map;
}

// What is gathered between BEGIN and END of one card. Labels and the formatted name are held apart
// from the contact because they can be settled only when all lines are known.
struct CardState
{
    PimStore::Contact contact;
    QString formattedName;
    // Indexes into contact.properties; they stay right as long as properties are only appended
    // while the card is read.
    QHash<QString, int> groupProperty;  // group -> index of its property
    QHash<QString, QString> groupLabel; // group -> X-ABLabel
};

// Group labels are applied here, as X-ABLabel may stand before or after its property.
// "item1.TEL;TYPE=home:5" with "item1.X-ABLabel:Lake" ends with the label Lake in place of Home. A
// label whose group has no property is ignored.
void finishCard(CardState& s, QList<PimStore::Contact>* out)
{
    for (auto it = s.groupLabel.constBegin(); it != s.groupLabel.constEnd(); ++it) {
        const auto at = s.groupProperty.constFind(it.key());
        if (at != s.groupProperty.constEnd())
            s.contact.properties[*at].label = it.value();
    }
    PimStore::Contact& c = s.contact;
    // The formatted name is a fallback, used only when first, middle and last name and
    // organization are all empty. "Ann Mary Lee" gives the first name "Ann" and the last name
    // "Mary Lee".
    if (c.firstName.isEmpty() && c.lastName.isEmpty() && c.middleName.isEmpty() && c.organization.isEmpty()
        && !s.formattedName.trimmed().isEmpty()) {
        const QStringList parts = s.formattedName.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        c.firstName = parts.first();
        if (parts.size() > 1)
            c.lastName = parts.mid(1).join(QLatin1Char(' '));
    }
    out->append(c);
}

// Puts one decoded line into the card. A repeated single field such as TITLE replaces the earlier
// value, while phones, addresses and the like are appended. Names without a branch are passed
// over. binary matters for PHOTO alone.
bool applyLine(CardState& s, const Line& line, const QString& value, const QByteArray& binary)
{
    PimStore::Contact& c = s.contact;
    const QStringList types = line.params.values(QStringLiteral("TYPE"));
    const QString& n = line.name;
    // The index is noted before appending, when the size equals the position the new property will
    // take.
    auto addProperty = [&](PimStore::Property p) {
        if (!line.group.isEmpty())
            s.groupProperty.insert(line.group, int(c.properties.size()));
        c.properties.append(p);
    };
    if (n == QLatin1String("N")) {
        const QStringList parts = components(value);
        // value(i) returns an empty string past the end, so a short "N:Doe;John" simply leaves the
        // other three parts empty.
        c.lastName = parts.value(0);
        c.firstName = parts.value(1);
        c.middleName = parts.value(2);
        c.prefix = parts.value(3);
        c.suffix = parts.value(4);
        // Makes empty parts null strings, so that isNull() holds for a part that was present but
        // blank as well as for a missing one.
        for (QString* p : {&c.lastName, &c.firstName, &c.middleName, &c.prefix, &c.suffix}) {
            if (p->isEmpty())
                *p = QString();
        }
    } else if (n == QLatin1String("FN")) {
        s.formattedName = unescaped(value);
    } else if (n == QLatin1String("NICKNAME")) {
        c.nickname = unescaped(value);
    } else if (n == QLatin1String("ORG")) {
        const QStringList parts = components(value);
        c.organization = parts.value(0).isEmpty() ? QString() : parts.value(0);
        c.department = parts.value(1).isEmpty() ? QString() : parts.value(1);
    } else if (n == QLatin1String("TITLE")) {
        c.jobTitle = unescaped(value);
    } else if (n == QLatin1String("NOTE")) {
        c.notes = unescaped(value);
    } else if (n == QLatin1String("BDAY")) {
        c.birthday = dateValue(value);
    } else if (n == QLatin1String("X-PHONETIC-FIRST-NAME")) {
        c.firstPhonetic = unescaped(value);
    } else if (n == QLatin1String("X-PHONETIC-LAST-NAME")) {
        c.lastPhonetic = unescaped(value);
    } else if (n == QLatin1String("X-PHONETIC-MIDDLE-NAME")) {
        c.middlePhonetic = unescaped(value);
    } else if (n == QLatin1String("TEL") || n == QLatin1String("EMAIL") || n == QLatin1String("URL")) {
        const int type = n == QLatin1String("TEL")     ? ContactPropertyPhone
                         : n == QLatin1String("EMAIL") ? ContactPropertyEmail
                                                       : ContactPropertyUrl;
        QString v = unescaped(value).trimmed();
        // Some cards write the number as a URI: "tel:+15550100" is stored as "+15550100".
        if (type == ContactPropertyPhone && v.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            v = v.mid(4);
        // Returning before addProperty also leaves the group unrecorded, so finishCard finds
        // nothing to attach its label to.
        if (v.isEmpty())
            return true;
        addProperty({type, labelFromTypes(type, types), v, {}});
    } else if (n == QLatin1String("ADR")) {
        const QStringList parts = components(value);
        PimStore::Property p{ContactPropertyAddress, labelFromTypes(ContactPropertyAddress, types), QString(), {}};
        // The stored address has no place for the first two components, so they become further
        // lines of the street: ";Flat 2;5 High St;Leeds" gives the street "5 High St", a line feed
        // and "Flat 2", with the city "Leeds".
        QString street = parts.value(2);
        if (!parts.value(1).isEmpty())
            street = street.isEmpty() ? parts.value(1) : street + QLatin1Char('\n') + parts.value(1);
        if (!parts.value(0).isEmpty())
            street = street.isEmpty() ? parts.value(0) : street + QLatin1Char('\n') + parts.value(0);
        const QPair<const char*, QString> keyed[] = {{"Street", street},
                                                     {"City", parts.value(3)},
                                                     {"State", parts.value(4)},
                                                     {"ZIP", parts.value(5)},
                                                     {"Country", parts.value(6)}};
        // Blank fields are left out, and an address without any field adds no property.
        for (const auto& k : keyed) {
            if (!k.second.isEmpty())
                p.fields.append({QLatin1String(k.first), k.second});
        }
        if (!p.fields.isEmpty())
            addProperty(p);
    } else if (n == QLatin1String("IMPP") || imProperties().contains(n)) {
        QString user = unescaped(value).trimmed();
        // An explicit X-SERVICE-TYPE takes precedence over the service told by the property name
        // or by the scheme.
        QString service = line.params.value(QStringLiteral("X-SERVICE-TYPE"));
        if (n != QLatin1String("IMPP")) {
            if (service.isEmpty())
                service = imProperties().value(n);
        } else {
            // "skype:ann" gives the user "ann", and the service "skype" if no parameter named one.
            // The scheme is cut off in either case.
            const int colon = user.indexOf(QLatin1Char(':'));
            if (colon > 0) {
                if (service.isEmpty())
                    service = user.left(colon);
                user = user.mid(colon + 1);
            }
        }
        if (user.isEmpty())
            return true;
        addProperty({ContactPropertyIm,
                     labelFromTypes(ContactPropertyIm, types),
                     QString(),
                     {{QStringLiteral("service"), service}, {QStringLiteral("username"), user}}});
    } else if (n == QLatin1String("X-SOCIALPROFILE")) {
        // The X-USER parameter comes first; the value serves only when that is missing or empty.
        QString user = line.params.value(QStringLiteral("X-USER"));
        if (user.isEmpty())
            user = unescaped(value).trimmed();
        const QString service = types.isEmpty() ? QStringLiteral("other") : types.first();
        addProperty({ContactPropertyIm,
                     QStringLiteral("_$!<Other>!$_"),
                     QString(),
                     {{QStringLiteral("service"), service}, {QStringLiteral("username"), user}}});
    } else if (n == QLatin1String("X-ABDATE") || n == QLatin1String("ANNIVERSARY")
               || n == QLatin1String("X-ANNIVERSARY")) {
        // An unreadable date adds no property. The labels set here are defaults, which an
        // X-ABLabel of the same group replaces in finishCard.
        const QString v = dateValue(value);
        if (!v.isEmpty())
            addProperty({ContactPropertyDate,
                         n == QLatin1String("X-ABDATE") ? QStringLiteral("_$!<Other>!$_")
                                                        : QStringLiteral("_$!<Anniversary>!$_"),
                         v,
                         {}});
    } else if (n == QLatin1String("X-ABLABEL")) {
        // Without a group nothing tells which property the label names, so it is dropped.
        if (!line.group.isEmpty())
            s.groupLabel.insert(line.group, unescaped(value));
    } else if (n == QLatin1String("PHOTO")) {
        c.photo = binary;
    }
    return true;
}

} // namespace

// Replaces the content of out. On false, error is set and out is not to be used: cards finished
// before a bad line may still be in it.
bool read(const QByteArray& input, QList<PimStore::Contact>* out, QString* error)
{
    out->clear();
    QByteArray data = input;
    // Left in place, the byte order mark would become part of the first name, which would then not
    // match BEGIN and be refused as lying outside a card.
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.mid(3);
    else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        // A whole file in UTF-16 (some address books write so): read as such.
        QStringDecoder decoder(data.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        // The code below looks for single-byte breaks, colons and semicolons, so UTF-16 is turned
        // into UTF-8 first. The two bytes of the mark are skipped.
        const QString text = decoder.decode(data.mid(2));
        if (decoder.hasError()) {
            *error = QStringLiteral("the vCard file is not valid UTF-16");
            return false;
        }
        data = text.toUtf8();
    }
    const QList<QByteArray> lines = logicalLines(data);
    bool inCard = false;
    int nested = 0;
    CardState state;
    // Counts logical lines, blank ones included; a folded value counts once.
    int lineNumber = 0;
    for (const QByteArray& raw : lines) {
        ++lineNumber;
        const QByteArray text = raw.trimmed().isEmpty() ? QByteArray() : raw;
        if (text.isEmpty())
            continue;
        Line line;
        if (!parseLine(text, &line)) {
            if (!inCard) {
                *error = QStringLiteral("line %1 lies outside a card").arg(lineNumber);
                return false;
            }
            continue; // a broken line inside a card is passed over
        }
        // For comparison only, so that "begin:vcard" with trailing blanks is accepted too; the
        // value itself is decoded further down.
        const QString upperValue = QString::fromLatin1(line.rawValue.trimmed()).toUpper();
        if (line.name == QLatin1String("BEGIN") && upperValue == QLatin1String("VCARD")) {
            // With a card inside a card, depth goes from 0 to 1; the inner END brings it back to 0
            // and only the next END finishes the outer card.
            if (inCard) {
                ++nested; // an embedded card (AGENT) is skipped
                continue;
            }
            inCard = true;
            // Starts afresh so that no field, group or label of the previous card reaches this
            // one.
            state = CardState();
            continue;
        }
        if (!inCard) {
            *error = QStringLiteral("line %1 lies outside a card").arg(lineNumber);
            return false;
        }
        if (line.name == QLatin1String("END") && upperValue == QLatin1String("VCARD")) {
            if (nested > 0) {
                --nested;
                continue;
            }
            finishCard(state, out);
            inCard = false;
            continue;
        }
        // Comes after the BEGIN and END tests, which have to see the embedded card's lines to keep
        // the depth right.
        if (nested > 0)
            continue;
        const QString encoding = line.params.value(QStringLiteral("ENCODING")).toUpper();
        QByteArray bytes = line.rawValue;
        QByteArray binary;
        QString value;
        if (encoding == QLatin1String("QUOTED-PRINTABLE"))
            bytes = decodeQuotedPrintable(bytes);
        // Handled ahead of decodeText because a photo is bytes, to which no character set applies.
        // A PHOTO that is neither marked as base64 nor a base64 "data:" value reaches applyLine
        // with no bytes.
        if (line.name == QLatin1String("PHOTO")) {
            if (encoding == QLatin1String("B") || encoding == QLatin1String("BASE64")) {
                // Unfolding removes one blank per line; deeper indentation leaves more inside the
                // data, and these are taken out here.
                binary = QByteArray::fromBase64(bytes.trimmed().replace(' ', QByteArray()));
            } else if (bytes.startsWith("data:")) {
                const int comma = bytes.indexOf(',');
                if (comma > 0 && bytes.left(comma).contains(";base64"))
                    binary = QByteArray::fromBase64(bytes.mid(comma + 1));
            }
            applyLine(state, line, QString(), binary);
            continue;
        }
        // One undecodable value fails the whole read, so garbled text is not stored in a contact.
        if (!decodeText(bytes, line.params.value(QStringLiteral("CHARSET")), &value, error)) {
            *error = QStringLiteral("line %1 holds %2").arg(lineNumber).arg(*error);
            return false;
        }
        applyLine(state, line, value, binary);
    }
    // A missing END may mean a truncated file, so the cards already read are discarded as well.
    if (inCard) {
        *error = QStringLiteral("the last card has no END:VCARD");
        out->clear();
        return false;
    }
    if (out->isEmpty()) {
        *error = QStringLiteral("the file holds no vCard");
        return false;
    }
    return true;
}

namespace {

// Appends one content line, folded so that no line exceeds 75 octets and no UTF-8
// sequence is split.
void appendLine(QByteArray* out, const QString& line)
{
    // Folding counts bytes, not characters, hence the conversion before measuring.
    const QByteArray utf8 = line.toUtf8();
    int pos = 0;
    int limit = 75;
    while (utf8.size() - pos > limit) {
        int cut = pos + limit;
        // Bytes of the form 10xxxxxx continue a sequence, so the cut moves back to where the
        // character starts. With a two-byte character at offsets 74 and 75 the cut goes from 75 to
        // 74. A sequence has at most four bytes, so each round still makes progress.
        while (cut > pos && (uchar(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        out->append(utf8.mid(pos, cut - pos));
        out->append("\r\n ");
        pos = cut;
        // A plain line of 200 bytes is cut into 75, 74 and 51; the blank brings the second line
        // back to 75.
        limit = 74; // the leading blank counts
    }
    out->append(utf8.mid(pos));
    out->append("\r\n");
}

// Returns the first field with that key, or a null string when there is none.
QString fieldOf(const PimStore::Property& p, const char* key)
{
    for (const PimStore::Field& f : p.fields) {
        if (f.key == QLatin1String(key))
            return f.value;
    }
    return QString();
}

} // namespace

// Produces one complete card, which read can take back; several cards may follow one another in a
// file.
QByteArray write(const PimStore::Contact& c)
{
    QByteArray out;
    appendLine(&out, QStringLiteral("BEGIN:VCARD"));
    appendLine(&out, QStringLiteral("VERSION:3.0"));
    // All five values go into a single arg() call, which fills the places in one pass; with
    // chained calls a "%2" inside a name would be taken for a place to fill.
    appendLine(&out, QStringLiteral("N:%1;%2;%3;%4;%5")
                             .arg(escaped(c.lastName), escaped(c.firstName), escaped(c.middleName), escaped(c.prefix),
                                  escaped(c.suffix)));
    // The displayed name follows speaking order, unlike N, which puts the last name first. A
    // contact without any name part shows its organization.
    QStringList shown;
    for (const QString& part : {c.prefix, c.firstName, c.middleName, c.lastName, c.suffix}) {
        if (!part.isEmpty())
            shown.append(part);
    }
    appendLine(&out, QStringLiteral("FN:") + escaped(shown.isEmpty() ? c.organization : shown.join(QLatin1Char(' '))));
    const QPair<const char*, QString> texts[] = {{"NICKNAME", c.nickname},
                                                 {"X-PHONETIC-FIRST-NAME", c.firstPhonetic},
                                                 {"X-PHONETIC-MIDDLE-NAME", c.middlePhonetic},
                                                 {"X-PHONETIC-LAST-NAME", c.lastPhonetic},
                                                 {"TITLE", c.jobTitle},
                                                 {"NOTE", c.notes}};
    for (const auto& t : texts) {
        if (!t.second.isEmpty())
            appendLine(&out, QLatin1String(t.first) + QLatin1Char(':') + escaped(t.second));
    }
    // The semicolon is written even when the organization is empty, so that ";Sales" is read back
    // as a department.
    if (!c.organization.isEmpty() || !c.department.isEmpty())
        appendLine(&out, QStringLiteral("ORG:%1;%2").arg(escaped(c.organization), escaped(c.department)));
    if (!c.birthday.isEmpty())
        appendLine(&out, QStringLiteral("BDAY:") + vcardDate(c.birthday));
    int group = 0;
    for (const PimStore::Property& p : c.properties) {
        QString name, value;
        switch (p.type) {
        case ContactPropertyPhone:
            name = QStringLiteral("TEL");
            value = escaped(p.value);
            break;
        case ContactPropertyEmail:
            name = QStringLiteral("EMAIL");
            value = escaped(p.value);
            break;
        case ContactPropertyUrl:
            name = QStringLiteral("URL");
            value = escaped(p.value);
            break;
        case ContactPropertyAddress:
            name = QStringLiteral("ADR");
            // The two leading semicolons leave the first two components empty, which puts Street
            // at index 2, where applyLine looks for it. Extra street lines stay in that component
            // as escaped line feeds.
            value = QStringLiteral(";;%1;%2;%3;%4;%5")
                            .arg(escaped(fieldOf(p, "Street")), escaped(fieldOf(p, "City")),
                                 escaped(fieldOf(p, "State")), escaped(fieldOf(p, "ZIP")),
                                 escaped(fieldOf(p, "Country")));
            break;
        case ContactPropertyIm:
            name = QStringLiteral("IMPP");
            // The scheme is a simplified form of the service, "My Chat" becoming "mychat:ann". The
            // exact spelling goes into X-SERVICE-TYPE below, which applyLine prefers.
            value = escaped(fieldOf(p, "service").toLower().remove(QLatin1Char(' '))) + QLatin1Char(':')
                    + escaped(fieldOf(p, "username"));
            break;
        case ContactPropertyDate:
            name = QStringLiteral("X-ABDATE");
            value = vcardDate(p.value);
            break;
        // A property of another type is left out of the card; continue goes on with the next
        // property, past the writing below.
        default: continue;
        }
        // Dates have no TYPE words, so their label goes through the group: an anniversary is
        // written as X-ABDATE and gets its label back from X-ABLabel.
        const char* types = p.type == ContactPropertyDate ? nullptr : typesForLabel(p.type, p.label);
        QString params;
        // A quote inside the service would end the quoted value early and upset the search for the
        // colon on reading, so quotes are removed.
        if (p.type == ContactPropertyIm && !fieldOf(p, "service").isEmpty())
            params += QStringLiteral(";X-SERVICE-TYPE=\"") + fieldOf(p, "service").remove(QLatin1Char('"'))
                      + QLatin1Char('"');
        if (types)
            params += QStringLiteral(";TYPE=") + QString::fromLatin1(types).toUpper();
        // A label of the user's own travels beside the property in the group's X-ABLabel.
        const bool ownLabel = !types && !p.label.isEmpty();
        // The number rises only for properties that need a group, which keeps each prefix unique
        // within the card: the first such property and its label both start with "item1.".
        const QString prefix = ownLabel ? QStringLiteral("item%1.").arg(++group) : QString();
        appendLine(&out, prefix + name + params + QLatin1Char(':') + value);
        if (ownLabel)
            appendLine(&out, prefix + QStringLiteral("X-ABLabel:") + escaped(p.label));
    }
    // The encoding "b" is what read recognises after putting it in upper case; appendLine breaks
    // the long base64 text into folded lines.
    if (!c.photo.isEmpty())
        appendLine(&out, QStringLiteral("PHOTO;ENCODING=b;TYPE=JPEG:") + QString::fromLatin1(c.photo.toBase64()));
    appendLine(&out, QStringLiteral("END:VCARD"));
    return out;
}

} // namespace VCardCodec
