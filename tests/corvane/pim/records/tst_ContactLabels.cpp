// The vocabulary of contact labels and the rules that read contact dates and name a
// contact without a name.
#include "FakeContactEntry.h"

#include "pim/records/ContactLabels.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// Translates every text of one context into capitals, to see which texts are translated.
class CapitalsOf : public QTranslator
{
public:
    // Keeps the bare pointer, so the context text must outlive the translator; the tests pass
    // string literals.
    explicit CapitalsOf(const char* context)
        : m_context(context)
    {
    }
    // No translation file is loaded, so the base class would call itself empty; answering false
    // makes installTranslator() accept it as a translator with content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null QString means "no translation here", and Qt then falls back to the source text.
        // With context "Contact_Text", "mobile" becomes "MOBILE", while a text of another context
        // stays as it is.
        return qstrcmp(context, m_context) == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }

private:
    const char* m_context;
};

} // namespace

class tst_ContactLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelWords_data();
    void labelWords();
    void kindLookups();
    void serviceNames_data();
    void serviceNames();
    void dates_data();
    void dates();
    void primaryValue_data();
    void primaryValue();
};

void tst_ContactLabels::labelWords_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QString>("word");
    // The _$!<...>!$_ wrapper is stripped and case is ignored: "MOBILE" comes back in the
    // vocabulary's own spelling, "mobile".
    QTest::addRow("capitals") << QStringLiteral("_$!<MOBILE>!$_") << false << QStringLiteral("mobile");
    QTest::addRow("translated") << QStringLiteral("_$!<Mobile>!$_") << true << QStringLiteral("MOBILE");
    QTest::addRow("bare device word") << QStringLiteral("IPHONE") << false << QStringLiteral("iPhone");
    QTest::addRow("service") << QStringLiteral("LinkedIn") << false << QStringLiteral("LinkedIn");
    // A word outside the vocabulary comes back unchanged. The next row asks for translation as
    // well: had the word gone through the translator, it would read "FERIENHAUS".
    QTest::addRow("free word") << QStringLiteral("Ferienhaus") << false << QStringLiteral("Ferienhaus");
    QTest::addRow("free word, translation asked")
            << QStringLiteral("Ferienhaus") << true << QStringLiteral("Ferienhaus");
}

void tst_ContactLabels::labelWords()
{
    QFETCH(QString, raw);
    QFETCH(bool, translate);
    QFETCH(QString, word);
    // Installed for the rows without translation too, so a lower-case result there shows that the
    // flag decides, not a missing translator.
    CapitalsOf capitals("Contact_Text");
    QCoreApplication::installTranslator(&capitals);
    QCOMPARE(contactLabelWord(raw, translate), word);
    // Translators act on the whole application, so this one must not reach later rows. If the
    // compare above fails it returns early, and QTranslator's destructor does the removal.
    QCoreApplication::removeTranslator(&capitals);
}

void tst_ContactLabels::kindLookups()
{
    QCOMPARE(contactKindForLabel(0, QStringLiteral("iPhone")), 2);
    // The first argument limits the search to one category: "mobile" is no label of category 1,
    // which gives -1.
    QCOMPARE(contactKindForLabel(1, QStringLiteral("mobile")), -1);
    QCOMPARE(contactKindForLabel(8, QStringLiteral("notes")), 900);
    QCOMPARE(contactKindForLabel(7, QStringLiteral("OTHER")), 711);
    // 901 stands before 900, so the first match of category 8 by kind order is "birthday".
    QCOMPARE(contactPropertyLabels[44].kind, 901);
    QCOMPARE(contactKindLabel(901), QStringLiteral("birthday"));
    // Now only texts looked up in the ContactDetailModel context turn into capitals, which shows
    // that the word for kind 11 is translated there.
    CapitalsOf capitals("ContactDetailModel");
    QCoreApplication::installTranslator(&capitals);
    QCOMPARE(contactKindLabel(11), QStringLiteral("OTHER"));
    QCOMPARE(contactKindLabel(10), QStringLiteral("other")); // in the table: not translated here
    QCoreApplication::removeTranslator(&capitals);
    QCOMPARE(contactKindCategoryName(11), QStringLiteral("Phone"));
    // Neighbouring kinds can differ: 600 and 201 have a category name, 601 and 202 give an empty
    // string.
    QCOMPARE(contactKindCategoryName(601), QString());
    QCOMPARE(contactKindCategoryName(202), QString());
    QCOMPARE(contactKindCategoryName(201), QStringLiteral("Tone"));
    QCOMPARE(contactKindCategoryName(600), QStringLiteral("InstantMessage"));
    QCOMPARE(contactKindCategoryName(902), QStringLiteral("Other"));
    QVERIFY(isSocialProfileService(QStringLiteral("SinaWeibo")));
    QVERIFY(!isSocialProfileService(QStringLiteral("skype")));
}

void tst_ContactLabels::serviceNames_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("name");
    QTest::addRow("google") << QStringLiteral("GoogleTalk") << QStringLiteral("Google");
    // The text holds both "google" and "aim" in mixed case: the match ignores case, and Google is
    // tried first.
    QTest::addRow("google before aim") << QStringLiteral("gOOgle-aim") << QStringLiteral("Google");
    QTest::addRow("aim") << QStringLiteral("AIM") << QStringLiteral("AIM");
    // The service name is found inside a longer text; a text without a known name, as in the next
    // row, is returned as it came.
    QTest::addRow("yahoo") << QStringLiteral("x-yahoo") << QStringLiteral("Yahoo!");
    QTest::addRow("unknown") << QStringLiteral("Matrix") << QStringLiteral("Matrix");
}

void tst_ContactLabels::serviceNames()
{
    QFETCH(QString, service);
    QFETCH(QString, name);
    QCOMPARE(imServiceName(service), name);
}

void tst_ContactLabels::dates_data()
{
    // Seconds travel as text and count from 1 January 2001; the expected date is month/day/year.
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::addRow("0") << QStringLiteral("0") << QStringLiteral("01/01/2001");
    // Half a second before midnight must not be rounded up into 2 January.
    QTest::addRow("86399.5") << QStringLiteral("86399.5") << QStringLiteral("01/01/2001");
    QTest::addRow("86400") << QStringLiteral("86400") << QStringLiteral("01/02/2001");
    // Floor division: every second of 31 December 2000 is that day, the last one too.
    QTest::addRow("-1, the last second of 2000") << QStringLiteral("-1") << QStringLiteral("12/31/2000");
    // -0.5 / 86400 floors to day -1, which is 31 December; cutting towards zero would give day 0,
    // 1 January.
    QTest::addRow("-0.5") << QStringLiteral("-0.5") << QStringLiteral("12/31/2000");
    QTest::addRow("-86399") << QStringLiteral("-86399") << QStringLiteral("12/31/2000");
    QTest::addRow("-86400") << QStringLiteral("-86400") << QStringLiteral("12/31/2000");
    // -86401 / 86400 floors to -2, so this is the first whole second that belongs to 30 December.
    QTest::addRow("-86401") << QStringLiteral("-86401") << QStringLiteral("12/30/2000");
    // Text that is no number counts as 0 seconds.
    QTest::addRow("not a number") << QStringLiteral("soon") << QStringLiteral("01/01/2001");
    // A date in 1604 is shown without its year. The value is about -12.5 billion seconds, far
    // beyond 32 bits.
    QTest::addRow("no year") << QString::number(QDate(2001, 1, 1).daysTo(QDate(1604, 11, 27)) * 86400LL)
                             << QStringLiteral("11/27");
    // The extra 3600 puts the moment at one o'clock, which must still give the same day.
    QTest::addRow("1985") << QString::number(QDate(2001, 1, 1).daysTo(QDate(1985, 4, 12)) * 86400LL + 3600)
                          << QStringLiteral("04/12/1985");
}

void tst_ContactLabels::dates()
{
    QFETCH(QString, seconds);
    QFETCH(QString, shown);
    QCOMPARE(contactDateText(seconds), shown);
}

void tst_ContactLabels::primaryValue_data()
{
    using Item = FakeContactEntry::Item;
    QTest::addColumn<QList<Item>>("phones");
    // 0 asks for the phones and 1 for the e-mails; 2 is neither and gives an empty string even
    // though a phone exists.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("value");
    QTest::addRow("home before work") << QList<Item>{{"", "_$!<Work>!$_", "111"}, {"", "_$!<Home>!$_", "222"}} << 0
                                      << QStringLiteral("222");
    // Mobile stands between a home number and an iPhone number, so neither list order nor the last
    // entry explains the "2".
    QTest::addRow("mobile anywhere wins")
            << QList<Item>{{"", "_$!<Home>!$_", "1"}, {"", "_$!<Mobile>!$_", "2"}, {"", "iPhone", "3"}} << 0
            << QStringLiteral("2");
    // The fake entry turns the empty raw label into nullptr, so the choice has to rest on the
    // plain label: "main" beats the earlier "pager".
    QTest::addRow("label text without raw label")
            << QList<Item>{{"pager", "", "9"}, {"main", "", "5"}} << 0 << QStringLiteral("5");
    QTest::addRow("free words") << QList<Item>{{"", "Boat", "7"}} << 0 << QStringLiteral("7");
    QTest::addRow("none") << QList<Item>{} << 0 << QString();
    QTest::addRow("other which") << QList<Item>{{"", "_$!<Home>!$_", "1"}} << 2 << QString();
}

void tst_ContactLabels::primaryValue()
{
    QFETCH(QList<FakeContactEntry::Item>, phones);
    QFETCH(int, which);
    QFETCH(QString, value);
    FakeContactEntry entry;
    entry.phones = phones;
    QCOMPARE(primaryContactValue(&entry, which), value);
    // A missing contact is allowed and gives an empty string.
    QCOMPARE(primaryContactValue(nullptr, 0), QString());
    // E-mail: the home address wins at once.
    FakeContactEntry mail;
    mail.emails = {{"", "_$!<Work>!$_", "w@x"}, {"", "_$!<Home>!$_", "h@x"}};
    QCOMPARE(primaryContactValue(&mail, 1), QStringLiteral("h@x"));
}

// The translators need an application object but no window system, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(tst_ContactLabels)
#include "tst_ContactLabels.moc"
