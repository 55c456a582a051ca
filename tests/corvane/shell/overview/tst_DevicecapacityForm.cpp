/*
 * Drives DevicecapacityForm with simulated devices and compares its labels, frames and graph with
 * what each device's Device.ini or the media file sizes say. A test creates a device folder, edits
 * its identity or adds media, plugs it in, selects its node in the model and hands the device to
 * the page. Selection comes before setDevice(), because the page drops a reading that ends while
 * another node is current. Readings end asynchronously, so tests wait on isReading() before they
 * look at the figures. The session and the generated media are shared by the whole run, while
 * devices and pages belong to single tests.
 */
#include "OverviewTestSession.h"
#include "TestMedia.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupDevice.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/overview/DevicecapacityForm.h"
#include "shell/toolbars/BLongToolBarForm.h"
#include "shell/toolbars/BOptionToolBarForm.h"
#include "shell/window/MainWindow.h"
#include "tracks/DistrubutionGraphForm.h"

#include <OvMainWndContainer.h>

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The root is read from the environment at each call, so it must be set before the first device is
// looked up. With the variable unset the path would start at "/".
QString deviceFolder(const QString& name)
{
    return qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QLatin1Char('/') + name;
}

// What the simulated device's own document says of it.
QString identity(const QString& device, const QString& key)
{
    QSettings ini(deviceFolder(device) + QStringLiteral("/Device.ini"), QSettings::IniFormat);
    return ini.value(QStringLiteral("Identity/") + key).toString();
}

// Edits the device's document behind the model's back. Tests call it before plugging, or plug the
// device again afterwards, so that the new value is met on connection.
void setIdentity(const QString& device, const QString& key, const QString& value)
{
    // The settings object is local on purpose: its destructor writes the change to disk, so the
    // file is up to date when the function returns.
    QSettings ini(deviceFolder(device) + QStringLiteral("/Device.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Identity/") + key, value);
}

// Kilobytes as the page shows them: gigabytes with two decimals, never below 0.01.
QString gigabytes(double kilobytes)
{
    // 1048576 kilobytes make one gigabyte, so 1572864 gives "1.50 GB". A small amount such as 300
    // KB would round to 0.00 and is lifted to "0.01 GB"; so is 0, which is why an unknown capacity
    // needs its own text.
    return QString::number(std::max(kilobytes / 1048576.0, 0.01), 'f', 2) + QStringLiteral(" GB");
}

// A path listed twice counts twice, which matches adding the same song to a device several times.
// A file that does not exist adds 0.
double kilobytes(const QStringList& files)
{
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();
    // Whole bytes are summed first and divided once, so the fraction of a kilobyte survives for
    // the share calculations.
    return double(bytes) / 1024.0;
}

} // namespace

// One instance serves all tests, so members set in initTestCase() stay valid throughout. The _data
// slots feed the slot of the same name, one run per row.
class tst_DevicecapacityForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after every test function and every data row, failed ones included, which
    // makes it the place to put back the product that some tests change through the global
    // ProductType.
    void cleanup();

    void deviceLabels_data();
    void deviceLabels();
    void unknownTexts();
    void longNameIsElided();
    void capacityByCategory_data();
    void capacityByCategory();
    void readingForANodeLeftChangesNothing();
    void switchingDevicesWhileReadingShowsTheLastOne();
    void deviceThatLeftKeepsItsFigures();
    void nullOrForeignDeviceIsRefused();
    void toolBarByProductType_data();
    void toolBarByProductType();
    void ringtoneProductReadsNoDistribution();
    void mainWindowShowsTheSelectedDevice();

private:
    // A page as the main window makes it, showing the device once its node is current.
    std::unique_ptr<DevicecapacityForm> showDevice(AppleDevice* device);
    // The label must be the object name of an existing QLabel, since the lookup result is
    // dereferenced at once.
    QString text(const DevicecapacityForm& page, const char* label) const;
    bool shown(const DevicecapacityForm& page, const char* widget) const;

    OverviewTestSession m_session;
    // Removed from disk with the test object, so the song and the clip live as long as the tests
    // that add them to devices.
    QTemporaryDir m_media;
    QString m_music;
    QString m_movie;
    // The folder of device pictures handed to each page that showDevice() makes; expected style
    // sheets are built from the same string.
    QString m_pictures;
};

// A failed check here keeps Qt Test from running any test function, so the tests can rely on the
// session and both media files.
void tst_DevicecapacityForm::initTestCase()
{
    QVERIFY(m_session.start("tst_DevicecapacityForm"));
    m_music = m_media.path() + QStringLiteral("/song.m4a");
    m_movie = m_media.path() + QStringLiteral("/clip.mp4");
    QVERIFY(TestMedia::sine(m_music, 20));
    // Makes a four second test pattern. The tests only look at the size of the file, never at its
    // content. The pattern is generated as RGB, hence the explicit request for yuv420p, the pixel
    // format most players accept.
    QVERIFY(TestMedia::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=size=320x240:rate=25:duration=4"), QStringLiteral("-pix_fmt"),
                               QStringLiteral("yuv420p"), m_movie}));
    m_pictures = qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/product/device_ico");
}

void tst_DevicecapacityForm::cleanupTestCase() { m_session.stop(); }

void tst_DevicecapacityForm::cleanup() { m_session.restoreProduct(); }

// Reports no failure of its own: with a null device, or a node that cannot be selected, the page
// comes back without a device, and the caller's comparisons catch it.
std::unique_ptr<DevicecapacityForm> tst_DevicecapacityForm::showDevice(AppleDevice* device)
{
    auto page = std::make_unique<DevicecapacityForm>();
    page->setPictureFolder(m_pictures);
    if (!device || !m_session.select(ItemType::ConnectedDevice, device))
        return page;
    // A refused device starts no wait. The outcome of the 12 second wait is dropped, so a reading
    // that never ends shows up as wrong texts in the calling test.
    if (page->setDevice(device)) {
        (void)QTest::qWaitFor([&] { return !page->isReading(); }, 12000);
    }
    // Delivers events still queued when the reading ended, so that labels and graph are settled
    // before the caller reads them.
    QCoreApplication::processEvents();
    return page;
}

QString tst_DevicecapacityForm::text(const DevicecapacityForm& page, const char* label) const
{
    return page.findChild<QLabel*>(QLatin1String(label))->text();
}

bool tst_DevicecapacityForm::shown(const DevicecapacityForm& page, const char* widget) const
{
    // isHidden() tells the widget's own state. isVisible() would be false for every child as long
    // as the page itself is not on the screen.
    return !page.findChild<QWidget*>(QLatin1String(widget))->isHidden();
}

// formatShown is true for the two iPod rows and false for iPhone and iPad. The picture is a file
// name inside the device picture folder.
void tst_DevicecapacityForm::deviceLabels_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("formatShown");
    QTest::addColumn<QString>("picture");

    QTest::addRow("iPhone") << "iphone" << false << "iphone 4.png";
    QTest::addRow("iPod classic") << "classic" << true << "classic black 3.png";
    QTest::addRow("iPad") << "ipad" << false << "ipad 2 black.png";
    QTest::addRow("iPod nano") << "nano" << true << "nano silver 5.png";
}

// Expected texts are read back from the device's own document, so the test holds whatever values a
// preset writes. Only names, fixed texts and picture files are spelled out.
void tst_DevicecapacityForm::deviceLabels()
{
    QFETCH(QString, preset);
    QFETCH(bool, formatShown);
    QFETCH(QString, picture);

    // The preset is part of the name, for example "labels-nano", so each row works on a device
    // folder of its own.
    const QString name = QStringLiteral("labels-") + preset;
    QVERIFY(m_session.create(name, preset, false));
    AppleDevice* device = m_session.plug(name);
    QVERIFY(device);
    std::unique_ptr<DevicecapacityForm> page = showDevice(device);
    QCOMPARE(page->device(), device);

    QCOMPARE(text(*page, "lblDeviceName"), name);
    // An empty tool tip means that the name fitted; longNameIsElided() covers the other case.
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblDeviceName"))->toolTip(), QString());
    QCOMPARE(text(*page, "lblDeviceType"), identity(name, QStringLiteral("DeviceType")));
    QCOMPARE(text(*page, "lblDeviceVersion"), identity(name, QStringLiteral("OSVersion")));
    QCOMPARE(text(*page, "lblSN"), identity(name, QStringLiteral("SerialNumber")));
    // The same capacity reaches the page by two ways: lblDeviceCapacity is told from the device
    // itself, lblTotalCap from the distribution reading. Both must agree.
    const double capacity = identity(name, QStringLiteral("CapacityKB")).toDouble();
    QCOMPARE(text(*page, "lblDeviceCapacity"), gigabytes(capacity));
    QCOMPARE(text(*page, "lblTotalCap"), gigabytes(capacity));
    // The caption and its value are hidden together. The hidden value still holds "Unknown", which
    // the next comparison relies on for iPhone and iPad.
    QCOMPARE(shown(*page, "lblDeviceFormatTip"), formatShown);
    QCOMPARE(shown(*page, "lblDeviceFormat"), formatShown);
    QCOMPARE(text(*page, "lblDeviceFormat"),
             formatShown ? identity(name, QStringLiteral("DiskFormat")) : QStringLiteral("Unknown"));

    // The model's picture, which the product ships.
    const QString path = m_pictures + QLatin1Char('/') + picture;
    // This compares text only and would pass with a path that leads nowhere, so the picture is
    // also loaded from disk.
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblDevicePicture"))->styleSheet(),
             QStringLiteral("border-image: url(\"%1\");").arg(path));
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));

    // The fixed texts.
    QCOMPARE(text(*page, "lblDeviceTypeTip"), QStringLiteral("Type:"));
    QCOMPARE(text(*page, "lblDeviceCapacityTip"), QStringLiteral("Capacity:"));
    QCOMPARE(text(*page, "lblDeviceVersionTip"), QStringLiteral("Version:"));
    QCOMPARE(text(*page, "lblSNTip"), QStringLiteral("Serial Number:"));
    QCOMPARE(text(*page, "lblDeviceFormatTip"), QStringLiteral("Format:"));
    QCOMPARE(text(*page, "lblTotalCapTip"), QStringLiteral("Capacity"));
    QCOMPARE(text(*page, "lblePubCapTip"), QStringLiteral("Books"));
    QCOMPARE(text(*page, "lblOthersCapTip"), QStringLiteral("Other"));
    QCOMPARE(text(*page, "lblFreeSpaceTip"), QStringLiteral("Free"));
    QVERIFY(m_session.unplug(name));
}

// Takes a classic, whose format row is normally shown, and blanks its identity. That way the
// hidden format row is due to the empty DiskFormat and not to the kind of device.
void tst_DevicecapacityForm::unknownTexts()
{
    const QString name = QStringLiteral("blank");
    QVERIFY(m_session.create(name, QStringLiteral("classic"), false));
    // The ini is edited between create() and plug(), so the device is never connected with its
    // original values. The empty ModelCode is what leads to undevice.png below.
    for (const char* key : {"DeviceType", "OSVersion", "SerialNumber", "DiskFormat", "ModelCode"})
        setIdentity(name, QLatin1String(key), QString());
    setIdentity(name, QStringLiteral("CapacityKB"), QStringLiteral("0"));
    AppleDevice* device = m_session.plug(name);
    QVERIFY(device);
    std::unique_ptr<DevicecapacityForm> page = showDevice(device);
    QCOMPARE(text(*page, "lblDeviceType"), QStringLiteral("Unknown"));
    QCOMPARE(text(*page, "lblDeviceVersion"), QStringLiteral("Unknown"));
    QCOMPARE(text(*page, "lblSN"), QStringLiteral("Unknown"));
    QVERIFY(!shown(*page, "lblDeviceFormatTip"));
    QVERIFY(!shown(*page, "lblDeviceFormat"));
    QCOMPARE(text(*page, "lblDeviceFormat"), QStringLiteral("Unknown"));
    // No capacity is known: it says so rather than "0.01 GB", and nothing is claimed to be on it.
    QCOMPARE(text(*page, "lblDeviceCapacity"), QStringLiteral("Unknown"));
    // The free frame is hidden as well: with a capacity of 0 there is no free space to state.
    for (const char* frame :
         {"frmAudioCap", "frmVideoCap", "frmPhotoCap", "frmePubCap", "frmOthersCap", "frmFreeSpaceCap"})
        QVERIFY2(!shown(*page, frame), frame);
    // A copy that can change, because layout() may write a replaced free share back into its
    // argument. The bar still comes out as one free piece over all 200 pixels, although the free
    // frame is hidden.
    CapacityDistribution shares = page->graph()->distribution();
    QCOMPARE(DistrubutionGraphForm::layout(shares, 200),
             (QList<DistrubutionGraphForm::Piece>{{DistrubutionGraphForm::FreeSegment, 0, 200}}));
    // A model the picture table does not know.
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblDevicePicture"))->styleSheet(),
             QStringLiteral("border-image: url(\"%1/undevice.png\");").arg(m_pictures));
    QVERIFY(m_session.unplug(name));
}

// The name is cut in the middle: both its beginning and its last word must survive around the
// ellipsis.
void tst_DevicecapacityForm::longNameIsElided()
{
    const QString name = QStringLiteral("named");
    QVERIFY(m_session.create(name, QStringLiteral("iphone"), false));
    const QString longName = QStringLiteral("The very long name of somebody's favourite telephone");
    setIdentity(name, QStringLiteral("Name"), longName);
    // The document's Name now differs from the folder name, so plug() and unplug() are given the
    // name the device shows as a second argument.
    AppleDevice* device = m_session.plug(name, longName);
    QVERIFY(device);
    std::unique_ptr<DevicecapacityForm> page = showDevice(device);
    auto* label = page->findChild<QLabel*>(QStringLiteral("lblDeviceName"));
    const QString shownName = label->text();
    QVERIFY(shownName != longName);
    QVERIFY(shownName.startsWith(QStringLiteral("The ")));
    QVERIFY(shownName.endsWith(QStringLiteral("telephone")));
    QVERIFY(shownName.contains(QChar(0x2026)));
    // Measured with the default font, the shortened name including the ellipsis may take 150
    // pixels at most.
    QVERIFY(QFontMetrics(QFont()).horizontalAdvance(shownName) <= 150);
    QCOMPARE(label->toolTip(), longName);

    // A name that fits is shown whole, and the tool tip of the long one goes.
    setIdentity(name, QStringLiteral("Name"), QStringLiteral("Short"));
    QVERIFY(m_session.unplug(name, longName));
    AppleDevice* again = m_session.plug(name, QStringLiteral("Short"));
    QVERIFY(again);
    // The new device object needs its own selection and setDevice() call, on the same page, so
    // that leftovers of the long name would be noticed.
    QVERIFY(m_session.select(ItemType::ConnectedDevice, again));
    QVERIFY(page->setDevice(again));
    // No wait is needed here: the name and its tool tip are in place when setDevice() returns, and
    // only the distribution arrives later.
    QCOMPARE(label->text(), QStringLiteral("Short"));
    QCOMPARE(label->toolTip(), QString());
    QVERIFY(m_session.unplug(name, QStringLiteral("Short")));
}

// The frames column lists the frames expected to be visible, in the order in which the test walks
// them, because the two lists are compared element by element.
void tst_DevicecapacityForm::capacityByCategory_data()
{
    QTest::addColumn<int>("songs");
    QTest::addColumn<int>("movies");
    // The capacity as a multiple of what the media take (0: a fixed 1 GB).
    QTest::addColumn<double>("capacityFactor");
    QTest::addColumn<QStringList>("frames");

    QTest::addRow("music and video") << 2 << 1 << 4.0 << QStringList{"frmAudioCap", "frmVideoCap", "frmFreeSpaceCap"};
    QTest::addRow("music only") << 1 << 0 << 0.0 << QStringList{"frmAudioCap", "frmFreeSpaceCap"};
    QTest::addRow("empty device") << 0 << 0 << 0.0 << QStringList{"frmFreeSpaceCap"};
    // A factor of 1 is rounded down to whole kilobytes, so the total never exceeds the media and
    // no free frame appears.
    QTest::addRow("full device") << 1 << 1 << 1.0 << QStringList{"frmAudioCap", "frmVideoCap"};
    // Half the capacity that the media need. With 1000 KB of media the total is 500, free is 0 and
    // others becomes (500 - 1000) / 500 = -1, a negative share that the graph has to cope with.
    QTest::addRow("used over capacity") << 2 << 1 << 0.5 << QStringList{"frmAudioCap", "frmVideoCap"};
}

// Puts real files on the device with the simulator's tool, derives audio, video and free space
// from the file sizes, and then checks the frames, the labels, the shares and the bar against
// them.
void tst_DevicecapacityForm::capacityByCategory()
{
    QFETCH(int, songs);
    QFETCH(int, movies);
    QFETCH(double, capacityFactor);
    QFETCH(QStringList, frames);

    // The row's tag becomes part of the folder name with its spaces replaced, for example
    // "space-music-and-video".
    const QString name =
            QStringLiteral("space-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(m_session.create(name, QStringLiteral("iphone"), false));
    QStringList music;
    for (int i = 0; i < songs; ++i)
        music << m_music;
    QStringList video;
    for (int i = 0; i < movies; ++i)
        video << m_movie;
    // An empty device skips the call, so the tool is never asked to add an empty list of files.
    if (!music.isEmpty())
        QCOMPARE(SimFixture::tool(QStringList{QStringLiteral("add"), name} + music
                                  + QStringList{QStringLiteral("--kind"), QStringLiteral("music")}),
                 0);
    if (!video.isEmpty())
        QCOMPARE(SimFixture::tool(QStringList{QStringLiteral("add"), name} + video
                                  + QStringList{QStringLiteral("--kind"), QStringLiteral("movie")}),
                 0);
    const double audio = kilobytes(music);
    const double film = kilobytes(video);
    // Rounded down because the device stores whole kilobytes. Keeping the same whole number here
    // means that the labels and shares below are computed from exactly what the device reports.
    const double total = capacityFactor > 0 ? std::floor((audio + film) * capacityFactor) : 1048576.0;
    QCOMPARE(SimFixture::tool({QStringLiteral("set"), name, QStringLiteral("CapacityKB=%1").arg(qint64(total))}), 0);
    // Without the lower limit of 0, media larger than the capacity would give a negative free
    // space.
    const double free = std::max(0.0, total - audio - film);

    AppleDevice* device = m_session.plug(name);
    QVERIFY(device);
    std::unique_ptr<DevicecapacityForm> page = showDevice(device);

    QStringList visible;
    // The photo, book and other frames are walked too, although no row expects them: this shows
    // that categories without content stay hidden.
    for (const char* frame :
         {"frmAudioCap", "frmVideoCap", "frmPhotoCap", "frmePubCap", "frmOthersCap", "frmFreeSpaceCap"}) {
        if (shown(*page, frame))
            visible << QLatin1String(frame);
    }
    QCOMPARE(visible, frames);
    QCOMPARE(text(*page, "lblTotalCap"), gigabytes(total));
    if (songs)
        QCOMPARE(text(*page, "lblAudioCap"), gigabytes(audio));
    if (movies)
        QCOMPARE(text(*page, "lblVideoCap"), gigabytes(film));
    // The labels of hidden categories are not compared, since their frames are out of sight.
    if (free > 0)
        QCOMPARE(text(*page, "lblFreeSpaceCap"), gigabytes(free));

    // The graph gets each category as a share of the total, others being what is left.
    const CapacityDistribution shares = page->graph()->distribution();
    // Shares of media are compared within a thousandth, while photos and books, of which there are
    // none, must be practically 0.
    QVERIFY(std::abs(shares.audio - audio / total) < 1e-3);
    QVERIFY(std::abs(shares.video - film / total) < 1e-3);
    QVERIFY(std::abs(shares.photos) < 1e-9);
    QVERIFY(std::abs(shares.books) < 1e-9);
    // Works out as 0 while the media fit, and as a negative share once they exceed the capacity.
    QVERIFY(std::abs(shares.others - (total - audio - film - free) / total) < 1e-3);
    QCOMPARE(page->graph()->imageFolder(), m_session.model->productResourceRoot() + QStringLiteral("/device_ico"));

    // How the bar comes out: full devices end without a free part or a gap.
    CapacityDistribution drawn = shares;
    // Laid out on a copy that may be changed, since layout() can replace the free share it is
    // given.
    const QList<DistrubutionGraphForm::Piece> pieces = DistrubutionGraphForm::layout(drawn, 200);
    // The end may lie slightly beyond 200, because rounding and the minimum width of one pixel can
    // push the last pieces on, but it must not fall short.
    QCOMPARE(pieces.last().x + pieces.last().width >= 200, true);
    QCOMPARE(pieces.last().segment == DistrubutionGraphForm::FreeSegment, free > 0 || songs + movies == 0);
    QVERIFY(m_session.unplug(name));
}

// Covers a result that arrives too late. The page is built by hand, since showDevice() would wait
// until the reading is over and leave nothing to interrupt.
void tst_DevicecapacityForm::readingForANodeLeftChangesNothing()
{
    const QString name = QStringLiteral("hasty");
    QVERIFY(m_session.create(name, QStringLiteral("iphone"), true));
    AppleDevice* device = m_session.plug(name);
    QVERIFY(device);
    auto page = std::make_unique<DevicecapacityForm>();
    QVERIFY(m_session.select(ItemType::ConnectedDevice, device));
    QVERIFY(page->setDevice(device));
    // The user moves on before the reading's end reaches the page.
    QVERIFY(m_session.select(ItemType::Music, device));
    QTRY_VERIFY(!page->isReading());
    QCoreApplication::processEvents();
    // "TextLabel" is the default text Qt Designer gives a label, so finding it proves that no
    // figure was ever written. The free share of 0 says the same of the graph.
    QCOMPARE(text(*page, "lblTotalCap"), QStringLiteral("TextLabel"));
    QCOMPARE(page->graph()->distribution().free, 0.0);
    QVERIFY(m_session.unplug(name));
}

// Starts a second reading without waiting for the first. The devices come from different presets,
// and the page must end up with the name and the capacity of the second one.
void tst_DevicecapacityForm::switchingDevicesWhileReadingShowsTheLastOne()
{
    QVERIFY(m_session.create(QStringLiteral("first"), QStringLiteral("classic"), false));
    QVERIFY(m_session.create(QStringLiteral("second"), QStringLiteral("iphone"), false));
    AppleDevice* first = m_session.plug(QStringLiteral("first"));
    AppleDevice* second = m_session.plug(QStringLiteral("second"));
    QVERIFY(first && second);
    auto page = std::make_unique<DevicecapacityForm>();
    QVERIFY(m_session.select(ItemType::ConnectedDevice, first));
    QVERIFY(page->setDevice(first));
    QVERIFY(m_session.select(ItemType::ConnectedDevice, second));
    QVERIFY(page->setDevice(second));
    // And a capacity change on top of it.
    emit m_session.model->deviceCapacityChange();
    // Waits twice: the 50 ms in between let a follow-up reading begin if one is queued, and the
    // second wait sees it through.
    QTRY_VERIFY(!page->isReading());
    QTest::qWait(50);
    QTRY_VERIFY(!page->isReading());
    QCOMPARE(text(*page, "lblDeviceName"), QStringLiteral("second"));
    QCOMPARE(text(*page, "lblTotalCap"),
             gigabytes(identity(QStringLiteral("second"), QStringLiteral("CapacityKB")).toDouble()));
    // Guards against a mixed page, with the identity of one device beside the distribution of the
    // other.
    QCOMPARE(text(*page, "lblDeviceCapacity"), text(*page, "lblTotalCap"));
    QVERIFY(m_session.unplug(QStringLiteral("first")));
    QVERIFY(m_session.unplug(QStringLiteral("second")));
}

// The second device stays connected, so the model still has a device when the capacity change is
// announced after the first has left.
void tst_DevicecapacityForm::deviceThatLeftKeepsItsFigures()
{
    const QString name = QStringLiteral("leaving");
    QVERIFY(m_session.create(name, QStringLiteral("iphone"), true));
    QVERIFY(m_session.create(QStringLiteral("staying"), QStringLiteral("touch"), false));
    AppleDevice* device = m_session.plug(name);
    QVERIFY(m_session.plug(QStringLiteral("staying")));
    QVERIFY(device);
    std::unique_ptr<DevicecapacityForm> page = showDevice(device);
    const QString total = text(*page, "lblTotalCap");
    const QString audio = text(*page, "lblAudioCap");
    // Makes sure that a reading really filled the labels. Otherwise unchanged placeholders would
    // pass as figures that were kept.
    QVERIFY(total != QStringLiteral("TextLabel"));
    QVERIFY(m_session.unplug(name));
    // The page still names the device; a capacity change reads nothing and keeps the figures.
    emit m_session.model->deviceCapacityChange();
    QTRY_VERIFY(!page->isReading());
    QCoreApplication::processEvents();
    QCOMPARE(text(*page, "lblTotalCap"), total);
    QCOMPARE(text(*page, "lblAudioCap"), audio);
    QVERIFY(m_session.unplug(QStringLiteral("staying")));
}

// A refusal has to be complete: false is returned, UpdateIPodInfo is not emitted and device()
// stays null.
void tst_DevicecapacityForm::nullOrForeignDeviceIsRefused()
{
    DevicecapacityForm page;
    QSignalSpy info(&page, &DevicecapacityForm::UpdateIPodInfo);
    QVERIFY(!page.setDevice(nullptr));
    // The backup source is a device node without the library's device object.
    QVERIFY(!page.setDevice(m_session.model->backupDevice()));
    QCOMPARE(info.count(), 0);
    QVERIFY(!page.device());
}

// Exactly one of the two tool bars is shown per product. optionButtons names the buttons that are
// not hidden, separated by spaces and in the order in which the test looks them up.
void tst_DevicecapacityForm::toolBarByProductType_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("optionBar");
    QTest::addColumn<QString>("optionButtons");

    QTest::addRow("product 0") << 0 << true << "btnTransfer_topc";
    QTest::addRow("product 1") << 1 << true << "btnTransfer_topc";
    QTest::addRow("product 2") << 2 << true << "btnIPhoneTransfer_topc btnBackup_topc";
    QTest::addRow("product 8") << 8 << true << "btnIPhoneTransfer_topc btnBackup_topc";
    QTest::addRow("product 3") << 3 << false << "btnTransfer_topc";
    QTest::addRow("product 5") << 5 << false << "btnTransfer_topc";
    QTest::addRow("product 7") << 7 << false << "btnTransfer_topc";
}

void tst_DevicecapacityForm::toolBarByProductType()
{
    QFETCH(int, productType);
    QFETCH(bool, optionBar);
    QFETCH(QString, optionButtons);

    // Has to be set before the page is built, as the checks follow directly after construction
    // with no further call in between.
    ProductType = productType;
    DevicecapacityForm page;
    QCOMPARE(page.optionToolBar()->isHidden(), !optionBar);
    QCOMPARE(page.longToolBar()->isHidden(), optionBar);
    QStringList buttons;
    for (const char* name : {"btnTransfer_topc", "btnIPhoneTransfer_topc", "btnBackup_topc"}) {
        // Asks for the button's own state, so the rows whose option bar is hidden as a whole still
        // list btnTransfer_topc.
        if (!page.optionToolBar()->findChild<QToolButton*>(QLatin1String(name))->isHidden())
            buttons << QLatin1String(name);
    }
    QCOMPARE(buttons.join(QLatin1Char(' ')), optionButtons);
    // The phone products' message transfer is off until a phone-data item is chosen.
    if (optionButtons.contains(QLatin1String("btnIPhoneTransfer_topc")))
        QVERIFY(!page.optionToolBar()->findChild<QToolButton*>(QStringLiteral("btnIPhoneTransfer_topc"))->isEnabled());
}

// For this product the reading ends without a distribution: labels and graph keep their initial
// state, while what comes from the device itself is still filled in.
void tst_DevicecapacityForm::ringtoneProductReadsNoDistribution()
{
    const QString name = QStringLiteral("ringer");
    QVERIFY(m_session.create(name, QStringLiteral("iphone"), true));
    AppleDevice* device = m_session.plug(name);
    QVERIFY(device);
    QVERIFY(m_session.select(ItemType::ConnectedDevice, device));
    // Changed after the device is plugged and selected but before the page is built, so the page
    // knows this product from its construction on.
    ProductType = ProductTypes::Ringtones;
    DevicecapacityForm page;
    QVERIFY(page.setDevice(device));
    QTRY_VERIFY(!page.isReading());
    QCoreApplication::processEvents();
    QCOMPARE(text(page, "lblTotalCap"), QStringLiteral("TextLabel"));
    QCOMPARE(text(page, "lblAudioCap"), QStringLiteral("TextLabel"));
    QCOMPARE(page.graph()->distribution().free, 0.0);
    // Without a picture folder the graph paints nothing, which suits a product that has no
    // distribution to show.
    QVERIFY(page.graph()->imageFolder().isEmpty());
    // The device's own capacity is still told.
    QCOMPARE(text(page, "lblDeviceCapacity"), gigabytes(identity(name, QStringLiteral("CapacityKB")).toDouble()));
    // Set before the unplugging, so the device's removal is no longer handled under the ringtone
    // product.
    ProductType = ProductTypes::CameraRoll;
    QVERIFY(m_session.unplug(name));
}

// The only test that leaves the passing on of the device to the main window: it selects in the
// model and never calls setDevice() itself.
void tst_DevicecapacityForm::mainWindowShowsTheSelectedDevice()
{
    // Declared before the window and therefore destroyed after it, so it is in place while the
    // window is built and while it is torn down.
    ShellTestSupport::MessageBoxAnswerer answerer;
    OvMainWndContainer<MainWindow> window(nullptr, true);
    auto* page = window.m_pContent->findChild<DevicecapacityForm*>(QStringLiteral("frmDevicecapacity"));
    QVERIFY(page);
    QCOMPARE(page->pictureFolder(), m_session.model->productResourceRoot() + QStringLiteral("/device_ico"));

    const QString name = QStringLiteral("shown");
    QVERIFY(m_session.create(name, QStringLiteral("iphone"), true));
    AppleDevice* device = m_session.plug(name);
    QVERIFY(device);
    m_session.model->onDeviceItemSelected(m_session.model->indexOfDevice(device));
    QCOMPARE(page->device(), device);
    QCOMPARE(text(*page, "lblDeviceName"), name);
    // Device and name are there at once, but the total comes from a reading in the background, so
    // this comparison is retried until it holds.
    QTRY_COMPARE(text(*page, "lblTotalCap"), gigabytes(identity(name, QStringLiteral("CapacityKB")).toDouble()));

    // The backup source keeps the page and has its tool bar follow.
    QVERIFY(m_session.select(ItemType::BackupSource));
    QCOMPARE(page->device(), device);
    // The hidden add button shows that the tool bar reacted to the new node, although the page
    // kept its device.
    QVERIFY(page->longToolBar()->findChild<QToolButton*>(QStringLiteral("btnAdd"))->isHidden());
    QVERIFY(m_session.unplug(name));
}

// A main of its own is needed because the user folders must be redirected before QApplication
// exists and anything looks up a settings or data path.
int main(int argc, char** argv)
{
    OverviewTestSession::isolateUserFoldersWithDevices();
    QApplication app(argc, argv);
    tst_DevicecapacityForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DevicecapacityForm.moc"
