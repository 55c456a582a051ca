/*
 * Checks how a product type and a device's model code lead to a kind number from 0 to 6, and how
 * kinds and item types lead to file dialog filters and to the files an import keeps. Expected
 * values are written out in full or as counts per group, so a change to the extension tables shows
 * up here. The product type is the global ProductType, which two of the tests set before they
 * build a filter and which cleanup() puts back. No device is needed, since a model code is a plain
 * number and -1 stands for no device.
 */
#include "device/settings/ProductConfiguration.h"
#include "device/utils/IMFileInputFilter.h"

#include <QTest>

class tst_IMFileInputFilter : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row too. Without it the type 5 of the last row would reach the tests
    // that never set ProductType.
    void cleanup() { ProductType = 0; }
    void importKind_data();
    void importKind();
    void patterns();
    void filterStrings_data();
    void filterStrings();
    void selectedFilter_data();
    void selectedFilter();
    void supportedFiles_data();
    void supportedFiles();
    void contactFiles();

private:
    // Files of every kind, as a folder scan or a drop would hand them over.
    static QStringList importFiles()
    {
        // supportedFiles_data() picks its expected files by index, so the order here is part of
        // the test. Upper-case endings are in the list to show that case is ignored.
        return {QStringLiteral("/a/SONG.MP3"), QStringLiteral("/a/film.mkv"),  QStringLiteral("/a/book.epub"),
                QStringLiteral("/a/tone.m4r"), QStringLiteral("/a/notes.txt"), QStringLiteral("/a/pic.JPG")};
    }
};

void tst_IMFileInputFilter::importKind_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<int>("kind");
    QTest::addRow("no device") << 0 << -1 << 2;
    QTest::addRow("shuffle") << 0 << 22 << 0;
    QTest::addRow("nano 6") << 0 << 33 << 1;
    QTest::addRow("touch 1") << 0 << 20 << 3;
    QTest::addRow("first phone") << 0 << 21 << 4;
    QTest::addRow("phone 4") << 0 << 26 << 5;
    QTest::addRow("classic") << 0 << 28 << 2;
    // Type 4 changes the answer for some models only: touch 1 falls from 3 to 2, while the shuffle
    // keeps 0.
    QTest::addRow("product 4, phone 3G") << 4 << 24 << 4;
    QTest::addRow("product 4, touch 1") << 4 << 20 << 2;
    QTest::addRow("product 4, shuffle") << 4 << 22 << 0;
    // Type 5 overrides the device: model 22 gives 0 under type 0, but 6 here.
    QTest::addRow("product 5, any device") << 5 << 22 << 6;
    QTest::addRow("product 5, no device") << 5 << -1 << 6;
}

void tst_IMFileInputFilter::importKind()
{
    QFETCH(int, productType);
    QFETCH(int, modelCode);
    QFETCH(int, kind);
    ProductType = productType;
    IMFileInputFilter filter;
    QCOMPARE(filter.importKind(modelCode), kind);
}

void tst_IMFileInputFilter::patterns()
{
    IMFileInputFilter filter;
    // The groups are 41 video, 16 audio and 12 image patterns, 69 in all. Kind 5 below adds 1 for
    // ringtones and 2 for books, which makes 72.
    QCOMPARE(filter.extensionsForKind(2).size(), 41 + 16 + 12);
    QCOMPARE(filter.extensionsForKind(5).size(), 41 + 16 + 1 + 2 + 12);
    QVERIFY(filter.extensionsForKind(7).isEmpty());
    // Entries are separated by two semicolons. Entry 0 is the combined one, so entry 1 is the
    // first single group.
    const QString video = filter.filterStringForKind(2).section(QStringLiteral(";;"), 1, 1);
    QVERIFY(video.startsWith(QStringLiteral("All Support Video Files(*.ts;*.mts;*.m2ts;")));
    QVERIFY(video.endsWith(QStringLiteral("*.mjpeg;*.webm;)")));
    // The table's repeats stay in the pattern.
    QCOMPARE(video.count(QStringLiteral("*.mov;")), 2);
    QCOMPARE(video.count(QStringLiteral("*.ts;")), 2);
}

void tst_IMFileInputFilter::filterStrings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // A kind with one group has no combined entry. Each pattern, the last included, is followed by
    // a semicolon.
    QTest::addRow("audio alone")
            << 0
            << QStringLiteral("All Support Audio Files(*.mp3;*.mp2;*.aac;*.ac3;*.wav;*.wma;*.m4a;*.ra;*.ram;*.ogg;"
                              "*.au;*.aif;*.aiff;*.ape;*.flac;*.cue;)");
    QTest::addRow("books alone") << 6 << QStringLiteral("All Support Books Files(*.pdf;*.epub;)");
    // With two groups a combined entry comes first, its 16 audio patterns before the 12 image
    // ones, and then each group again by itself.
    QTest::addRow("audio and image")
            << 1
            << QStringLiteral(
                       "All Support Files(*.mp3;*.mp2;*.aac;*.ac3;*.wav;*.wma;*.m4a;*.ra;*.ram;*.ogg;*.au;*.aif;"
                       "*.aiff;*.ape;*.flac;*.cue;*.jpg;*.png;*.bmp;*.gif;*.jpeg;*.tiff;*.pcx;*.ras;*.tga;*.wbmp;"
                       "*.xbm;*.xpm;);;All Support Audio Files(*.mp3;*.mp2;*.aac;*.ac3;*.wav;*.wma;*.m4a;*.ra;"
                       "*.ram;*.ogg;*.au;*.aif;*.aiff;*.ape;*.flac;*.cue;);;All Support Image Files(*.jpg;*.png;"
                       "*.bmp;*.gif;*.jpeg;*.tiff;*.pcx;*.ras;*.tga;*.wbmp;*.xbm;*.xpm;)");
    QTest::addRow("unknown kind") << 9 << QString();
}

void tst_IMFileInputFilter::filterStrings()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    IMFileInputFilter filter;
    QCOMPARE(filter.filterStringForKind(kind), expected);
}

// Three item types share the image filter, and a type without a group of its own gets an empty
// string.
void tst_IMFileInputFilter::selectedFilter_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("start");
    QTest::addRow("music") << 4 << QStringLiteral("All Support Audio Files(");
    QTest::addRow("movies") << 6 << QStringLiteral("All Support Video Files(");
    QTest::addRow("books") << 7 << QStringLiteral("All Support Books Files(");
    QTest::addRow("ringtones") << 9 << QStringLiteral("All Support Ringtone Files(");
    QTest::addRow("camera roll") << 14 << QStringLiteral("All Support Image Files(");
    QTest::addRow("album") << 15 << QStringLiteral("All Support Image Files(");
    QTest::addRow("camera roll 2") << 37 << QStringLiteral("All Support Image Files(");
    QTest::addRow("all tracks") << 2 << QString();
}

void tst_IMFileInputFilter::selectedFilter()
{
    QFETCH(int, itemType);
    QFETCH(QString, start);
    IMFileInputFilter filter;
    const QString selected = filter.selectedFilterString(itemType);
    // Every string starts with an empty one, so startsWith() would pass whatever came back.
    if (start.isEmpty())
        QVERIFY(selected.isEmpty());
    else
        QVERIFY2(selected.startsWith(start), qPrintable(selected));
}

void tst_IMFileInputFilter::supportedFiles_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<QStringList>("kept");
    const QStringList files = importFiles();
    // Without a device the kind is 2: the book, the ringtone and the text file drop out. The rest
    // keep their order and spelling.
    QTest::addRow("no device: video, audio, image") << 0 << -1 << QStringList{files[0], files[1], files[5]};
    QTest::addRow("phone: everything it takes")
            << 0 << 26 << QStringList{files[0], files[1], files[2], files[3], files[5]};
    QTest::addRow("shuffle: audio only") << 0 << 22 << QStringList{files[0]};
    // Model 26 alone would keep five files; product type 5 leaves the book.
    QTest::addRow("books product") << 5 << 26 << QStringList{files[2]};
}

void tst_IMFileInputFilter::supportedFiles()
{
    QFETCH(int, productType);
    QFETCH(int, modelCode);
    QFETCH(QStringList, kept);
    ProductType = productType;
    IMFileInputFilter filter;
    QCOMPARE(filter.filterSupportedFiles(importFiles(), modelCode), kept);
}

void tst_IMFileInputFilter::contactFiles()
{
    IMFileInputFilter filter;
    // The whole last ending decides: vcard is not vcf, and d.csv.txt counts as txt. A name that is
    // kept keeps its upper case.
    const QStringList files{QStringLiteral("a.VCF"), QStringLiteral("b.csv"), QStringLiteral("c.vcard"),
                            QStringLiteral("d.csv.txt")};
    QCOMPARE(filter.filterContactFiles(files), (QStringList{QStringLiteral("a.VCF"), QStringLiteral("b.csv")}));
}

// A QCoreApplication is enough, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_IMFileInputFilter)
#include "tst_IMFileInputFilter.moc"
