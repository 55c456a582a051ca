// Contacts in and out of a simulated device through the task engine: vCard files of the
// three versions and CSV files of the four address books read, real vCards of common
// address books, exports read back, deletes and restores, and bad files refused without
// a change on the device.
#include "PimTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace SimFixture;
using namespace PimTest;

namespace {

// Gives "type/label/value" and then "/key=value" for each sub-field. An address has an empty
// value, so its text shows two slashes in a row before the first key, as in
// "5/_$!<Home>!$_//Street=...".
QString propertyText(const ContactProperty* p)
{
    QString out = QStringLiteral("%1/%2/%3").arg(p->type).arg(t(p->rawLabel), t(p->value));
    for (const ContactFieldNode* f = p->firstField; f; f = f->next)
        out += QStringLiteral("/%1=%2").arg(t(f->key), t(f->value));
    return out;
}

// Keeps the order of the list, so the tests that compare it also fix the order in which properties
// are read. A null node gives an empty list.
QStringList propertyTexts(const ContactNode* node)
{
    QStringList out;
    for (const ContactPropertyNode* p = node ? node->firstProperty : nullptr; p; p = p->next)
        out.append(propertyText(p->property));
    return out;
}

// Ten fields joined by nine bars, with empty places kept, so an expected text has to carry the
// bars of missing fields too. Nickname and phonetic names are not part of it. The birthday is
// parsed and printed again as a whole number, which evens out its spelling; a null birthday leaves
// the last place empty.
QString nameText(const ContactNode* n)
{
    const ContactRecord* r = n->record;
    return QStringList{
            t(r->prefix),     t(r->firstName),
            t(r->middleName), t(r->lastName),
            t(r->suffix),     t(r->organization),
            t(r->department), t(r->jobTitle),
            t(r->notes),      r->birthday ? QString::number(QString::fromUtf8(r->birthday).toLongLong()) : QString()}
            .join(QLatin1Char('|'));
}

// The date value (seconds since 2001-01-01) of a day.
QString day(int y, int m, int d) { return QString::number(QDate(2001, 1, 1).daysTo(QDate(y, m, d)) * 86400LL); }

// Expects bare line feeds. A text that already has CRLF would end up with two carriage returns, so
// the rows written with explicit line ends do not pass through here.
QByteArray crlf(QByteArray text) { return text.replace("\n", "\r\n"); }

// Gives an empty array when the file cannot be opened.
QByteArray sha(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// A CSV mapping built from the library's proposal, as the matching dialog leaves it.
struct Mapping
{
    CsvFieldMatch* first = nullptr;
    // Frees the whole chain, so it must come from the library and not from the stack. A task item
    // just borrows the chain, which means the Mapping has to outlive the import that uses it.
    ~Mapping() { freecsvItem_deviceItem_map(first); }
    // One entry for each column in file order; a column without a proposed device field gives an
    // empty string, so positions still line up with the header.
    QStringList fields() const
    {
        QStringList out;
        for (CsvFieldMatch* m = first; m; m = m->next)
            out.append(m->deviceField ? QString::fromUtf8(m->deviceField) : QString());
        return out;
    }
};

} // namespace

// Imports go to a new empty device in nearly every test, so the count afterwards comes from the
// file alone. The shared phone with its 12 contacts serves as export source and as the target of
// the bad files, and must keep those contacts, since several tests count on them. The read path is
// the same throughout: write or pick a file, run one import task, let the source drop its list,
// then compare the texts built from the new root.
class tst_ContactFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void vcardVersions_data();
    void vcardVersions();
    void realVCardsImport_data();
    void realVCardsImport();
    void csvFlavours_data();
    void csvFlavours();
    void exportReadBack_data();
    void exportReadBack();
    void deleteAndRestore();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();

private:
    // A device without contacts of its own.
    IIPod* emptyDevice();
    // Imports one file; the contacts the device holds afterwards (null when the import failed).
    void* import(IIPod* device, const QString& path, CsvFieldMatch* mapping, int* status);
    QString writeFile(const QString& name, const QByteArray& data);

    // The folder under which the simulated devices keep their files. It is created in
    // initTestCase() and is still there when cleanupTestCase() shuts the library down.
    std::unique_ptr<QTemporaryDir> m_root;
    // Holds the files the tests write; rows reuse names such as card.vcf and overwrite them.
    QTemporaryDir m_files;
    Listener m_listener;
    // Connected once and used by several tests; a test that wants to change contacts connects a
    // device of its own.
    IIPod* m_phone = nullptr;
    // Numbers the empty devices, so that each call of emptyDevice() uses a new name.
    int m_devices = 0;
};

void tst_ContactFiles::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvc-XXXXXX"));
    // Set before the library starts and the first device connects, so that both find the temporary
    // root. A failed check in this function makes QTest skip the tests that follow.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(startLibrary(&m_listener));
    m_phone = connectDevice(&m_listener, QStringLiteral("phone"));
    QVERIFY(m_phone);
}

void tst_ContactFiles::cleanupTestCase() { _Uninitialize_IPodBase(); }

// The first call connects "empty1", the next "empty2". A new name for each data row keeps the
// contacts of one row out of the next.
IIPod* tst_ContactFiles::emptyDevice()
{
    return connectDevice(&m_listener, QStringLiteral("empty%1").arg(++m_devices), QStringLiteral("iphone"), {}, false);
}

QString tst_ContactFiles::writeFile(const QString& name, const QByteArray& data)
{
    const QString path = m_files.filePath(name);
    QFile f(path);
    // Opening for writing cuts an existing file to nothing, so a longer file of an earlier row
    // leaves no tail. A short write counts as a failure and gives an empty path. The file is
    // closed, and so flushed, before the caller gets the path.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return QString();
    return path;
}

// Null means that the task list did not finish, and the status is then left as the caller set it.
// A refused file is a different case: the run ends normally, the status tells of the failure, and
// the device's contacts are still returned.
void* tst_ContactFiles::import(IIPod* device, const QString& path, CsvFieldMatch* mapping, int* status)
{
    ContactTaskList list;
    taskitem_st* item = list.append(TaskImportContacts, device);
    item->importMark = 1;
    // The copied path is freed with the task list, while the mapping stays with the caller.
    item->importFilePath = dup(path);
    item->csvMapping = mapping;
    if (!list.run())
        return nullptr;
    *status = item->status;
    PimDataSource* source = sourceOf(device, PlaylistKindContacts);
    // The source has to let go of the list it has loaded before root() is asked again; otherwise
    // the result could be the contacts from before the import. The root comes from the source and
    // not from the task list, so it outlives this function.
    source->release();
    return source->root();
}

// The names column uses the layout of nameText() and the properties column that of propertyText(),
// in the order of the lines in the card.
void tst_ContactFiles::vcardVersions_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<bool>("photo");

    // Each =XX is one byte, so =C3=BC becomes the two UTF-8 bytes of ü, and =0A puts a line break
    // into the note. The = at the end of a line joins it to the next: "Deutsch" and "land" give
    // "Deutschland". The empty region of the address yields no State entry. 15 March 1970 lies
    // 11250 days before 2001-01-01, so the birthday is -11250 * 86400 = -972000000.
    QTest::addRow("2.1 quoted-printable")
            << crlf("BEGIN:VCARD\n"
                    "VERSION:2.1\n"
                    "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen;;;\n"
                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller\n"
                    "TEL;CELL;VOICE:+49 170 1234567\n"
                    "TEL;WORK;FAX:+49 30 1234568\n"
                    "EMAIL;INTERNET;HOME:juergen@example.de\n"
                    "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1;Berlin;;10115;Deutsch=\n"
                    "land\n"
                    "NOTE;ENCODING=QUOTED-PRINTABLE:Erste Zeile=0AZweite Zeile\n"
                    "BDAY:19700315\n"
                    "END:VCARD\n")
            << QStringLiteral("|Jürgen||Müller|||||Erste Zeile\nZweite Zeile|%1").arg(day(1970, 3, 15))
            << QStringList{QStringLiteral("3/_$!<Mobile>!$_/+49 170 1234567"),
                           QStringLiteral("3/_$!<WorkFAX>!$_/+49 30 1234568"),
                           QStringLiteral("4/_$!<Home>!$_/juergen@example.de"),
                           QStringLiteral(
                                   "5/_$!<Home>!$_//Street=Hauptstraße 1/City=Berlin/ZIP=10115/Country=Deutschland")}
            << false;
    // The byte F6 is ö in ISO-8859-1 and is not valid UTF-8 here, so the name comes out right just
    // when the CHARSET parameter is followed. The card without that parameter is among the refused
    // files further down.
    QTest::addRow("2.1 Latin-1 with its charset")
            << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1:Mustermann;Hans-J\xF6rg;;;\r\n"
                          "TEL;HOME:+49 40 123\r\nEND:VCARD\r\n")
            << QStringLiteral("|Hans-Jörg||Mustermann||||||")
            << QStringList{QStringLiteral("3/_$!<Home>!$_/+49 40 123")} << false;
    // One image for the 3.0 and 4.0 rows, which embed it in the two ways those versions use.
    const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    // A line break followed by one space is a fold, and both are removed: "several li" and "nes"
    // join to "several lines". The escaped comma becomes a plain one. The item1 prefix ties the
    // label line to the URL, which therefore gets the label "Shop". The image data is folded after
    // 40 characters, so the photo is found just when folds inside base64 are joined as well.
    QTest::addRow("3.0 folded")
            << crlf("BEGIN:VCARD\n"
                    "VERSION:3.0\n"
                    "N:O'Brien;Siobhán;Máire;Ms.;\n"
                    "FN:Ms. Siobhán Máire O'Brien\n"
                    "ORG:Acme\\, Inc.;Sales\n"
                    "TITLE:Regional Manager\n"
                    "TEL;TYPE=WORK,VOICE:+353 1 555 0101\n"
                    "TEL;TYPE=HOME:+353 1 555 0102\n"
                    "EMAIL;TYPE=INTERNET,WORK:siobhan@acme.example\n"
                    "NOTE:This note is long enough that the exporter folded it across several li\n"
                    " nes of the file\\, as the format asks.\n"
                    "item1.URL:https://acme.example\n"
                    "item1.X-ABLabel:Shop\n"
                    "PHOTO;ENCODING=b;TYPE=PNG:"
                    + png.toBase64().left(40) + "\n " + png.toBase64().mid(40) + "\nEND:VCARD\n")
            << QStringLiteral("Ms.|Siobhán|Máire|O'Brien||Acme, Inc.|Sales|Regional Manager|"
                              "This note is long enough that the exporter folded it across several lines of the file, "
                              "as the format asks.|")
            << QStringList{QStringLiteral("3/_$!<Work>!$_/+353 1 555 0101"),
                           QStringLiteral("3/_$!<Home>!$_/+353 1 555 0102"),
                           QStringLiteral("4/_$!<Work>!$_/siobhan@acme.example"),
                           QStringLiteral("22/Shop/https://acme.example")}
            << true;
    // Uses bare line feeds, unlike the other rows. The quoted list "cell,voice" has to be split to
    // give the mobile label, and the tel: and xmpp: prefixes are not part of the stored values. A
    // birthday without a year is expected in 1604, a leap year in which 29 February exists too.
    // The anniversary becomes a dated property: 1 January 1970 is -11323 days, or -978307200
    // seconds.
    QTest::addRow("4.0") << QByteArray("BEGIN:VCARD\nVERSION:4.0\nFN:李小龍\nN:李;小龍;;;\n"
                                       "TEL;VALUE=uri;TYPE=\"cell,voice\":tel:+852-5555-0100\n"
                                       "EMAIL;TYPE=home:lee@example.hk\nBDAY:--1127\nANNIVERSARY:19700101\n"
                                       "IMPP;TYPE=home:xmpp:lee@jabber.example\n"
                                       "PHOTO:data:image/png;base64,"
                                       + png.toBase64() + "\nEND:VCARD\n")
                         << QStringLiteral("|小龍||李||||||%1").arg(day(1604, 11, 27))
                         << QStringList{QStringLiteral("3/_$!<Mobile>!$_/+852-5555-0100"),
                                        QStringLiteral("4/_$!<Home>!$_/lee@example.hk"),
                                        QStringLiteral("12/_$!<Anniversary>!$_/%1").arg(day(1970, 1, 1)),
                                        QStringLiteral("13/_$!<Home>!$_//service=xmpp/username=lee@jabber.example")}
                         << true;
}

void tst_ContactFiles::vcardVersions()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, names);
    QFETCH(QStringList, properties);
    QFETCH(bool, photo);
    IIPod* device = emptyDevice();
    QVERIFY(device);
    int status = 0;
    void* root = import(device, writeFile(QStringLiteral("card.vcf"), card), nullptr, &status);
    QCOMPARE(status, int(ItemDone));
    // Checked before the first node is used. A null root counts as 0, so a failed import ends the
    // test here.
    QCOMPARE(contactCount(root), 1);
    const ContactNode* c = static_cast<ContactListData*>(root)->first;
    QCOMPARE(nameText(c), names);
    QCOMPARE(propertyTexts(c), properties);
    // The photo is not part of the record; the source looks it up by the contact's id. The record
    // obtained is handed back to the source after the check.
    PimPhotoRecord* picture = sourceOf(device, PlaylistKindContacts)->photo(c->record->id);
    QCOMPARE(picture != nullptr, photo);
    sourceOf(device, PlaylistKindContacts)->freePhoto(picture);
}

void tst_ContactFiles::realVCardsImport_data()
{
    QTest::addColumn<QString>("file");
    // The shared test data lies beside the checkout (or beside the folder of worktrees).
    const QString source = qEnvironmentVariable("CORVANE_SOURCE_DIR");
    QDir dir;
    // For a checkout at /a/b/src this tries /a/b/shared and then /a/shared. When neither exists,
    // the directory stays on the last path tried, the file list is empty and the test is skipped.
    for (const QString& up : {QStringLiteral("/.."), QStringLiteral("/../..")}) {
        dir.setPath(source + up + QStringLiteral("/shared/testdata/vcards"));
        if (dir.exists())
            break;
    }
    const QStringList files =
            dir.entryList({QStringLiteral("*.vcf"), QStringLiteral("*.vcard")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        QSKIP("the shared vCard test files are not there");
    // Each file becomes a row with its own name. The name is passed as an argument to "%s", so a
    // percent sign in it is not read as a format.
    for (const QString& f : files)
        QTest::addRow("%s", qPrintable(f)) << dir.filePath(f);
}

void tst_ContactFiles::realVCardsImport()
{
    QFETCH(QString, file);
    QByteArray data = readAll(file);
    // The number of cards expected is counted in the raw bytes, so a new file in the folder gets
    // this check without any change here.
    const int cards = int(data.count("BEGIN:VCARD"));
    IIPod* device = emptyDevice();
    QVERIFY(device);
    int status = 0;
    void* root = import(device, file, nullptr, &status);
    QCOMPARE(status, int(ItemDone));
    QCOMPARE(contactCount(root), cards);
    // The tel: prefix goes, while the ";ext=5555" part stays in the value. The checks by file name
    // are extra; a folder without these files does not fail the test.
    if (file.endsWith(QLatin1String("quoted-list.vcf"))) // quoted type list, a number as a tel URI
        QCOMPARE(propertyTexts(static_cast<ContactListData*>(root)->first),
                 QStringList({QStringLiteral("3/_$!<Home>!$_/+1-555-555-5555;ext=5555")}));
    if (file.endsWith(QLatin1String("vcard-4.0.vcf"))) {
        const ContactNode* forrest = contactNamed(root, QStringLiteral("Forrest"), QStringLiteral("Gump"));
        QVERIFY(forrest);
        // The list is compared unsorted, so the three numbers must come in this order.
        QCOMPARE(valuesOfType(forrest, ContactPropertyPhone),
                 QStringList({QStringLiteral("+11115551212"), QStringLiteral("+14045551212"),
                              QStringLiteral("+14045551213")}));
        QCOMPARE(valuesOfType(forrest, ContactPropertyAddress).size(), 2);
        QCOMPARE(t(forrest->record->jobTitle), QStringLiteral("Shrimp Man"));
    }
    if (file.endsWith(QLatin1String("xing.vcf")))
        QVERIFY(contactNamed(root, QStringLiteral("Hans-Peter"), QStringLiteral("Mustermann")));
}

// The proposal has one entry for each header column. Names and properties then show what an import
// with just that proposal stores.
void tst_ContactFiles::csvFlavours_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("proposal");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QStringList>("properties");

    // A comma and a line break inside quotes belong to the field, which gives "1 Main St, Apt 2"
    // and a note of two lines. The date has the month first: 5/17/1980 is 7534 days before
    // 2001-01-01, or -650937600. The four home address columns join into one property, and the
    // e-mail follows it because its column comes later.
    QTest::addRow("Outlook")
            << QByteArray("Title,First Name,Middle Name,Last Name,Suffix,Company,Job Title,Business Phone,Mobile Phone,"
                          "Home Street,Home City,Home Postal Code,Home Country/Region,E-mail Address,Birthday,Notes\r\n"
                          "Mr.,John,Q.,Public,Jr.,Contoso,Buyer,+1 425 555 0100,+1 425 555 0111,"
                          "\"1 Main St, Apt 2\",Redmond,98052,United States,john@contoso.example,5/17/1980,\"Line "
                          "one\nLine two\"\r\n")
            << QStringList{QStringLiteral("title"),
                           QStringLiteral("first name"),
                           QStringLiteral("middle name"),
                           QStringLiteral("last name"),
                           QStringLiteral("name suffix"),
                           QStringLiteral("company name"),
                           QStringLiteral("job title"),
                           QStringLiteral("business phone"),
                           QStringLiteral("mobile phone"),
                           QStringLiteral("home address Street"),
                           QStringLiteral("home address city"),
                           QStringLiteral("home address postal code"),
                           QStringLiteral("home address country"),
                           QStringLiteral("home email"),
                           QStringLiteral("birthday"),
                           QStringLiteral("notes")}
            << QStringLiteral("Mr.|John|Q.|Public|Jr.|Contoso||Buyer|Line one\nLine two|%1").arg(day(1980, 5, 17))
            << QStringList{
                       QStringLiteral("3/_$!<Work>!$_/+1 425 555 0100"),
                       QStringLiteral("3/_$!<Mobile>!$_/+1 425 555 0111"),
                       QStringLiteral(
                               "5/_$!<Home>!$_//Street=1 Main St, Apt 2/City=Redmond/ZIP=98052/Country=United States"),
                       QStringLiteral("4/_$!<Home>!$_/john@contoso.example")};
    // The file starts with a UTF-8 byte order mark, which must not stick to the first header.
    // "Name" gets no device field, hence the empty first entry. A type column sets the label of
    // the value after it, "* Work" counts as Work, and " ::: " separates several values in one
    // cell, so two phone column pairs yield three numbers. The birthday without a year again falls
    // in 1604.
    QTest::addRow("Google") << QByteArray(
            "\xEF\xBB\xBFName,Given Name,Family Name,Birthday,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,"
            "Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,Address 1 - Type,Address 1 - Street,Address 1 - City\n"
            "Zoë Ångström,Zoë,Ångström,--07-04,* Work,zoe@example.se,Mobile,+46 70 123 45 67 ::: +46 70 765 43 21,"
            "Home Fax,+46 8 123 45,Home,Storgatan 1,Stockholm\n")
                            << QStringList{QString(),
                                           QStringLiteral("first name"),
                                           QStringLiteral("last name"),
                                           QStringLiteral("birthday"),
                                           QStringLiteral("email type"),
                                           QStringLiteral("other email value"),
                                           QStringLiteral("phone type"),
                                           QStringLiteral("other phone value"),
                                           QStringLiteral("phone type"),
                                           QStringLiteral("other phone value"),
                                           QStringLiteral("address type"),
                                           QStringLiteral("other address Street"),
                                           QStringLiteral("other address city")}
                            << QStringLiteral("|Zoë||Ångström||||||%1").arg(day(1604, 7, 4))
                            << QStringList{QStringLiteral("4/_$!<Work>!$_/zoe@example.se"),
                                           QStringLiteral("3/_$!<Mobile>!$_/+46 70 123 45 67"),
                                           QStringLiteral("3/_$!<Mobile>!$_/+46 70 765 43 21"),
                                           QStringLiteral("3/_$!<HomeFAX>!$_/+46 8 123 45"),
                                           QStringLiteral("5/_$!<Home>!$_//Street=Storgatan 1/City=Stockholm")};
    // The header "Title" means the job title here, whereas in the Outlook and Hotmail rows it is
    // the form of address, so a header cannot be matched without regard to the kind of file. A
    // doubled quote inside a quoted field stands for one quote. The nickname column is checked in
    // the proposal alone, since nameText() leaves that field out.
    QTest::addRow("Yahoo") << QByteArray(
            "\"First\",\"Middle\",\"Last\",\"Nickname\",\"Email\",\"Mobile\",\"Work\",\"Title\",\"Company\","
            "\"Home City\",\"Comments\"\n"
            "\"Mei\",\"\",\"Chen\",\"Mimi\",\"mei@yahoo.example\",\"+1 650 555 0123\",\"+1 650 555 0199\","
            "\"Designer\",\"Studio \"\"Nine\"\"\",\"Palo Alto\",\"\"\n")
                           << QStringList{QStringLiteral("first name"),     QStringLiteral("middle name"),
                                          QStringLiteral("last name"),      QStringLiteral("nick name"),
                                          QStringLiteral("home email"),     QStringLiteral("mobile phone"),
                                          QStringLiteral("business phone"), QStringLiteral("job title"),
                                          QStringLiteral("company name"),   QStringLiteral("home address city"),
                                          QStringLiteral("notes")}
                           << QStringLiteral("|Mei||Chen||Studio \"Nine\"||Designer||")
                           << QStringList{QStringLiteral("4/_$!<Home>!$_/mei@yahoo.example"),
                                          QStringLiteral("3/_$!<Mobile>!$_/+1 650 555 0123"),
                                          QStringLiteral("3/_$!<Work>!$_/+1 650 555 0199"),
                                          QStringLiteral("5/_$!<Home>!$_//City=Palo Alto")};
    // The second e-mail column is proposed as the business address and so gets the Work label. The
    // anniversary has the month first too: 6/1/2010 is 1 June, 3438 days after 2001-01-01, or
    // 297043200 seconds. The file has no birthday column, so the expected names end with an empty
    // place.
    QTest::addRow("Hotmail") << QByteArray(
            "First Name,Middle Name,Last Name,Title,E-mail Address,E-mail 2 Address,Home Phone,Pager,"
            "Company,Job Title,Personal Web Page,Anniversary,Notes\r\n"
            "Ola,,Nordmann,,ola@live.example,ola@work.example,+47 22 12 34 56,+47 900 00 000,Equinor,Geologist,"
            "https://ola.example,6/1/2010,Skier\r\n")
                             << QStringList{QStringLiteral("first name"),   QStringLiteral("middle name"),
                                            QStringLiteral("last name"),    QStringLiteral("title"),
                                            QStringLiteral("home email"),   QStringLiteral("business email"),
                                            QStringLiteral("home phone"),   QStringLiteral("pager"),
                                            QStringLiteral("company name"), QStringLiteral("job title"),
                                            QStringLiteral("home url"),     QStringLiteral("Anniversary"),
                                            QStringLiteral("notes")}
                             << QStringLiteral("|Ola||Nordmann||Equinor||Geologist|Skier|")
                             << QStringList{QStringLiteral("4/_$!<Home>!$_/ola@live.example"),
                                            QStringLiteral("4/_$!<Work>!$_/ola@work.example"),
                                            QStringLiteral("3/_$!<Home>!$_/+47 22 12 34 56"),
                                            QStringLiteral("3/_$!<Pager>!$_/+47 900 00 000"),
                                            QStringLiteral("22/_$!<Home>!$_/https://ola.example"),
                                            QStringLiteral("12/_$!<Anniversary>!$_/%1").arg(day(2010, 6, 1))};
}

void tst_ContactFiles::csvFlavours()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, proposal);
    QFETCH(QString, names);
    QFETCH(QStringList, properties);
    const QString path = writeFile(QStringLiteral("contacts.csv"), csv);
    // Declared before the import and so still alive while the task reads the chain.
    Mapping mapping;
    mapping.first = loadcontactcsvfileinfo(path.toUtf8().constData());
    QVERIFY(mapping.first);
    // The proposal is checked first and then handed on unchanged, so a wrong match is reported as
    // such and not as a wrong contact.
    QCOMPARE(mapping.fields(), proposal);
    IIPod* device = emptyDevice();
    QVERIFY(device);
    int status = 0;
    void* root = import(device, path, mapping.first, &status);
    QCOMPARE(status, int(ItemDone));
    QCOMPARE(contactCount(root), 1);
    const ContactNode* c = static_cast<ContactListData*>(root)->first;
    QCOMPARE(nameText(c), names);
    QCOMPARE(propertyTexts(c), properties);
}

// The flavour picks the CSV layout to write. The vCard row shares the number 0 with Hotmail, but
// the suffix keeps their files apart.
void tst_ContactFiles::exportReadBack_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("flavour");
    QTest::addRow("vCard") << QStringLiteral(".vcf") << 0;
    QTest::addRow("Hotmail") << QStringLiteral(".csv") << 0;
    QTest::addRow("Google") << QStringLiteral(".csv") << 1;
    QTest::addRow("Yahoo") << QStringLiteral(".csv") << 2;
    QTest::addRow("Outlook") << QStringLiteral(".csv") << 3;
}

void tst_ContactFiles::exportReadBack()
{
    QFETCH(QString, suffix);
    QFETCH(int, flavour);
    IIPodPlaylist* list = listOfKind(m_phone, PlaylistKindContactEntries);
    QVERIFY(list);
    const QString path = m_files.filePath(QStringLiteral("export-%1%2").arg(flavour).arg(suffix));
    ContactTaskList tasks;
    int count = 0;
    // One task for each contact, with the same target path in all of them, so the exporter has to
    // collect the whole run in one file and must not start it anew for each item.
    for (ContactEntryNode* n = list->secondList(); n; n = n->next, ++count) {
        taskitem_st* item = tasks.append(TaskExportContactEntry, m_phone);
        item->csvFlavour = flavour;
        item->exportFilePath = dup(path); // one file for the whole run
        item->contactEntry = n->entry;
    }
    QCOMPARE(count, 12);
    QVERIFY(tasks.run());
    // Twelve items, each with its own status; run() alone would not show that one of them failed.
    QCOMPARE(tasks.statuses(), QList<int>(12, ItemDone));
    const QByteArray written = readAll(path);
    if (suffix == QLatin1String(".vcf")) {
        // CRLF line ends, no line longer than 75 octets, valid UTF-8.
        QCOMPARE(written.count("BEGIN:VCARD"), 12);
        QVERIFY(!written.contains("\n\n"));
        for (const QByteArray& line : written.split('\n')) {
            // Splitting at the line feed leaves the carriage return on each piece. Just the piece
            // after the last line feed may be empty.
            QVERIFY(line.isEmpty() || line.endsWith('\r'));
            // 75 octets of content and the carriage return make 76.
            QVERIFY2(line.size() <= 76, line.constData());
        }
    } else {
        // The CSV files begin with the UTF-8 byte order mark.
        QVERIFY(written.startsWith("\xEF\xBB\xBF"));
    }

    // A new device, so what is read back comes from the exported file alone.
    IIPod* device = emptyDevice();
    QVERIFY(device);
    Mapping mapping;
    // A CSV file needs its columns matched before the import; for a vCard the chain stays null.
    if (suffix == QLatin1String(".csv")) {
        mapping.first = loadcontactcsvfileinfo(path.toUtf8().constData());
        QVERIFY(mapping.first);
    }
    int status = 0;
    void* root = import(device, path, mapping.first, &status);
    QCOMPARE(status, int(ItemDone));
    void* original = sourceOf(m_phone, PlaylistKindContacts)->root();
    if (suffix == QLatin1String(".vcf")) {
        // vCard keeps every field.
        QCOMPARE(contactTexts(root), contactTexts(original));
    } else {
        // A CSV file keeps names, numbers and addresses; some labels have no column.
        auto essentials = [](void* r) {
            // Reduces a contact to what each of the CSV layouts is expected to keep. Phones and
            // e-mails are compared without labels and in sorted order, because the columns may
            // change both. The joined texts are sorted as well, so the order of the contacts does
            // not matter.
            QStringList out;
            for (const ContactNode* n = static_cast<ContactListData*>(r)->first; n; n = n->next) {
                QStringList phones = valuesOfType(n, ContactPropertyPhone),
                            mails = valuesOfType(n, ContactPropertyEmail);
                phones.sort();
                mails.sort();
                out.append(QStringList{t(n->record->firstName), t(n->record->lastName), t(n->record->organization),
                                       t(n->record->notes), t(n->record->birthday), phones.join(QLatin1Char(',')),
                                       mails.join(QLatin1Char(','))}
                                   .join(QLatin1Char('|')));
            }
            out.sort();
            return out;
        };
        QCOMPARE(essentials(root), essentials(original));
    }
}

void tst_ContactFiles::deleteAndRestore()
{
    // Has a name of its own, because this test deletes contacts and the shared phone must keep its
    // twelve.
    IIPod* device = connectDevice(&m_listener, QStringLiteral("restore"));
    QVERIFY(device);
    PimDataSource* source = sourceOf(device, PlaylistKindContacts);
    // These are copies of the texts, so they remain valid after the source releases its list. They
    // are the measure for the restore at the end.
    const QStringList before = contactTexts(source->root());
    const QString folder = m_files.filePath(QStringLiteral("backup"));
    QVERIFY(QDir().mkpath(folder));
    // Taken while the device still has all its contacts, as the later steps read from this folder.
    QVERIFY(source->backup(folder.toUtf8().constData()));
    source->release();

    // Two contacts deleted through their device objects; one of another device is refused.
    IIPodPlaylist* list = listOfKind(device, PlaylistKindContactEntries);
    ContactTaskList deletes;
    int n = 0;
    // Stops after two contacts, or earlier on a shorter list.
    for (ContactEntryNode* e = list->secondList(); e && n < 2; e = e->next, ++n)
        deletes.append(TaskDeleteContact, device)->contactToDelete = e->entry;
    deletes.append(TaskDeleteContact, device)->contactToDelete =
            listOfKind(m_phone, PlaylistKindContactEntries)->secondList()->entry;
    // A valid address that belongs to no contact: the task has to check the pointer against the
    // device's own contacts and fail the item.
    deletes.append(TaskDeleteContact, device)->contactToDelete = &n; // not a contact at all
    QVERIFY(deletes.run());
    // The refused items neither stop the run nor undo the two deletions before them.
    QCOMPARE(deletes.statuses(), QList<int>({ItemDone, ItemDone, ItemFailed, ItemFailed}));
    // Without the release, the count could come from the list loaded before the deletion. 12
    // contacts less 2 leave 10, and the other device still has its 12.
    source->release();
    QCOMPARE(contactCount(source->root()), 10);
    QCOMPARE(contactCount(sourceOf(m_phone, PlaylistKindContacts)->root()), 12);

    // A contact of the backup exported as a plain record.
    void* reader = nullptr;
    QVERIFY(InitBackupContact(&reader));
    auto* backup = static_cast<BackupContactReader*>(reader);
    void* root = nullptr;
    // The root and the records under it belong to the reader and can be used until close().
    QVERIFY(backup->open(folder.toUtf8().constData(), &root, 1));
    const ContactNode* ada = contactNamed(root, QStringLiteral("Ada"), QStringLiteral("Lindqvist"));
    QVERIFY(ada);
    const QString card = m_files.filePath(QStringLiteral("ada.vcf"));
    ContactTaskList exports;
    // No device is given: the item carries the contact itself.
    taskitem_st* item = exports.append(TaskExportContactNode, nullptr);
    item->nodeExportFilePath = dup(card);
    // Just the pointers are copied, so the backup has to stay open until the export has run. The
    // task list does not free them.
    item->contactNodeCopy.record = ada->record;
    item->contactNodeCopy.firstProperty = ada->firstProperty;
    // Copied with dup(), because the task list frees this field and the string in the root belongs
    // to the reader.
    item->contactSourcePath = dup(QString::fromUtf8(static_cast<ContactListData*>(root)->source));
    QVERIFY(exports.run());
    QCOMPARE(item->status, int(ItemDone));
    QVERIFY(readAll(card).contains("PHOTO;ENCODING=b;TYPE=JPEG:"));
    // The N line has the family name first and keeps its five places, although three of them are
    // empty.
    QVERIFY(readAll(card).contains("N:Lindqvist;Ada;;;"));

    // The restore replaces the device's contacts by the marked records of the backup.
    for (ContactNode* c = static_cast<ContactListData*>(root)->first; c; c = c->next)
        c->record->restoreMark = 1;
    ContactTaskList restore;
    // The list is borrowed from the reader. Since each record was marked, the device should get
    // back the two deleted contacts along with the other ten.
    restore.append(TaskRestoreContacts, device)->restoreData = static_cast<ContactListData*>(root);
    QVERIFY(restore.run());
    QCOMPARE(restore.statuses(), QList<int>({ItemDone}));
    source->release();
    // Both sides are sorted texts without ids, so restored contacts may have new ids and a new
    // order.
    QCOMPARE(contactTexts(source->root()), before);
    // Must come after the restore, which still reads the backup's records.
    backup->close();
    // A closed backup's records are no longer taken.
    ContactTaskList stale;
    // Passes the old address on purpose. The task has to recognise that the list is no longer open
    // and fail the item without reading it.
    stale.append(TaskRestoreContacts, device)->restoreData = static_cast<ContactListData*>(root);
    QVERIFY(stale.run());
    QCOMPARE(stale.statuses(), QList<int>({ItemFailed}));
    UninitBackupContact(&reader);
}

void tst_ContactFiles::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("csv");
    // A second card begins before the first has ended, and neither has an END line.
    QTest::addRow("vCard without END") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Roe;Rick;;;\r\n")
                                       << false;
    // Ends in the middle of a value, without a line end or an END line.
    QTest::addRow("vCard cut short") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nTEL:1") << false;
    // The byte FC alone is not valid UTF-8, and the card names no other charset.
    QTest::addRow("vCard in Latin-1 without its charset")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xFCller;J\xFCrgen;;;\r\nEND:VCARD\r\n") << false;
    QTest::addRow("text outside a card") << QByteArray("Hello\r\nBEGIN:VCARD\r\nN:Doe;Jane\r\nEND:VCARD\r\n") << false;
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first of them.
    QTest::addRow("not a vCard") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    // The first row has three fields and would be a good contact; the second has two. The file
    // must be refused as a whole, so Ann may not be stored either.
    QTest::addRow("CSV with ragged rows")
            << QByteArray("First Name,Last Name,Mobile Phone\r\nAnn,Lee,+1 555 0100\r\nBob,Ray\r\n") << true;
    // The quote before Lee is never closed, so the line end and the last row fall inside that
    // field.
    QTest::addRow("CSV with an open quote") << QByteArray("First Name,Last Name\r\nAnn,\"Lee\r\nBob,Ray\r\n") << true;
    QTest::addRow("CSV in Latin-1") << QByteArray("First Name,Last Name\r\nJ\xFCrgen,M\xFCller\r\n") << true;
}

void tst_ContactFiles::badFilesChangeNothing()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, csv);
    const QString path = writeFile(csv ? QStringLiteral("bad.csv") : QStringLiteral("bad.vcf"), data);
    // The contact database file of the shared phone. Comparing its hash before and after shows
    // changes that the contact count would miss.
    const QString store = m_root->filePath(QStringLiteral("phone/PIM/addressbook.db"));
    const QByteArray before = sha(store);
    if (csv) // the file is refused before any column is matched
        QVERIFY(!loadcontactcsvfileinfo(path.toUtf8().constData()));
    // Also when the application imports it with a matching of its own.
    CsvFieldMatch last{const_cast<char*>("Last Name"), "last name", nullptr};
    CsvFieldMatch first{const_cast<char*>("First Name"), "first name", &last};
    int status = 0;
    void* root = import(m_phone, path, csv ? &first : nullptr, &status);
    // The import itself returns a root here: the run ends normally and just the item has failed,
    // which is why the phone's contacts can be counted next.
    QCOMPARE(status, int(ItemFailed));
    QCOMPARE(contactCount(root), 12);
    QCOMPARE(sha(store), before);
}

// Starts with a QCoreApplication instead of a GUI application, so the test needs no display. The
// event loop it provides is what run() waits with.
QTEST_GUILESS_MAIN(tst_ContactFiles)
#include "tst_ContactFiles.moc"
