/*
 * Builds a fixed set of contacts, conversations and calls in memory and hands them to PimStore,
 * which puts them into the device folder. The three write functions do not depend on each other
 * and keep no state. Message and call times are counted back from the caller's now, in seconds, so
 * the data looks recent whenever it is made. The parts are tied together only by phone numbers:
 * the same text appears in a contact, a chat and the call list, so a number changed in one place
 * must be changed in the others too.
 */
#include "PimSampleData.h"

#include "PimStore.h"
#include "PimTree.h"

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QImage>
#include <QPainter>

namespace PimSampleData {

namespace {

using PimStore::Contact;
using PimStore::Property;

// Draws a head and shoulders on a plain background and returns it as JPEG bytes. The index picks
// the hue and the figure takes the opposite one: index 2 gives 94 for the background and 274 for
// the figure.
QByteArray portrait(int index)
{
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 47) % 360, 120, 220));
    QPainter p(&image);
    p.setBrush(QColor::fromHsv((index * 47 + 180) % 360, 90, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(48, 36), 20, 20);
    // This ellipse reaches down to 120 in a picture 96 high, so its lower part is cut off and the
    // rest looks like shoulders.
    p.drawEllipse(QRect(16, 60, 64, 60));
    // Painting has to be finished before the image is read by save.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Each of these helpers fixes the number that tells one sort of property from another (3 for a
// phone, 4 for mail, 22 for a URL, 12 for a date), so the lists below cannot mix them up.
Property phone(const char* label, const QString& number) { return {3, QLatin1String(label), number, {}}; }
Property mail(const char* label, const QString& address) { return {4, QLatin1String(label), address, {}}; }
Property url(const char* label, const QString& address) { return {22, QLatin1String(label), address, {}}; }
Property date(const char* label, const QDate& d) { return {12, QLatin1String(label), pimDateValue(d), {}}; }
// The plain value stays empty here; service and user name travel as two named fields instead.
Property im(const char* label, const QString& service, const QString& user)
{
    return {13,
            QLatin1String(label),
            QString(),
            {{QStringLiteral("service"), service}, {QStringLiteral("username"), user}}};
}
// Like im, an address keeps its content in named fields and leaves the plain value empty.
Property address(const char* label, const QString& street, const QString& city, const QString& state,
                 const QString& zip, const QString& country)
{
    Property p{5, QLatin1String(label), QString(), {}};
    const QPair<const char*, QString> parts[] = {
            {"Street", street}, {"City", city}, {"State", state}, {"ZIP", zip}, {"Country", country}};
    for (const auto& part : parts) {
        // Empty parts are left out rather than stored as empty fields: the address in Lyon has no
        // state and ends up with four fields instead of five.
        if (!part.second.isEmpty())
            p.fields.append({QLatin1String(part.first), part.second});
    }
    return p;
}

// One variable is reused for all contacts. It must be reset with Contact() before the next one is
// filled, or fields that one does not set, such as a nickname or birthday, would carry over from
// the contact before.
QList<Contact> contacts()
{
    QList<Contact> out;
    // The contact is taken by value, so the photo lands in the list's copy and not in the reused
    // variable. The portrait index is the position in the list: the third contact gets index 2.
    auto add = [&](Contact c, bool withPhoto) {
        if (withPhoto)
            c.photo = portrait(int(out.size()));
        out.append(c);
    };
    Contact c;
    c.firstName = QStringLiteral("Ada");
    c.lastName = QStringLiteral("Lindqvist");
    c.organization = QStringLiteral("Example Works");
    c.department = QStringLiteral("Research");
    c.jobTitle = QStringLiteral("Engineer");
    c.birthday = pimDateValue(QDate(1985, 4, 12));
    // The line break in the note, like the one in the work address below, exercises text that runs
    // over several lines.
    c.notes = QStringLiteral("Met at the spring conference.\nPrefers e-mail.");
    // Labels wrapped in these marks are the address book's built-in ones; text without them, such
    // as "iPhone" or "Office 2" further down, is a label of the user's own.
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+1 555 0100")),
                    phone("_$!<Work>!$_", QStringLiteral("+1 555 0190")),
                    phone("_$!<WorkFAX>!$_", QStringLiteral("+1 555 0191")),
                    mail("_$!<Home>!$_", QStringLiteral("ada@example.com")),
                    mail("_$!<Work>!$_", QStringLiteral("ada.lindqvist@works.example")),
                    address("_$!<Home>!$_", QStringLiteral("12 Harbour Lane"), QStringLiteral("Portsmouth"),
                            QStringLiteral("NH"), QStringLiteral("03801"), QStringLiteral("USA")),
                    address("_$!<Work>!$_", QStringLiteral("1 Innovation Way\nBuilding 4"), QStringLiteral("Boston"),
                            QStringLiteral("MA"), QStringLiteral("02110"), QStringLiteral("USA")),
                    url("_$!<HomePage>!$_", QStringLiteral("https://ada.example.com")),
                    date("_$!<Anniversary>!$_", QDate(2012, 6, 30)),
                    im("_$!<Work>!$_", QStringLiteral("Skype"), QStringLiteral("ada.lindqvist"))};
    add(c, true);

    c = Contact();
    c.firstName = QStringLiteral("Bruno");
    c.lastName = QStringLiteral("Moreau");
    c.nickname = QStringLiteral("Bru");
    // 1604 was a leap year, so the same marker would also work for a birthday on 29 February.
    c.birthday = pimDateValue(QDate(1604, 11, 3)); // no year
    c.properties = {phone("iPhone", QStringLiteral("+33 6 12 34 56 78")),
                    phone("_$!<Home>!$_", QStringLiteral("+33 1 42 68 53 00")),
                    mail("_$!<Other>!$_", QStringLiteral("bruno.moreau@example.fr")),
                    address("_$!<Home>!$_", QStringLiteral("8 rue des Lilas"), QStringLiteral("Lyon"), QString(),
                            QStringLiteral("69003"), QStringLiteral("France"))};
    add(c, false);

    // The name has letters outside Latin-1, so it is damaged wherever text is squeezed into an
    // 8-bit western encoding.
    c = Contact();
    c.firstName = QStringLiteral("Łukasz");
    c.lastName = QStringLiteral("Żółkiewski");
    c.prefix = QStringLiteral("Dr.");
    c.organization = QStringLiteral("Politechnika");
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+48 601 234 567")),
                    mail("_$!<Work>!$_", QStringLiteral("l.zolkiewski@example.pl")),
                    phone("Office 2", QStringLiteral("+48 22 555 01 02"))};
    add(c, true);

    c = Contact();
    c.firstName = QStringLiteral("太郎");
    c.lastName = QStringLiteral("山田");
    // Phonetic names are separate fields beside the written name; this is the one contact that has
    // them.
    c.firstPhonetic = QStringLiteral("たろう");
    c.lastPhonetic = QStringLiteral("やまだ");
    c.birthday = pimDateValue(QDate(1990, 1, 1));
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+81 90 1234 5678")),
                    address("_$!<Home>!$_", QStringLiteral("千代田1-1"), QStringLiteral("東京"), QString(),
                            QStringLiteral("100-0001"), QStringLiteral("日本"))};
    add(c, true);

    c = Contact();
    c.firstName = QStringLiteral("Ελένη");
    c.lastName = QStringLiteral("Παπαδοπούλου");
    c.properties = {phone("_$!<Home>!$_", QStringLiteral("+30 21 0123 4567")),
                    mail("_$!<Home>!$_", QStringLiteral("eleni@example.gr"))};
    add(c, false);

    c = Contact();
    c.firstName = QStringLiteral("Анна");
    c.lastName = QStringLiteral("Каренина");
    c.middleName = QStringLiteral("Аркадьевна");
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+7 912 345-67-89")),
                    phone("_$!<Pager>!$_", QStringLiteral("+7 495 000-00-01")),
                    date("_$!<Other>!$_", QDate(2000, 12, 31))};
    add(c, true);

    c = Contact();
    c.firstName = QStringLiteral("Søren");
    c.lastName = QStringLiteral("Kierkegård");
    c.suffix = QStringLiteral("Jr.");
    c.properties = {phone("_$!<Work>!$_", QStringLiteral("+45 33 12 34 56")),
                    mail("_$!<Work>!$_", QStringLiteral("soren@example.dk")),
                    im("_$!<Home>!$_", QStringLiteral("twitter"), QStringLiteral("@soren"))};
    add(c, false);

    // Nothing but a name and one number, with no mail, address or photo.
    c = Contact();
    c.firstName = QStringLiteral("Nguyễn");
    c.lastName = QStringLiteral("Văn An");
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+84 91 234 56 78"))};
    add(c, false);

    // A company without a person's name: whatever lists contacts has to fall back to the
    // organization.
    c = Contact();
    c.organization = QStringLiteral("City Dental Practice");
    c.properties = {phone("_$!<Main>!$_", QStringLiteral("+1 555 0142")),
                    url("_$!<Work>!$_", QStringLiteral("https://dental.example.com"))};
    add(c, false);

    // Neither a name nor an organization, so only the mail address is left to show.
    c = Contact();
    c.properties = {mail("_$!<Other>!$_", QStringLiteral("newsletter@example.org"))};
    add(c, false);

    c = Contact();
    c.firstName = QStringLiteral("Chiara");
    c.lastName = QStringLiteral("Rossi");
    c.birthday = pimDateValue(QDate(1978, 8, 21));
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+39 333 123 4567")),
                    phone("_$!<Home>!$_", QStringLiteral("+39 06 1234 5678")),
                    mail("_$!<Home>!$_", QStringLiteral("chiara.rossi@example.it"))};
    add(c, true);

    c = Contact();
    c.firstName = QStringLiteral("Emeka");
    c.lastName = QStringLiteral("Okafor");
    c.properties = {phone("_$!<Mobile>!$_", QStringLiteral("+234 803 555 0199"))};
    add(c, false);
    return out;
}

// Makes a message without attachments; callers append those afterwards. The flags go through
// unchanged.
PimStore::Message text(const QString& address, qint64 date, const QString& body, int flags)
{
    PimStore::Message m;
    m.address = address;
    m.date = date;
    m.text = body;
    m.flags = flags;
    return m;
}

} // namespace

bool writeContacts(const QString& deviceFolder, QString* error)
{
    return PimStore::addContacts(deviceFolder, contacts(), error);
}

// An empty picture or video leaves out its whole message, not just the attachment, so the first
// chat has between two and four messages.
bool writeMessages(const QString& deviceFolder, const QByteArray& picture, const QByteArray& video, qint64 now,
                   QString* error)
{
    const QString ada = QStringLiteral("+1 555 0100");
    // The messages of each chat are listed from oldest to newest; here the first is two hours old
    // and the next 200 seconds younger.
    QList<PimStore::Message> chat = {text(ada, now - 7200, QStringLiteral("Are we still on for tonight?"), 0),
                                     text(ada, now - 7000, QStringLiteral("Yes, see you at eight."), 3)};
    if (!picture.isEmpty()) {
        PimStore::Message m = text(ada, now - 6900, QStringLiteral("Look at this"), 0);
        m.attachments.append(
                {0, 0, QStringLiteral("image/jpeg"), QStringLiteral("Attachments/00/IMG_0100.JPG"), picture});
        chat.append(m);
    }
    if (!video.isEmpty()) {
        // The text is empty on purpose: a message may consist of an attachment alone.
        PimStore::Message m = text(ada, now - 6800, QString(), 3);
        m.attachments.append(
                {0, 0, QStringLiteral("video/quicktime"), QStringLiteral("Attachments/01/IMG_0101.MOV"), video});
        chat.append(m);
    }
    const QString anna = QStringLiteral("+7 912 345-67-89");
    // The second time is now - 172800 + 300, which is five minutes after the first message, not
    // before it.
    const QList<PimStore::Message> chat2 = {
            text(anna, now - 86400 * 2, QStringLiteral("Привет! Как дела?"), 0),
            text(anna, now - 86400 * 2 + 300, QStringLiteral("Всё хорошо, спасибо 😊"), 3),
            text(anna, now - 3600, QStringLiteral("Call me back please."), 0)};
    // This number belongs to none of the sample contacts, so the chat has no name to show.
    const QList<PimStore::Message> chat3 = {text(QStringLiteral("+1 555 0177"), now - 86400 * 5,
                                                 QStringLiteral("Your parcel will arrive tomorrow."), 0)};
    const QString taro = QStringLiteral("+81 90 1234 5678");
    // In a group the address differs from message to message, and each one used here is also in
    // the participant list passed below.
    QList<PimStore::Message> group = {text(taro, now - 86400, QStringLiteral("明日の会議は10時からです。"), 0),
                                      text(ada, now - 86000, QStringLiteral("Thanks, I'll be there."), 0),
                                      text(taro, now - 85000, QStringLiteral("Sent you the slides"), 33)};
    // Writing stops at the first conversation that fails; those before it have already been handed
    // over. The store gives no reason here, so the message below is a general one.
    const bool ok = PimStore::addConversation(deviceFolder, {ada}, chat)
                    && PimStore::addConversation(deviceFolder, {anna}, chat2)
                    && PimStore::addConversation(deviceFolder, {QStringLiteral("+1 555 0177")}, chat3)
                    && PimStore::addConversation(deviceFolder, {taro, ada}, group);
    if (!ok && error)
        *error = QStringLiteral("the messages could not be written");
    return ok;
}

// The calls run from newest to oldest, from ten minutes ago to 432000 seconds, which is five days.
// Two of the numbers, ending in 0177 and 0000, match no sample contact, so callers without a name
// occur as well.
bool writeCalls(const QString& deviceFolder, qint64 now, QString* error)
{
    const QList<PimStore::Call> calls = {{0, QStringLiteral("+1 555 0100"), now - 600, 75, 4},
                                         {0, QStringLiteral("+7 912 345-67-89"), now - 3000, 0, 4},
                                         {0, QStringLiteral("+1 555 0177"), now - 5400, 45, 5},
                                         {0, QStringLiteral("+81 90 1234 5678"), now - 43200, 3725, 5},
                                         {0, QStringLiteral("+33 6 12 34 56 78"), now - 86400, 0, 5},
                                         {0, QStringLiteral("+44 20 7946 0000"), now - 90000, 0, 4},
                                         {0, QStringLiteral("+39 333 123 4567"), now - 172800, 612, 4},
                                         {0, QStringLiteral("+48 601 234 567"), now - 259200, 12, 0},
                                         {0, QStringLiteral("+1 555 0142"), now - 345600, 240, 5},
                                         {0, QStringLiteral("+234 803 555 0199"), now - 432000, 0, 4}};
    const bool ok = PimStore::addCalls(deviceFolder, calls);
    if (!ok && error)
        *error = QStringLiteral("the call history could not be written");
    return ok;
}

} // namespace PimSampleData
