// The vCard 2.1 cards the contacts page writes: encoded and plain forms, the name and
// address parts, the type words of the labels, dates, and photos in lines of 64.
#include "pim/contacts/VCardWriter.h"

#include <transfer/PimRecords.h>

#include <QTest>

namespace {

char* s(const char* text) { return const_cast<char*>(text); }

struct OneContact
{
    ContactRecord record{};
    std::vector<ContactProperty> properties;
    std::vector<ContactPropertyNode> nodes;
    std::vector<ContactFieldNode> fields;
    ContactNode node{};

    void add(int type, const char* label, const char* value)
    {
        ContactProperty p{};
        p.type = type;
        p.rawLabel = s(label);
        p.value = s(value);
        properties.push_back(p);
    }
    ContactNode* link()
    {
        nodes.resize(properties.size());
        for (size_t i = 0; i < properties.size(); ++i)
            nodes[i] = {&properties[i], i + 1 < properties.size() ? &nodes[i + 1] : nullptr};
        for (size_t i = 0; i + 1 < fields.size(); ++i)
            fields[i].next = &fields[i + 1];
        node = {&record, nodes.empty() ? nullptr : &nodes[0], nullptr};
        return &node;
    }
};

QStringList lines(const QString& card) { return card.split(QLatin1Char('\n')); }

} // namespace

class tst_VCardWriter : public QObject
{
    Q_OBJECT

private slots:
    void emptyNameHasFiveEmptyParts();
    void textsAreEncodedOnlyInTheOneFileForm_data();
    void textsAreEncodedOnlyInTheOneFileForm();
    void birthdays_data();
    void birthdays();
    void labelsGiveTheirTypeWords_data();
    void labelsGiveTheirTypeWords();
    void addressParts();
    void photoInLinesOf64();
};

void tst_VCardWriter::emptyNameHasFiveEmptyParts()
{
    OneContact c;
    const VCardWriter writer({});
    const QStringList encoded = lines(writer.card(c.link(), true));
    QCOMPARE(encoded.mid(0, 3), (QStringList{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1"),
                                             QStringLiteral("N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;;;;")}));
    QCOMPARE(encoded.mid(3), (QStringList{QStringLiteral("END:VCARD"), QString(), QString()}));
    QCOMPARE(lines(writer.card(c.link(), false)).value(2), QStringLiteral("N:;;;;"));
}

void tst_VCardWriter::textsAreEncodedOnlyInTheOneFileForm_data()
{
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("one file") << true
                              << QStringList{QStringLiteral("N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;Jos=C3=A9;;;"),
                                             QStringLiteral("NICKNAME;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:"),
                                             QStringLiteral("ORG;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;Lab"),
                                             QStringLiteral("NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:a=b"),
                                             QStringLiteral("c")};
    QTest::addRow("a file per contact") << false
                                        << QStringList{QStringLiteral("N:;José;;;"), QStringLiteral("NICKNAME:"),
                                                       QStringLiteral("ORG:;Lab"), QStringLiteral("NOTE:a=b"),
                                                       QStringLiteral("c")};
}

void tst_VCardWriter::textsAreEncodedOnlyInTheOneFileForm()
{
    QFETCH(bool, encoded);
    QFETCH(QStringList, expected);
    OneContact c;
    c.record.firstName = s("Jos\xC3\xA9");
    c.record.nickname = s("");
    c.record.department = s("Lab");
    // An equals sign and a line break go out as they are.
    c.record.notes = s("a=b\nc");
    QCOMPARE(lines(VCardWriter({}).card(c.link(), encoded)).mid(2, 5), expected);
}

void tst_VCardWriter::birthdays_data()
{
    QTest::addColumn<QByteArray>("seconds");
    QTest::addColumn<QString>("date");
    QTest::addRow("the epoch") << QByteArray("0") << "BDAY:01/01/2001";
    QTest::addRow("half a day before") << QByteArray("-43200") << "BDAY:01/01/2001";
    QTest::addRow("a day and a second before") << QByteArray("-86401") << "BDAY:12/31/2000";
    QTest::addRow("not a number") << QByteArray("soon") << "BDAY:01/01/2001";
}

void tst_VCardWriter::birthdays()
{
    QFETCH(QByteArray, seconds);
    QFETCH(QString, date);
    OneContact c;
    c.record.birthday = seconds.data();
    QCOMPARE(lines(VCardWriter({}).card(c.link(), false)).value(3), date);
}

void tst_VCardWriter::labelsGiveTheirTypeWords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("line");
    QTest::addRow("mobile") << 3 << QByteArray("_$!<Mobile>!$_") << "TEL;CELL;VOICE:12";
    QTest::addRow("home fax") << 3 << QByteArray("_$!<HomeFAX>!$_") << "TEL;HOME;FAX:12";
    QTest::addRow("main") << 3 << QByteArray("_$!<Main>!$_") << "TEL;PREF;VOICE:12";
    QTest::addRow("own label") << 3 << QByteArray("Boat") << "TEL;;VOICE:12";
    QTest::addRow("home e-mail") << 4 << QByteArray("_$!<Home>!$_") << "EMAIL;HOME:12";
    QTest::addRow("other kind") << 7 << QByteArray("_$!<Work>!$_") << ";WORK:12";
}

void tst_VCardWriter::labelsGiveTheirTypeWords()
{
    QFETCH(int, type);
    QFETCH(QByteArray, label);
    QFETCH(QString, line);
    OneContact c;
    c.add(type, label.constData(), "12");
    // Dates, instant messages, ringtones and web addresses get no line.
    for (int skipped : {12, 13, 16, 22})
        c.add(skipped, "_$!<Home>!$_", "x");
    const QStringList card = lines(VCardWriter({}).card(c.link(), false));
    QCOMPARE(card.value(3), line);
    QCOMPARE(card.value(4), QStringLiteral("END:VCARD"));
}

void tst_VCardWriter::addressParts()
{
    OneContact c;
    c.fields = {{nullptr, s("Street"),
                 s("Hauptstra\xC3\x9F"
                   "e 1"),
                 nullptr},
                {nullptr, s("City"), s("Bonn"), nullptr}};
    c.add(5, "_$!<Home>!$_", nullptr);
    c.properties.back().firstField = &c.fields[0];
    QCOMPARE(lines(VCardWriter({}).card(c.link(), false)).value(3), QStringLiteral("ADR;HOME:;;Hauptstraße 1;Bonn;;;"));
    QCOMPARE(lines(VCardWriter({}).card(c.link(), true)).value(3),
             QStringLiteral("ADR;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8;HOME:;;Hauptstra=C3=9Fe 1;Bonn;;;"));
}

void tst_VCardWriter::photoInLinesOf64()
{
    OneContact c;
    c.record.id = 7;
    // 97 bytes give 132 base64 characters: lines of 64, 64 and 4.
    const QByteArray photo(97, 'p');
    const VCardWriter writer([&photo](int id) { return id == 7 ? photo : QByteArray(); });
    const QStringList card = lines(writer.card(c.link(), false));
    QCOMPARE(card.value(3), QStringLiteral("PHOTO;TYPE=JPEG;ENCODING=BASE64:"));
    QCOMPARE(card.value(4).size(), 64);
    QCOMPARE(card.value(5).size(), 64);
    QCOMPARE(card.value(6).size(), 4);
    QCOMPARE((card.value(4) + card.value(5) + card.value(6)).toLatin1(), photo.toBase64());
    QCOMPARE(card.value(7), QStringLiteral("END:VCARD"));
}

QTEST_APPLESS_MAIN(tst_VCardWriter)

#include "tst_VCardWriter.moc"
