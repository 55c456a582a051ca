#include "device/codes/DeviceModelCodes.h"
#include "device/nodes/AppleDevice.h"
#include "device/utils/IMFileInputFilter.h"
#include "device/utils/SharedUtils.h"

#include <prandel/PrandelModel.h>

#include <QFileInfo>
#include <QSet>
#include <QtTest>

// The device model code table: the answers every former table gave for each code, and
// the files and profiles the rows name.
class tst_DeviceModelCodes : public QObject
{
    Q_OBJECT

private slots:
    void answersAsBefore_data();
    void answersAsBefore();
    void rowsAreOrderedAndUnique();
    void iconsAndPresetPicturesAreShipped();
    void profilesAreShipped();
    void familiesFollowTheIcons();

private:
    static QString skinFolder() { return qEnvironmentVariable("CORVANE_SOURCE_DIR") + "/product/resources/device_ico"; }
};

namespace {

// Colour codes the pictures are looked up for: every code the table could name and more.
constexpr int kLastColor = 60;

void row(int code, const char* icon, int profile, int importKind, bool refusesBooks, bool scanDropsBooks,
         const char* pictures)
{
    QTest::addRow("code %d", code) << code << QString::fromLatin1(icon) << profile << importKind << refusesBooks
                                   << scanDropsBooks << QString::fromLatin1(pictures);
}

} // namespace

// Taken from the separate tables before they became one: the tree icon, the first
// conversion profile, the import kind, the two book limits and every picture other
// than "undevice.png" (colour:file, ";" between them).
void tst_DeviceModelCodes::answersAsBefore_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("importKind");
    QTest::addColumn<bool>("refusesBooks");
    QTest::addColumn<bool>("scanDropsBooks");
    QTest::addColumn<QString>("pictures");
    row(-1, "/ipod_ico.png", 0, 2, false, false, "");
    row(0, "/ipod_ico.png", 0, 2, false, false, "0:");
    row(1, "/ipod_ico.png", 0, 2, false, false, "");
    row(2, "/ipod_ico.png", 0, 2, false, false, "");
    row(3, "/ipod_ico.png", 0, 2, false, false, "");
    row(4, "/ipod_ico.png", 0, 2, false, false, "");
    row(5, "/ipod_ico.png", 0, 2, false, false, "2:color.png;3:color u2.png");
    row(6, "/ipod_ico.png", 0, 2, false, false, "");
    row(7, "/ipod_ico.png", 0, 2, false, false,
        "6:mini silver.png;7:mini blue.png;8:mini pink.png;9:mini green.png;10:mini gold.png");
    row(8, "/ipod_ico.png", 0, 2, false, false, "6:mini silver.png;7:mini blue.png;8:mini pink.png;9:mini green.png");
    row(9, "/ipod_ico.png", 0, 0, false, false, "11:shuffle white 1.png");
    row(10, "/ipod_ico.png", 0, 0, false, false,
        "27:shuffle silver 2.png;28:shuffle pink 2.png;29:shuffle lighte blue_1 2.png;30:shuffle green "
        "2.png;31:shuffle orange 2.png;41:shuffle gold_1.png");
    row(11, "/ipod_ico.png", 0, 0, false, true,
        "27:shuffle silver 3.png;29:shuffle blue 3.png;30:shuffle silver 3.png;32:shuffle silver 3.png;33:shuffle "
        "silver 3.png");
    row(12, "/ipod_ico.png", 0, 1, false, false, "12:nano white 1.png;13:nano black 1.png");
    row(13, "/ipod_ico.png", 0, 1, false, false,
        "13:nano black 2.png;18:nano silver 4.png;19:nano blue 2.png;20:nano green 2.png;21:nano pink 2.png;22:nano "
        "red 2.png");
    row(14, "/ipod_ico.png", 0, 2, true, false,
        "13:nano black 3.png;18:nano white 3.png;19:nano blue 3.png;20:nano green 3.png;22:nano red 2.png");
    row(15, "/ipod_ico.png", 0, 2, true, false,
        "13:nano black 4.png;18:nano silver 4.png;19:nano blue 4.png;20:nano green 4.png;21:nano pink 4.png;22:nano "
        "red 4.png;23:nano yellow 4.png;24:nano purple 4.png;25:nano orange 4.png");
    row(16, "/ipod_ico.png", 0, 2, false, false, "14:video white.png;15:video black.png;17:video u2.png");
    row(17, "/ipod_ico.png", 0, 2, false, false, "14:video white.png;15:video black.png;17:video u2.png");
    row(18, "/ipod_ico.png", 0, 2, false, false, "34:classic.png;35:classic black 1.png");
    row(19, "/ipod_ico.png", 0, 2, false, false, "");
    row(20, "/itouch_ico.png", 0, 3, false, false, "36:iTouch 1.png");
    row(21, "/iphone_ico.png", 0, 4, false, false, "26:iphone 1.png");
    row(22, "/ipod_ico.png", 0, 0, true, true,
        "27:shuffle silver 4.png;28:shuffle pink 4.png;29:shuffle blue 4.png;30:shuffle green 4.png;37:shuffle black "
        "1.png;42:shuffle stainless 3.png");
    row(23, "/itouch_ico.png", 0, 3, false, false, "36:itouch 2.png");
    row(24, "/iphone_ico.png", 0, 5, false, false, "38:iphone 3g white.png;39:iphone 3g.png");
    row(25, "/iphone_ico.png", 0, 5, false, false, "38:iphone 3gs white.png;39:iphone 3gs.png");
    row(26, "/iphone_ico.png", 14, 5, false, false, "39:iphone 4.png");
    row(27, "/iphone_ico.png", 36, 5, false, false, "39:iphone 4s black.png");
    row(28, "/ipod_ico.png", 0, 2, false, false, "35:classic black 3.png");
    row(29, "/ipod_ico.png", 0, 2, true, false,
        "13:nano black 5.png;18:nano silver 5.png;19:nano blue 5.png;20:nano green 5.png;21:nano pink 5.png;22:nano "
        "red 5.png;23:nano yellow 5.png;24:nano purple 5.png;25:nano orange 5.png");
    row(30, "/itouch_ico.png", 0, 3, false, false, "36:itouch 3.png");
    row(31, "/ipad_ico.png", 0, 3, false, false, "40:ipad.png");
    row(32, "/itouch_ico.png", 1, 5, false, false, "36:itouch 4.png");
    row(33, "/ipod_ico.png", 0, 1, true, false,
        "13:nano black 6.png;18:nano silver 6.png;19:nano blue 6.png;20:nano green 6.png;21:nano pink 6.png;22:nano "
        "red 6.png;25:nano orange 6.png");
    row(34, "/ipad_ico.png", 25, 5, false, false, "43:ipad 2 black.png;44:ipad 2 white.png");
    row(35, "/iphone_ico.png", 0, 2, false, false, "39:iphone 4.png");
    row(36, "/itouch_ico.png", 0, 2, false, false, "46:itouch 4.png");
    row(37, "/ipad_ico.png", 39, 5, false, false, "47:ipad 3 white.png");
    row(38, "/ipad_ico.png", 46, 5, false, false, "48:iPad mini.png");
    row(39, "/ipad_ico.png", 49, 5, false, false, "49:ipad 4.png");
    row(40, "/iphone_ico.png", 40, 5, false, false, "39:iPhone 5.png");
    row(41, "/itouch_ico.png", 1, 5, false, false, "36:itouch 5.png");
    row(42, "/ipod_ico.png", 45, 2, false, false,
        "13:iPod nano 7.png;18:iPod nano 7.png;19:iPod nano 7.png;20:iPod nano 7.png;21:iPod nano 7.png;22:iPod nano "
        "7.png;23:iPod nano 7.png;24:iPod nano 7.png");
    row(43, "/iphone_ico.png", 0, 5, false, false, "39:iPhone 5s.png");
    row(44, "/iphone_ico.png", 0, 5, false, false, "39:iPhone 5c.png");
    row(45, "/ipad_ico.png", 0, 5, false, false, "48:iPad mini 2.png");
    row(46, "/ipad_ico.png", 49, 5, false, false, "50:ipad 5.png");
    row(47, "/ipod_ico.png", 0, 2, false, false, "");
    row(48, "/ipod_ico.png", 0, 2, false, false, "");
    row(49, "/ipod_ico.png", 0, 2, false, false, "");
    row(50, "/ipod_ico.png", 0, 2, false, false, "");
    row(51, "/ipod_ico.png", 0, 2, false, false, "");
    row(52, "/ipod_ico.png", 0, 2, false, false, "");
    row(53, "/ipod_ico.png", 0, 2, false, false, "");
    row(54, "/ipod_ico.png", 0, 2, false, false, "");
    row(55, "/ipod_ico.png", 0, 2, false, false, "");
    row(56, "/ipod_ico.png", 0, 2, false, false, "");
    row(57, "/ipod_ico.png", 0, 2, false, false, "");
    row(58, "/ipod_ico.png", 0, 2, false, false, "");
    row(59, "/ipod_ico.png", 0, 2, false, false, "");
    row(60, "/ipod_ico.png", 0, 2, false, false, "");
}

void tst_DeviceModelCodes::answersAsBefore()
{
    QFETCH(int, code);
    QFETCH(QString, icon);
    QFETCH(int, profile);
    QFETCH(int, importKind);
    QFETCH(bool, refusesBooks);
    QFETCH(bool, scanDropsBooks);
    QFETCH(QString, pictures);

    QCOMPARE(AppleDevice::iconPathForModel(code), icon);
    QCOMPARE(profileIdForModel(code), profile);
    QCOMPARE(IMFileInputFilter().importKind(code), importKind);
    QCOMPARE(DeviceModelCodes::refusesBooks(code), refusesBooks);
    QCOMPARE(DeviceModelCodes::scanDropsBooks(code), scanDropsBooks);

    QHash<int, QString> named;
    for (const QString& entry : pictures.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        named.insert(entry.section(QLatin1Char(':'), 0, 0).toInt(), entry.section(QLatin1Char(':'), 1));
    for (int color = -1; color <= kLastColor; ++color) {
        const QString expected = named.value(color, QStringLiteral("undevice.png"));
        QVERIFY2(devicePictureName(color, code) == expected,
                 qPrintable(QStringLiteral("colour %1 gives \"%2\"").arg(color).arg(devicePictureName(color, code))));
    }
    QCOMPARE(devicePictureName(nullptr), QStringLiteral("undevice.png"));
}

void tst_DeviceModelCodes::rowsAreOrderedAndUnique()
{
    const QList<DeviceModelCodes::Row>& rows = DeviceModelCodes::rows();
    QVERIFY(!rows.isEmpty());
    for (qsizetype i = 1; i < rows.size(); ++i)
        QVERIFY2(rows[i - 1].code < rows[i].code, qPrintable(QString::number(rows[i].code)));
    for (const DeviceModelCodes::Row& row : rows) {
        QCOMPARE(DeviceModelCodes::find(row.code), &row);
        QSet<int> colors;
        for (const DeviceModelCodes::Picture& picture : row.pictures) {
            QVERIFY2(!colors.contains(picture.colorCode), qPrintable(QString::number(row.code)));
            colors.insert(picture.colorCode);
        }
    }
    QVERIFY(!DeviceModelCodes::find(-1));
    QVERIFY(!DeviceModelCodes::find(6));
    QVERIFY(!DeviceModelCodes::find(1000));
}

void tst_DeviceModelCodes::iconsAndPresetPicturesAreShipped()
{
    for (int code = -1; code <= 100; ++code) {
        const QString icon = skinFolder() + DeviceModelCodes::iconFor(code);
        QVERIFY2(QFileInfo(icon).isFile(), qPrintable(icon));
    }
    QVERIFY(QFileInfo(skinFolder() + "/undevice.png").isFile());
    // The simulated devices' models and colours (corvane-simdevice's presets).
    const int presets[][2] = {{26, 39}, {41, 36}, {34, 43}, {28, 35}, {29, 18}, {22, 27}};
    for (const auto& preset : presets) {
        const QString picture = DeviceModelCodes::pictureFor(preset[0], preset[1]);
        QVERIFY2(picture != QLatin1String("undevice.png"), qPrintable(QString::number(preset[0])));
        QVERIFY2(QFileInfo(skinFolder() + '/' + picture).isFile(), qPrintable(picture));
    }
}

void tst_DeviceModelCodes::profilesAreShipped()
{
    PrandelModel model;
    QVERIFY(model.loadProfileFromDB(qEnvironmentVariable("CORVANE_SOURCE_DIR") + "/product/profile.data", 2, QString(),
                                    QString(), QString()));
    // The product's device group, where the transfer window looks the profile up.
    constexpr int deviceGroup = 2;
    int named = 0;
    for (const DeviceModelCodes::Row& row : DeviceModelCodes::rows()) {
        if (row.profileId <= 0)
            continue;
        ++named;
        QVERIFY2(model.indexByGroupIDAndProfileID(deviceGroup, row.profileId).isValid(),
                 qPrintable(QStringLiteral("code %1, profile %2").arg(row.code).arg(row.profileId)));
    }
    QVERIFY(named > 0);
}

void tst_DeviceModelCodes::familiesFollowTheIcons()
{
    using Family = DeviceModelCodes::Family;
    // The simulated devices' models: the tree shows each with its family's icon.
    const QList<QPair<int, Family>> presets = {{26, Family::IPhone}, {41, Family::Touch}, {34, Family::IPad},
                                               {28, Family::IPod},   {29, Family::IPod},  {22, Family::IPod}};
    for (const auto& [code, family] : presets) {
        QCOMPARE(DeviceModelCodes::familyOf(code), family);
        QCOMPARE(AppleDevice::iconPathForModel(code), DeviceModelCodes::iconOf(family));
    }
    QCOMPARE(DeviceModelCodes::familyOf(-1), Family::IPod);
    QCOMPARE(DeviceModelCodes::familyOf(1000), Family::IPod);
}

QTEST_MAIN(tst_DeviceModelCodes)
#include "tst_DeviceModelCodes.moc"
