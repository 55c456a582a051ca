// Every picture the program loads is shipped: the picture names the sources of the main
// module, the framework and the pop-up name (as text, or in their forms), and every
// picture a skin's style sheets point at.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class tst_ShippedPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesNamedInTheCode_data();
    void picturesNamedInTheCode();
    void picturesOfTheStyleSheets_data();
    void picturesOfTheStyleSheets();

private:
    static QString readText(const QString& path);

    // Every file of the product folder, by its path below it and by its name.
    QStringList m_productFiles;
    QSet<QString> m_productNames;
};

namespace {

const QString kSource = QStringLiteral(CORVANE_SOURCE_DIR);

QStringList filesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

QString tst_ShippedPictures::readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void tst_ShippedPictures::initTestCase()
{
    const QString product = kSource + QStringLiteral("/product");
    QVERIFY(QFileInfo(product).isDir());
    for (const QString& file : filesBelow(product, {QStringLiteral("*")})) {
        m_productFiles << file.mid(product.size());
        m_productNames.insert(QFileInfo(file).fileName());
    }
}

void tst_ShippedPictures::picturesNamedInTheCode_data()
{
    QTest::addColumn<QString>("picture");
    // A picture's name in a text of the code: a name with at least one letter before the
    // extension, possibly with folders ("/device_ico/music_ico.png"); suffixes that names
    // are made from (".png", "169.png") and patterns ("%1_back.png") are no names.
    static const QRegularExpression literal(QStringLiteral("\"([^\"%\\n]*[A-Za-z][^\"%\\n.]*\\.(?:png|gif|jpg))\""));
    // A form's picture: <pixmap>:/images/x.png</pixmap>, <normaloff>...</normaloff>.
    static const QRegularExpression formPicture(QStringLiteral(">\\s*:?/?([^<>\\s][^<>]*\\.(?:png|gif|jpg))\\s*<"));
    QSet<QString> seen;
    for (const char* folder : {"corvane", "framework", "bellwick"}) {
        const QString root = kSource + QLatin1Char('/') + QLatin1String(folder);
        for (const QString& file : filesBelow(root, {"*.cpp", "*.h", "*.ui"})) {
            const QString text = readText(file);
            const QRegularExpression& pattern = file.endsWith(QLatin1String(".ui")) ? formPicture : literal;
            for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
                const QString picture = match.captured(1);
                const QString row = picture + QStringLiteral(" in ") + file.mid(kSource.size() + 1);
                if (!seen.contains(picture)) {
                    seen.insert(picture);
                    QTest::newRow(qPrintable(row)) << picture;
                }
            }
        }
    }
    // The walk found the pictures it must find.
    QVERIFY(seen.contains(QStringLiteral("/device_ico/epub_ico.png")));
    QVERIFY(seen.contains(QStringLiteral("undevice.png")));
}

void tst_ShippedPictures::picturesNamedInTheCode()
{
    QFETCH(QString, picture);
    // The graphics makers' logos in the acceleration settings are not ours to ship: they
    // show only when present, and the maker's name stands in for them.
    static const QSet<QString> optional = {QStringLiteral("about_cuda.png"), QStringLiteral("about_ati.png")};
    if (optional.contains(QFileInfo(picture).fileName()))
        QSKIP("shown only when present, with a text in its place");
    // The name is shipped, and so is its folder part when it has one.
    QVERIFY2(m_productNames.contains(QFileInfo(picture).fileName()), qPrintable(picture));
    if (picture.contains(QLatin1Char('/'))) {
        const QString tail = picture.startsWith(QLatin1Char('/')) ? picture : QLatin1Char('/') + picture;
        const bool found = std::any_of(m_productFiles.cbegin(), m_productFiles.cend(),
                                       [&tail](const QString& file) { return file.endsWith(tail); });
        QVERIFY2(found, qPrintable(picture));
    }
}

void tst_ShippedPictures::picturesOfTheStyleSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("url");
    // url(:/x) names a file below the sheet's own folder, url(:/../x) one below its parent.
    static const QRegularExpression urlPattern(QStringLiteral("url\\(\\s*[\"']?:/([^\"')]+)[\"']?\\s*\\)"));
    int count = 0;
    for (const QString& sheet : filesBelow(kSource + QStringLiteral("/product/skin"), {"*.css"})) {
        for (const QRegularExpressionMatch& match : urlPattern.globalMatch(readText(sheet))) {
            ++count;
            QTest::addRow("%s in %s", qPrintable(match.captured(1)),
                          qPrintable(sheet.mid(kSource.size() + 1) + QLatin1Char('#') + QString::number(count)))
                    << sheet << match.captured(1);
        }
    }
    QVERIFY(count > 0);
}

void tst_ShippedPictures::picturesOfTheStyleSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, url);
    const QString path = QDir::cleanPath(QFileInfo(sheet).absolutePath() + QLatin1Char('/') + url);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
}

QTEST_GUILESS_MAIN(tst_ShippedPictures)

#include "tst_ShippedPictures.moc"
