// The ringtone maker on a simulated iPhone, in the ringtone product: a test tone dropped
// on the page, its section, volume and fades set in the section editor, the ringtone
// generated with the destination bar into the phone and the computer folder and measured
// on its decoded samples; a device that cannot take ringtones refused; and the ringtone
// manager listing, renaming and deleting the phone's ringtones.

#include "ConversionRunFixture.h"
#include "DeviceModelFixture.h"
#include "MessageBoxAnswerer.h"
#include "SimDeviceFolder.h"
#include "TransferRunDriver.h"

#include "convert/pages/GettingStartedFrm.h"
#include "convert/ringtone/ManagerRingtoneDlg.h"
#include "convert/ringtone/RingtoneEditorForm.h"
#include "convert/ringtone/RingtoneMakerForm.h"
#include "convert/ringtone/RingtoneToolbarForm.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "shell/toolbars/BShortToolBarForm.h"
#include "tracks/TrackMetaform.h"
#include "tracks/trackmetatableview.h"
#include "transfer/exportMessageDlg.h"

#include <cobbery/OvSlider.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include <cmath>

namespace {

using namespace ConversionRun;
using namespace TaskWindowProbe;

// The file decoded to mono 32-bit float samples at 44.1 kHz.
QVector<float> decodedSamples(const QString& path)
{
    // The arguments ask for raw little-endian 32-bit floats on standard output (the final "-"),
    // with no header to skip. The program has to be found on the PATH.
    QProcess decoder;
    decoder.start(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-ac"),
                   QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-f"),
                   QStringLiteral("f32le"), QStringLiteral("-")});
    // waitForFinished also returns false when the program cannot be started, so a failed start, a
    // run longer than 60 s and a non-zero exit code all end in an empty vector. Callers compare
    // the size with a minimum before they measure anything, and that is where such a failure
    // shows.
    if (!decoder.waitForFinished(60000) || decoder.exitCode() != 0)
        return {};
    const QByteArray bytes = decoder.readAllStandardOutput();
    // Four bytes make one sample, so 20 s of sound is 882000 samples or 3528000 bytes. The
    // division drops an incomplete last sample, and the copy length is taken from the vector, so
    // it cannot read past the received bytes. The plain copy relies on a little-endian host.
    QVector<float> samples(int(bytes.size() / sizeof(float)));
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

// Root mean square of the samples in [from, to) seconds.
double loudness(const QVector<float>& samples, double from, double to)
{
    // Both ends are clamped to the samples there are, and the end is never before the start. A
    // window of 8 to 12 s covers the indexes 352800 up to 529200, which are 176400 samples; a
    // window that runs past the end is shortened instead of reading beyond it.
    const int first = qBound(0, int(from * 44100), int(samples.size()));
    const int last = qBound(first, int(to * 44100), int(samples.size()));
    double sum = 0;
    for (int i = first; i < last; ++i)
        sum += double(samples[i]) * samples[i];
    // An empty window counts as silence, which also avoids a division by zero.
    return last > first ? std::sqrt(sum / (last - first)) : 0.0;
}

// The tracks the simulated iTunes library lists.
QJsonArray iTunesLibrary()
{
    // Read again on every call, so the result is the library as it stands at that moment. Text
    // that is no valid JSON, or an object without "tracks", gives an empty array.
    return QJsonDocument::fromJson(
                   SimFixture::readAll(qEnvironmentVariable("CORVANE_ITUNES_DIR") + QStringLiteral("/Library.json")))
            .object()
            .value(QStringLiteral("tracks"))
            .toArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and they share one simulated
// phone, one list model and one output folder. What a test generates stays there for the next, so
// most checks compare with a count taken just before the run. Keep the order in mind when adding
// or moving a test: the section test expects to be the first to write a ringtone.
class tst_RingtoneMaker : public Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test function and, for the data-driven test, before each of its rows;
    // cleanup() follows each in the same way.
    void init() { prepare(); }
    void cleanup() { checkNothingLeft(); }

    void listCommandsFollowTheList();
    void sectionIsCutIntoARingtoneOnThePhone();
    // Not a test itself: Qt Test finds it by the _data suffix and calls it to fill the table for
    // the function of the same name.
    void destinationsDecideWhereTheRingtoneGoes_data();
    void destinationsDecideWhereTheRingtoneGoes();
    void deviceWithoutRingtonesIsRefused();
    void managerListsRenamesAndDeletesRingtones();
    void managerExportsCheckedRingtonesToITunes();

private:
    // The destination folder of all generated and exported ringtones. It lives as long as the test
    // object, so its files pile up from test to test and are deleted at the end.
    QTemporaryDir m_folder;
};

void tst_RingtoneMaker::initTestCase()
{
    setUp({});
    ProductFeatures.isContainRingtones = 1;
    ProductFeatures.isContainDVDRip = 1;
    // The ringtone product from here on; the phone is already listed.
    ProductType = ProductTypes::Ringtones;
    // Set before any page is built, because the ringtone bar takes its folder from this
    // preference.
    currentPreferences.destinationDirectory = m_folder.path();
    // Made once here; the later tests drop this same file by asking media() for the same name.
    QVERIFY(ConversionFixture::tone(media(QStringLiteral("tone.wav")), 30));
}

void tst_RingtoneMaker::cleanupTestCase() { tearDown(); }

// Walks the list through empty, checked, unchecked and multiply selected states and compares the
// enabled menu commands after each step.
void tst_RingtoneMaker::listCommandsFollowTheList()
{
    RingtoneMakerForm page;
    FfVideoModel* list = m_model->ringtoneModel();
    page.show();
    m_model->onRingtoneMakerSelected();
    // Finds a menu action by its visible text, or gives null when the menu has none. The cast on
    // the last return is needed because a lambda's return statements must all deduce the same
    // type.
    auto entry = [&page](const char* text) {
        for (QAction* action : page.contextMenu()->actions()) {
            if (action->text() == QLatin1String(text))
                return action;
        }
        return static_cast<QAction*>(nullptr);
    };
    auto enabled = [&](const QStringList& texts) {
        // The menu is rebuilt first, so the states read below belong to the present list and
        // selection.
        page.buildContextMenu();
        QStringList on;
        // The names are collected in this fixed order, and comparing string lists respects order,
        // so expected lists have to be written in the same order.
        for (const char* text :
             {"Check All", "Uncheck All", "Select All", "Remove", "Clear All", "Rename", "Properties"}) {
            if (entry(text) && entry(text)->isEnabled())
                on << QLatin1String(text);
        }
        return on == texts ? QString() : on.join(QLatin1Char(','));
    };
    // This call also builds the menu whose first action is checked next.
    QCOMPARE(enabled({}), QString());
    // Without the product's add and disc parameters the menu starts with "Check All".
    QCOMPARE(page.contextMenu()->actions().first()->text(), QStringLiteral("Check All"));

    // The spy has to be connected before the drop, since it records only signals sent after that.
    // The wait then runs the event loop for up to 20 s while the files are read.
    QSignalSpy appended(list, &FfVideoModel::filesAppended);
    // The same path twice gives two rows: the list does not merge duplicates.
    page.onFfVideoViewFileDropped({media(QStringLiteral("tone.wav")), media(QStringLiteral("tone.wav"))});
    QVERIFY(appended.wait(20000));
    QCOMPARE(list->rowCount(), 2);
    // The last row is selected: one item, every command but "Check All" (all are checked).
    QCOMPARE(enabled({"Uncheck All", "Select All", "Remove", "Clear All", "Rename", "Properties"}), QString());
    // After code 12 "Check All" is offered and "Uncheck All" is not, and Generate is off because
    // it needs a checked row. Code 11 brings Generate back.
    page.onSignalProcessing(12);
    QCOMPARE(enabled({"Check All", "Select All", "Remove", "Clear All", "Rename", "Properties"}), QString());
    QVERIFY(!page.frmRingtoneMakerToolBar->btnGenerate->isEnabled());
    page.onSignalProcessing(11);
    QVERIFY(page.frmRingtoneMakerToolBar->btnGenerate->isEnabled());
    // Two rows selected: the editor is empty, and one row's commands are off.
    page.onSignalProcessing(9);
    // Polled, because the editor may let go of its item only after the selection change has been
    // processed.
    QTRY_VERIFY(!page.frmEditor->currentItem());
    QCOMPARE(enabled({"Uncheck All", "Select All", "Remove", "Clear All"}), QString());
    // Codes the page does not take change nothing.
    for (int code : {1, 7, 8, 10, 14, 15, 16})
        page.onSignalProcessing(code);
    QCOMPARE(list->rowCount(), 2);

    // The Delete key in the list removes the selection, then the start page is back.
    page.ffVideoView->setFocus();
    // Both rows are still selected from code 9, so one key press empties the list. The checks
    // below do not poll: the removal has to be complete when keyClick returns.
    QTest::keyClick(page.ffVideoView, Qt::Key_Delete);
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(page.stackedWidget->currentWidget(), page.pageGettingStarted);
    QVERIFY(!page.btnRemove->isEnabled());
    QCOMPARE(enabled({}), QString());
}

// Follows one tone all the way: start page, section editor, destination bar, conversion, then the
// result in the computer folder, its decoded sound and the copy on the phone.
void tst_RingtoneMaker::sectionIsCutIntoARingtoneOnThePhone()
{
    RingtoneMakerForm page;
    FfVideoModel* list = m_model->ringtoneModel();
    // Watches the list model for as long as the test runs and reports an inconsistent index, count
    // or signal as a test failure.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.resize(760, 560);
    page.show();
    m_model->onRingtoneMakerSelected();
    QCOMPARE(page.stackedWidget->currentWidget(), page.pageGettingStarted);
    QVERIFY(page.btnManager->isVisible());
    QVERIFY(!page.frmBottomToolBar->isVisible());
    RingtoneToolbarForm* bar = page.frmRingtoneMakerToolBar;
    QCOMPARE(bar->listedDevices(), QList<AppleDevice*>{phone()});
    QVERIFY(page.btnManager->isEnabled());
    // With nothing in the list there is nothing to generate, even though a phone is connected.
    QVERIFY(!bar->btnGenerate->isEnabled());

    // The tone dropped on the start page: listed with the ringtone profile and its first
    // 30 seconds as the section, shown in the section editor.
    QSignalSpy appended(list, &FfVideoModel::filesAppended);
    // Goes in through the start page, whereas the other tests hand their files to the page's own
    // drop slot.
    page.frmGettingStarted->fileDropped({media(QStringLiteral("tone.wav"))});
    QVERIFY(appended.wait(20000));
    QCOMPARE(page.stackedWidget->currentWidget(), page.pageView);
    FfVideoModelItem* item = list->itemByModelIndex(list->index(0, 0));
    QVERIFY(item);
    QCOMPARE(QString::fromUtf8(item->output()->extension), QStringLiteral("m4r"));
    // The editor follows the selection, which may happen after the files were appended, so this is
    // polled before its fields are read.
    QTRY_COMPARE(page.frmEditor->currentItem(), item);
    RingtoneEditorForm* editor = page.frmEditor;
    QCOMPARE(editor->tmTrimEnd->time(), QTime(0, 0, 30));

    // Section 5 s .. 25 s at 150 % with three-second fades.
    editor->tmTrimStart->setTime(QTime(0, 0, 5));
    editor->tmTrimEnd->setTime(QTime(0, 0, 25));
    editor->spinVolume->setValue(150);
    editor->chkFadeIn->setChecked(true);
    editor->spinFadeInTime->setValue(3);
    editor->chkFadeOut->setChecked(true);
    editor->spinFadeOutTime->setValue(3);
    ReviewShots::shoot(&page, QStringLiteral("ringtone-page-section"));
    // The editor's fields must already have reached the item without any confirming step: 25 s
    // minus 5 s leaves 20 s, which the list column shows as 00:00:20.
    QCOMPARE(item->sectionStart(), 5.0);
    QCOMPARE(item->trimmedLength(), 20.0);
    QCOMPARE(list->data(list->index(0, list->keyColumn(FfVideoModelItem::ffvideo_column_trimmed_length))).toString(),
             QStringLiteral("00:00:20"));

    // Generate into the phone and the computer folder.
    QVERIFY(bar->chkDevice->isChecked() && bar->chkPC->isChecked() && !bar->chkiTunes->isChecked());
    QVERIFY(bar->btnGenerate->isEnabled());
    // Taken before the run to be compared afterwards, since a conversion may work with another
    // cache folder while it runs.
    const QString cacheBefore = currentPreferences.cacheDirectory;
    // The phone may hold ringtones already, so the check after the run is for one more than this,
    // not for a total.
    const int ringtonesBefore = int(SimDeviceFolder::tracks(QStringLiteral("phone"), 3).size());
    // Has to exist before the click, so that it is in place when the run starts. It counts
    // finished runs and keeps the text of their details.
    TransferRunDriver driver;
    bar->btnGenerate->click();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 180000);
    QVERIFY2(driver.details.contains(QStringLiteral("Succeeded: 1")), qPrintable(driver.details));
    // The user's My Cache folder is the conversions' folder again.
    QCOMPARE(currentPreferences.cacheDirectory, cacheBefore);

    // The file in the computer folder: AAC-LC, 44.1 kHz stereo, 20 s.
    const QStringList made = QDir(m_folder.path()).entryList({QStringLiteral("*.m4r")}, QDir::Files);
    // Exactly one file, because no earlier test generates anything into the shared folder. The
    // later tests write there too and therefore compare with a listing taken beforehand.
    QCOMPARE(made.size(), 1);
    const QString ringtone = m_folder.filePath(made.first());
    const QJsonObject probed = ConversionFixture::probe(ringtone);
    const QJsonObject audio = ConversionFixture::stream(probed, QStringLiteral("audio"));
    QCOMPARE(audio.value(QLatin1String("codec_name")).toString(), QStringLiteral("aac"));
    QCOMPARE(audio.value(QLatin1String("profile")).toString(), QStringLiteral("LC"));
    QCOMPARE(audio.value(QLatin1String("sample_rate")).toString(), QStringLiteral("44100"));
    QCOMPARE(audio.value(QLatin1String("channels")).toInt(), 2);
    QCOMPARE(ConversionFixture::streamCount(probed, QStringLiteral("video")), 0);
    const double length = ConversionFixture::duration(probed);
    // AAC is coded in blocks of 1024 samples, about 23 ms at 44.1 kHz, so the length can miss 20 s
    // by a little; a tenth of a second leaves room for that.
    QVERIFY2(qAbs(length - 20.0) < 0.1, qPrintable(QString::number(length)));

    // Its sound: rising over the first second, falling over the last, and 1.5 times the
    // tone's level (a sine of amplitude 1/8) in between.
    const QVector<float> samples = decodedSamples(ringtone);
    // At least 19 s of samples, 837900, have to be there. A failed decode gives an empty vector
    // and stops here, before silence is measured as sound.
    QVERIFY(samples.size() > 44100 * 19);
    // The end is taken from the samples themselves, not from the probed duration, so the last
    // windows line up with the data.
    const double end = samples.size() / 44100.0;
    // A level is never negative, so the first window passes and sets the mark for the next. The
    // loop measures four windows, starting at 0, 0.25, 0.5 and 0.75 s.
    double previous = -1;
    for (double at = 0; at < 1.0; at += 0.25) {
        const double level = loudness(samples, at, at + 0.25);
        QVERIFY2(level > previous, qPrintable(QStringLiteral("%1 s: %2 after %3").arg(at).arg(level).arg(previous)));
        previous = level;
    }
    // Far above any real level, so again the first window only sets the mark. The four windows
    // start 1, 0.75, 0.5 and 0.25 s before the end; stopping 0.1 s short keeps a rounding error
    // from adding an empty fifth one.
    previous = 1e9;
    for (double at = end - 1.0; at < end - 0.1; at += 0.25) {
        const double level = loudness(samples, at, at + 0.25);
        QVERIFY2(level < previous, qPrintable(QStringLiteral("%1 s: %2 after %3").arg(at).arg(level).arg(previous)));
        previous = level;
    }
    // Well clear of both fades: the first ends at 3 s, and the last starts at 17 s of the 20.
    const double middle = loudness(samples, 8, 12);
    // The root mean square of a sine is its amplitude divided by the square root of 2: 0.125 gives
    // 0.0884, and 150 % of that is 0.1326. The 10 % margin accepts about 0.119 to 0.146, so a
    // ringtone left at the original volume would fail.
    const double expected = 1.5 * 0.125 / std::sqrt(2.0);
    QVERIFY2(qAbs(middle - expected) < 0.1 * expected, qPrintable(QString::number(middle)));

    // On the phone as a ringtone, as long as the section, and its file decodes.
    phone()->reload();
    const QMap<qint64, SimDeviceFolder::Track> ringtones = SimDeviceFolder::tracks(QStringLiteral("phone"), 3);
    QCOMPARE(ringtones.size(), ringtonesBefore + 1);
    // Without this flag the loop would pass silently if no track on the phone carried the file's
    // name.
    bool found = false;
    for (const SimDeviceFolder::Track& track : ringtones) {
        if (track.title != QFileInfo(ringtone).completeBaseName())
            continue;
        found = true;
        // Whole milliseconds, so 19901 to 20099 pass.
        QVERIFY2(qAbs(track.durationMs - 20000) < 100, qPrintable(QString::number(track.durationMs)));
        QVERIFY(decodedSamples(track.path).size() > 44100 * 19);
    }
    QVERIFY(found);
    // The list belongs to the shared model, not to this page, so it is emptied for the next test.
    // That also has to bring the start page back.
    list->removeAll();
    QCOMPARE(page.stackedWidget->currentWidget(), page.pageGettingStarted);
    QVERIFY(!page.btnRemove->isEnabled());
}

// The first three columns are the boxes to tick, the last two the places where a new ringtone must
// then be found. Where iTunes is ticked, toPC is not applied, because the computer box cannot be
// changed then.
void tst_RingtoneMaker::destinationsDecideWhereTheRingtoneGoes_data()
{
    QTest::addColumn<bool>("toDevice");
    QTest::addColumn<bool>("toPC");
    QTest::addColumn<bool>("toITunes");
    QTest::addColumn<bool>("onPhone");
    QTest::addColumn<bool>("inFolder");
    QTest::addRow("phone only: the copy made on the way is deleted") << true << false << false << true << false;
    QTest::addRow("computer only") << false << true << false << false << true;
    // iTunes always keeps its copy in the computer's folder too.
    QTest::addRow("iTunes only") << false << false << true << false << true;
    QTest::addRow("phone and iTunes: the same ringtone in all three places") << true << false << true << true << true;
}

// Runs once for each row: sets the boxes, generates, then counts what arrived on the phone, in the
// folder and in iTunes.
void tst_RingtoneMaker::destinationsDecideWhereTheRingtoneGoes()
{
    QFETCH(bool, toDevice);
    QFETCH(bool, toPC);
    QFETCH(bool, toITunes);
    QFETCH(bool, onPhone);
    QFETCH(bool, inFolder);
    // Removing and installing the simulated iTunes gives each row an empty library, so its size
    // afterwards can be compared with exactly 0 or 1.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    // This folder and the one below are declared before the page, so they are destroyed after it
    // and exist for as long as the page can use them.
    QTemporaryDir staging;
    currentPreferences.iTunesDirectory = staging.path() + QStringLiteral("/");
    QTemporaryDir chosen;
    RingtoneMakerForm page;
    FfVideoModel* list = m_model->ringtoneModel();
    page.show();
    m_model->onRingtoneMakerSelected();
    RingtoneToolbarForm* bar = page.frmRingtoneMakerToolBar;
    // The bar's folder: the preference's destination folder; a run to the phone alone
    // converts there.
    QCOMPARE(bar->folder(), m_folder.path());
    const QString before = currentPreferences.destinationDirectory;
    // The preference changes after the bar has taken its folder. The run has to keep to the bar's
    // folder, so the one chosen here must still be empty at the end.
    currentPreferences.destinationDirectory = chosen.path();
    QSignalSpy appended(list, &FfVideoModel::filesAppended);
    page.onFfVideoViewFileDropped({media(QStringLiteral("tone.wav"))});
    QVERIFY(appended.wait(20000));
    // A click toggles, so it is sent only when the state differs from the wanted one; unlike
    // setChecked it also runs whatever is connected to the box being clicked.
    if (bar->chkDevice->isChecked() != toDevice)
        bar->chkDevice->click();
    if (bar->chkiTunes->isChecked() != toITunes)
        bar->chkiTunes->click();
    // iTunes is set before the computer box because it decides whether that box can be changed at
    // all. A disabled button ignores click().
    QCOMPARE(bar->chkPC->isEnabled(), !toITunes);
    if (bar->chkPC->isEnabled() && bar->chkPC->isChecked() != toPC)
        bar->chkPC->click();
    QVERIFY(bar->btnGenerate->isEnabled());
    const int ringtonesBefore = int(SimDeviceFolder::tracks(QStringLiteral("phone"), 3).size());
    // The names are kept, not just their number, so that the new file can be told from those of
    // earlier rows.
    const QStringList folderBefore = QDir(m_folder.path()).entryList({QStringLiteral("*.m4r")}, QDir::Files);
    TransferRunDriver driver;
    // True only for the last row, the one with both the phone and iTunes as destinations.
    if (onPhone && toITunes)
        driver.shotName = QStringLiteral("ringtone-phone-and-itunes-task");
    bar->btnGenerate->click();
    QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 180000);
    currentPreferences.destinationDirectory = before;
    QVERIFY2(driver.details.contains(QStringLiteral("Succeeded: 1")), qPrintable(driver.details));
    // For the row with the phone alone this means one ringtone more on the phone and none in the
    // folder.
    QCOMPARE(int(SimDeviceFolder::tracks(QStringLiteral("phone"), 3).size()), ringtonesBefore + (onPhone ? 1 : 0));
    QCOMPARE(QDir(m_folder.path()).entryList({QStringLiteral("*.m4r")}, QDir::Files).size(),
             folderBefore.size() + (inFolder ? 1 : 0));
    QCOMPARE(QDir(chosen.path()).entryList(QDir::Files), QStringList());
    // The iTunes library lists the folder's new ringtone, byte for byte.
    const QStringList made = QDir(m_folder.path()).entryList({QStringLiteral("*.m4r")}, QDir::Files);
    // Stays empty when the run leaves nothing new in the folder, as with the phone alone. It is
    // used below only in rows that expect a file there.
    QString newest;
    for (const QString& name : made) {
        if (!folderBefore.contains(name))
            newest = QDir(m_folder.path()).filePath(name);
    }
    const QJsonArray library = iTunesLibrary();
    QCOMPARE(library.size(), toITunes ? 1 : 0);
    if (toITunes) {
        // Asks for the transfer's own heading directly followed by its counts. The text is matched
        // literally, including the space before the first line break.
        QVERIFY2(driver.details.contains(QStringLiteral("Transfer Completed \nSucceeded: 1\nFailed: 0")),
                 qPrintable(driver.details));
        const QString copy = library.at(0)[QStringLiteral("path")].toString();
        QVERIFY2(copy.endsWith(QLatin1String(".m4r")), qPrintable(copy));
        QCOMPARE(SimFixture::readAll(copy), SimFixture::readAll(newest));
    }
    if (onPhone && inFolder) {
        // The phone took the very file the folder keeps.
        phone()->reload();
        // Compared by content instead of title, since several rows make a ringtone from the same
        // tone. Once a match is found, no further files are read.
        bool same = false;
        for (const SimDeviceFolder::Track& track : SimDeviceFolder::tracks(QStringLiteral("phone"), 3))
            same = same || SimFixture::readAll(track.path) == SimFixture::readAll(newest);
        QVERIFY(same);
    }
    list->removeAll();
}

// Plugs in a second device that cannot take ringtones and checks that the user is told once and
// that the bar goes on listing the phone alone.
void tst_RingtoneMaker::deviceWithoutRingtonesIsRefused()
{
    RingtoneMakerForm page;
    RingtoneToolbarForm* bar = page.frmRingtoneMakerToolBar;
    // Must stay empty through both plugging and unplugging: a device that was refused never
    // entered the list, so its leaving changes nothing either.
    QSignalSpy changes(bar, &RingtoneToolbarForm::deviceListChanged);
    // Set up before the device is plugged in, because the message may appear while plugAndWait is
    // still running and something has to close it.
    MessageBoxAnswerer boxes;
    boxes.answer(QDialogButtonBox::Ok);
    QVERIFY(SimFixture::tool({QStringLiteral("create"), QStringLiteral("walkman"), QStringLiteral("--preset"),
                              QStringLiteral("classic")})
            == 0);
    QVERIFY(DeviceModelFixture::plugAndWait(QStringLiteral("walkman")));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 20000);
    QCOMPARE(
            boxes.texts.first(),
            QStringLiteral(
                    "The connected Device does not support Ringtone file. Please connect the supported Apple Device."));
    QCOMPARE(bar->listedDevices(), QList<AppleDevice*>{phone()});
    QCOMPARE(bar->comboBoxDevice->count(), 1);
    QVERIFY(changes.isEmpty());
    QVERIFY(DeviceModelFixture::unplugAndWait(QStringLiteral("walkman")));
    QVERIFY(changes.isEmpty());
}

// Opens the manager on the ringtone page and, while it is open, renames one ringtone and deletes
// two, checking the phone's own storage each time.
void tst_RingtoneMaker::managerListsRenamesAndDeletesRingtones()
{
    // Two ringtones more on the phone.
    QVERIFY(DeviceModelFixture::unplugAndWait(QStringLiteral("phone")));
    QStringList files;
    for (const QString& name : {QStringLiteral("Chime"), QStringLiteral("Bell")}) {
        const QString m4a = media(name + QStringLiteral(".m4a"));
        QVERIFY(TestMedia::sine(m4a, 2));
        const QString m4r = media(name + QStringLiteral(".m4r"));
        // QFile::rename does not overwrite, so a file left under the new name has to go first. The
        // result is ignored because usually there is none. An .m4r file has the same format as an
        // .m4a, so the new extension is enough.
        QFile::remove(m4r);
        QVERIFY(QFile::rename(m4a, m4r));
        files << m4r;
    }
    QVERIFY(SimFixture::tool(QStringList{QStringLiteral("add"), QStringLiteral("phone")} + files
                             + QStringList{QStringLiteral("--kind"), QStringLiteral("ringtone")})
            == 0);
    QVERIFY(DeviceModelFixture::plugAndWait(QStringLiteral("phone")));
    // Counted after the phone is back, so it includes the two new ones; the deletion below is
    // measured against it.
    const int ringtones = int(SimDeviceFolder::tracks(QStringLiteral("phone"), 3).size());
    QVERIFY(ringtones >= 2);

    RingtoneMakerForm page;
    page.show();
    m_model->onRingtoneMakerSelected();
    QTRY_VERIFY(page.btnManager->isEnabled());
    // The checks run inside the dialog's loop; whatever they find, the dialog is closed.
    bool managerChecked = false;
    // A failing QVERIFY or QCOMPARE returns only from the lambda it stands in, not from the test.
    // The flag set on the last line is how the test learns that all the checks were reached.
    const auto checks = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(shownContent<ManagerRingtoneDlg>(), 10000);
        ManagerRingtoneDlg* manager = shownContent<ManagerRingtoneDlg>();
        QCOMPARE(manager->windowTitle(), QStringLiteral("Ringtone Manager"));
        QTableView* table = manager->trackForm()->tableView();
        // The phone's ringtones, listed by the shared track table.
        QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), ringtones, 20000);
        QVERIFY(m_model->currentPlaylist());
        QCOMPARE(m_model->currentPlaylist()->itemType(), int(AbstractDeviceItemData::Ringtones));
        // With no row selected, the commands that act on ringtones are off, while adding one stays
        // possible.
        table->clearSelection();
        QTRY_VERIFY(!manager->btnRename->isEnabled());
        QVERIFY(!manager->btnRemove->isEnabled());
        QVERIFY(!manager->btnToDev->isEnabled());
        QVERIFY(manager->btnAddRingtone->isEnabled());
        QCOMPARE(manager->cbToiTunes->isChecked(), ProductFeatures.toiTunesChecked != 0);
        ReviewShots::shoot(manager->window(), QStringLiteral("ringtone-manager"));

        // Rename the row of "Chime" in place.
        int chime = -1;
        // Looked up by title, as the row depends on what else the phone holds; -1 remains if it is
        // not listed.
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, MediaTrackModel::TitleColumn).data().toString() == QLatin1String("Chime"))
                chime = row;
        }
        QVERIFY(chime >= 0);
        table->selectRow(chime);
        QTRY_VERIFY(manager->btnRename->isEnabled());
        QVERIFY(manager->btnRemove->isEnabled());
        manager->btnRename->click();
        // The table opens its line edit as a child of the viewport; Return then commits the new
        // title.
        QTRY_VERIFY(table->viewport()->findChild<QLineEdit*>());
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        editor->setText(QStringLiteral("Doorbell"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Reads the phone's storage on each call instead of the table, so it shows that a change
        // has reached the device and not just the view.
        auto titles = [] {
            QStringList all;
            for (const SimDeviceFolder::Track& track : SimDeviceFolder::tracks(QStringLiteral("phone"), 3))
                all << track.title;
            return all;
        };
        QTRY_VERIFY_WITH_TIMEOUT(titles().contains(QStringLiteral("Doorbell")), 20000);
        QVERIFY(!titles().contains(QStringLiteral("Chime")));

        // Two rows selected: Remove, not Rename; the removal asks first.
        table->clearSelection();
        // The rows are looked up again, as the renamed entry need not stand where it did.
        int bell = -1;
        int doorbell = -1;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QString title = table->model()->index(row, MediaTrackModel::TitleColumn).data().toString();
            bell = title == QLatin1String("Bell") ? row : bell;
            doorbell = title == QLatin1String("Doorbell") ? row : doorbell;
        }
        QVERIFY(bell >= 0 && doorbell >= 0);
        // Select without Clear adds to the selection, so the second call keeps the first row; Rows
        // extends each to the whole row.
        table->selectionModel()->select(table->model()->index(bell, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(doorbell, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTRY_COMPARE(m_model->selectedTrackCount(), 2);
        QVERIFY(manager->btnRemove->isEnabled());
        QVERIFY(!manager->btnRename->isEnabled());
        // The answerer and the driver are both in place before the click, which returns only when
        // question and run are over. That is why the number of runs is compared at once, without
        // polling.
        MessageBoxAnswerer boxes;
        boxes.answer(QDialogButtonBox::Yes);
        TransferRunDriver driver;
        manager->btnRemove->click();
        QCOMPARE(driver.runs, 1);
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Delete File(s)")});
        // The phone's storage must be right immediately; the table may catch up a little later and
        // is polled.
        QCOMPARE(int(SimDeviceFolder::tracks(QStringLiteral("phone"), 3).size()), ringtones - 2);
        QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), ringtones - 2, 20000);
        QVERIFY(!titles().contains(QStringLiteral("Bell")));
        managerChecked = true;
    };
    // Queued before the manager is opened, because onBtnManagerClick does not return until the
    // dialog closes; the timer fires inside the dialog's event loop. Closing stands outside the
    // checks, so it also happens when they stop early; otherwise the test would hang there.
    QTimer::singleShot(0, this, [&] {
        checks();
        if (auto* manager = shownContent<ManagerRingtoneDlg>())
            manager->reject();
    });
    page.onBtnManagerClick();
    QVERIFY(managerChecked);
    // Back on the ringtone page, with dialogs over it.
    QCOMPARE(m_model->currentItemType(), int(AbstractDeviceItemData::RingtoneMakerPage));
    QVERIFY(!QApplication::activeModalWidget());
}

// Puts one ringtone on the phone, exports it alone from the manager with the iTunes box ticked,
// and compares the copy iTunes lists with the phone's file.
void tst_RingtoneMaker::managerExportsCheckedRingtonesToITunes()
{
    // A fresh simulated iTunes, so that the library can be expected to hold exactly the one
    // exported ringtone.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    QTemporaryDir staging;
    currentPreferences.iTunesDirectory = staging.path() + QStringLiteral("/");
    OvSettings::instance()->setApplicationParam(exportMessageDlg::showKey, false);
    QVERIFY(DeviceModelFixture::unplugAndWait(QStringLiteral("phone")));
    const QString m4a = media(QStringLiteral("Chirp.m4a"));
    QVERIFY(TestMedia::sine(m4a, 2));
    const QString m4r = media(QStringLiteral("Chirp.m4r"));
    QFile::remove(m4r);
    QVERIFY(QFile::rename(m4a, m4r));
    QVERIFY(SimFixture::tool({QStringLiteral("add"), QStringLiteral("phone"), m4r, QStringLiteral("--kind"),
                              QStringLiteral("ringtone")})
            == 0);
    QVERIFY(DeviceModelFixture::plugAndWait(QStringLiteral("phone")));
    // Clicking the box changes this global flag, so its value is kept here and put back before the
    // dialog closes.
    const bool iTunesFlag = ProductFeatures.toiTunesChecked != 0;

    RingtoneMakerForm page;
    page.show();
    m_model->onRingtoneMakerSelected();
    QTRY_VERIFY(page.btnManager->isEnabled());
    // Filled inside the dialog's checks and used after it has closed, to find the phone's file
    // again.
    QString exported;
    bool managerChecked = false;
    const auto checks = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(shownContent<ManagerRingtoneDlg>(), 10000);
        ManagerRingtoneDlg* manager = shownContent<ManagerRingtoneDlg>();
        QTableView* table = manager->trackForm()->tableView();
        QTRY_VERIFY_WITH_TIMEOUT(table->model()->rowCount() > 0, 20000);
        // Only "Chirp" checked, the box ticked: Export sends it to the folder and on into iTunes.
        AbstractTrackModel* tracks = m_model->currentPlaylist()->trackModel();
        int chirp = -1;
        for (int row = 0; row < tracks->rowCount(); ++row) {
            const bool wanted = tracks->itemModel()->index(row, MediaTrackModel::TitleColumn).data().toString()
                                == QLatin1String("Chirp");
            chirp = wanted ? row : chirp;
            // Each row is set explicitly, checked or not, so a ringtone that was already checked
            // is not exported along with this one.
            tracks->itemModel()->item(row, 0)->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
        }
        QVERIFY(chirp >= 0);
        // Confirms through the model's own list of checked rows that a single track will be
        // exported, and takes its path on the phone.
        const QList<AbstractTrack*> checked = tracks->tracksOf(tracks->checkedIndexes());
        QCOMPARE(checked.size(), 1);
        exported = checked.first()->filePath();
        QTRY_VERIFY(manager->btnExport->isEnabled());
        // Clicked only if it is off, since a click on a ticked box would clear it. The next check
        // shows that the box writes the global flag.
        if (!manager->cbToiTunes->isChecked())
            manager->cbToiTunes->click();
        QVERIFY(ProductFeatures.toiTunesChecked != 0);
        TransferRunDriver driver;
        manager->btnExport->click();
        QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 60000);
        QVERIFY2(driver.details.contains(QStringLiteral("Succeeded: 1")), qPrintable(driver.details));
        managerChecked = true;
    };
    QTimer::singleShot(0, this, [&] {
        checks();
        if (auto* manager = shownContent<ManagerRingtoneDlg>()) {
            // The flag is put back through the box itself, so this has to happen while the dialog
            // is still open, and it happens even if the checks stopped early.
            if (manager->cbToiTunes->isChecked() != iTunesFlag)
                manager->cbToiTunes->click();
            manager->reject();
        }
    });
    page.onBtnManagerClick();
    QVERIFY(managerChecked);
    QCOMPARE(ProductFeatures.toiTunesChecked != 0, iTunesFlag);
    QVERIFY(!exported.isEmpty());
    const QJsonArray library = iTunesLibrary();
    QCOMPARE(library.size(), 1);
    const QString copy = library.at(0)[QStringLiteral("path")].toString();
    // The copy iTunes lists is the one exported into the output folder.
    QVERIFY2(copy.startsWith(m_folder.path()), qPrintable(copy));
    // Equal bytes with the phone's file: the export copies the ringtone and does not convert it
    // again.
    QCOMPARE(SimFixture::readAll(copy), SimFixture::readAll(exported));
    QCOMPARE(library.at(0)[QStringLiteral("title")].toString(), QStringLiteral("Chirp"));
}

// Written out instead of using QTEST_MAIN, because the isolation has to be in place before
// QApplication is constructed and anything reads its surroundings. The test object is declared
// after the application and so is destroyed before it.
int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_RingtoneMaker test;
    // The returned value is the process's exit code, zero only when no test failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RingtoneMaker.moc"
