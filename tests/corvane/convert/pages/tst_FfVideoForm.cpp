// The conversion list page on its own: start page and list, view modes, the current
// item's sound track, subtitle and profile boxes, the buttons' states, the disc roots,
// removed discs during a run, and the start page's rows.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "MessageBoxAnswerer.h"
#include "ReviewShots.h"

#include "convert/dialogs/FfVideoEditDlg.h"
#include "convert/pages/FfVideoForm.h"
#include "convert/pages/GettingStartedFrm.h"
#include "device/controller/DeviceModel.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ProductConfiguration.h"

#include <OvFileUtils.h>
#include <OvSettings.h>

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelBox.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>
#include <velloric/FfWatermark.h>
#include <velloric/Velloric.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ConversionFixture;

// Drives the conversion list page, its start page and the clip editor against a real list model
// filled with generated clips and a generated DVD folder. One model, taken from the DeviceModel
// singleton in initTestCase, serves the whole run, while each test builds its own page on top of
// it and init empties the list in between. A test acts through the page's slots, buttons or view
// and then compares the page's widgets with the model. The settings store and ProductFeatures are
// shared too, so a test sets the values it depends on before it builds the page or loads a disc.
class tst_FfVideoForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startPageFollowsTheRows();
    void storedViewModeIsChecked_data();
    void storedViewModeIsChecked();
    void currentItemFillsTheOutputArea();
    void severalSelectedItemsClearTheBoxes();
    void buttonsFollowTheCurrentItem();
    void mergeAppendsAnExpandedCurrentItem();
    void discRootsAreFound_data();
    void discRootsAreFound();
    void removalOfAnotherDriveKeepsTheDisc();
    void startPageRows_data();
    void startPageRows();
    void startPageHandsOnDrops();
    void pageInEachViewMode();

private:
    QTemporaryDir m_dir;
    QString m_dvd;
    QString m_drives;
    // Borrowed from DeviceModel in initTestCase, never deleted here, and not to be used once
    // cleanupTestCase has destroyed that instance.
    FfVideoModel* m_list = nullptr;
};

// The product has to be loaded before the list model is fetched and the first page is built. Its
// defaultVideoShowMode of 2 is the value the "never chosen" row of storedViewModeIsChecked
// expects, so the two must change together.
void tst_FfVideoForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(DeviceTestEnvironment::loadProduct(
            QStringLiteral("http://127.0.0.1:1/"),
            QStringLiteral(
                    "<Param name=\"profile_set_id\" value=\"2\"/><Param name=\"input_set_id\" value=\"1\"/>"
                    "<Param name=\"profile_group_id\" value=\"2\"/><Param name=\"profile_item_id\" value=\"45\"/>"
                    "<Param name=\"enableVideoInput\" value=\"1\"/><Param name=\"switchVideoShowMode\" "
                    "value=\"1\"/><Param name=\"defaultVideoShowMode\" value=\"2\"/>")));
    ProductFeatures.enableEditVideo = 1;
    ReviewShots::applySkin();
    QVERIFY(clip(m_dir.filePath(QStringLiteral("a.mp4")), QStringLiteral("320x240"), 2));
    QVERIFY(clip(m_dir.filePath(QStringLiteral("b.mp4")), QStringLiteral("320x240"), 2));
    m_dvd = dvdFolder(m_dir.path());
    QVERIFY(!m_dvd.isEmpty());
    // One optical drive, sr0, "mounted" nowhere: the DVD folder stands in for its disc.
    m_drives = m_dir.filePath(QStringLiteral("block"));
    // An empty sr0 folder is enough for getCDDrivers to report /dev/sr0, which
    // removalOfAnotherDriveKeepsTheDisc checks, so the result doesn't depend on the machine's own
    // drives.
    QVERIFY(QDir().mkpath(m_drives + QStringLiteral("/sr0")));
    OvFileUtils::setBlockDeviceDir(m_drives);
    m_list = DeviceModel::instance()->videoConverterModel();
}

void tst_FfVideoForm::cleanupTestCase()
{
    // The override is a process-wide setting that points into m_dir, so it is cleared before that
    // folder goes away.
    OvFileUtils::setBlockDeviceDir(QString());
    DeviceModel::destroyInstance();
}

// Qt Test calls this before each test function and again before each data row. Without it, rows
// left by one test would shift the fixed row numbers the next one uses, such as index(0, 0).
void tst_FfVideoForm::init() { m_list->removeAll(); }

void tst_FfVideoForm::startPageFollowsTheRows()
{
    FfVideoForm page;
    page.setModel(m_list);
    QCOMPARE(page.stack()->currentIndex(), 0);
    // The spy must exist before the drop, or an early signal would be missed.
    QSignalSpy appended(m_list, &FfVideoModel::filesAppended);
    page.onFfVideoViewFileDropped({m_dir.filePath(QStringLiteral("a.mp4"))});
    // The list page has to be up as soon as the drop returns, before the append is reported. The
    // wait below succeeds only for a signal that arrives while it is waiting, so the files must be
    // added from the event loop and not inside the drop call.
    QCOMPARE(page.stack()->currentIndex(), 1);
    QVERIFY(appended.wait(5000));
    // The new row is current, and the profile box shows its profile.
    QCOMPARE(page.currentVideoItem(), m_list->itemByModelIndex(m_list->index(0, 0)));
    QCOMPARE(page.currentVideoItem()->profileIndex(), page.profileBox()->currentItemIndex());
    // onActRemove works on the selection, so the row is selected explicitly first. Removing the
    // last row must both bring the start page back and drop the current item, which would
    // otherwise point at a deleted row.
    page.videoView()->selectItem(m_list->index(0, 0));
    page.onActRemove();
    QCOMPARE(m_list->rowCount(), 0);
    QCOMPARE(page.stack()->currentIndex(), 0);
    QVERIFY(!page.currentVideoItem());
}

// Column "stored" is what the option holder has before the page is built, and "shown" is what the
// view must use. Modes 1 and 2 are kept as they are; 3 and -1 both end up as 2.
void tst_FfVideoForm::storedViewModeIsChecked_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addRow("list") << 1 << 1;
    QTest::addRow("report") << 2 << 2;
    QTest::addRow("thumbnail reads as report") << 3 << 2;
    QTest::addRow("never chosen: the product's default") << -1 << 2;
}

void tst_FfVideoForm::storedViewModeIsChecked()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    // Stored before the page is built, because the page reads the mode in its constructor; no
    // model is needed for that.
    ConverterOptionHolder::instance()->setVideoViewShowMode(stored);
    FfVideoForm page;
    QCOMPARE(page.videoView()->viewMode(), shown);
    // The corrected mode is also written back: after a stored 3 the holder reads 2, so an
    // unsupported value doesn't survive the first page.
    QCOMPARE(ConverterOptionHolder::instance()->videoViewShowMode(), shown);
    page.onViewListMode();
    QCOMPARE(page.videoView()->viewMode(), 1);
    QCOMPARE(ConverterOptionHolder::instance()->videoViewShowMode(), 1);
}

void tst_FfVideoForm::currentItemFillsTheOutputArea()
{
    FfVideoForm page;
    page.setDVDRipMode(true);
    page.setModel(m_list);
    // This goes into the shared settings store, so each test that loads a disc sets it to false
    // itself before calling onActLoadDVDRom, whatever order the tests run in.
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    // The VIDEO_TS folder is passed here, while the other disc tests pass the folder above it;
    // both must load the same disc. The load is synchronous, as the disc item is checked right
    // after it without a wait.
    page.setDVDRomDrive(m_dvd + QStringLiteral("/VIDEO_TS"));
    page.onActLoadDVDRom();
    QVERIFY(m_list->getDVDItem());
    // The disc's first title is current: its tracks with the disc's languages.
    FfVideoModelItem* title = m_list->getDVDItem()->child(0);
    QCOMPARE(page.currentVideoItem(), title);
    QComboBox* audio = page.audioTrackBox();
    QCOMPARE(audio->count(), 2);
    QCOMPARE(audio->itemText(0), QStringLiteral("English ac3 1ch (0x80)"));
    QCOMPARE(audio->itemText(1), QStringLiteral("German ac3 1ch (0x81)"));
    QCOMPARE(audio->currentIndex(), 0);
    QComboBox* subtitles = page.subtitleBox();
    QCOMPARE(subtitles->itemText(subtitles->count() - 1), QStringLiteral("No Subtitle"));
    // "No Subtitle" is the last entry, and its data is -1 instead of a stream id. It is the one
    // selected after loading, so no subtitle is chosen unless the user picks one.
    QCOMPARE(subtitles->currentData().toInt(), -1);

    // A choice in the box reaches the item.
    audio->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand. The second entry must then store its stream id, 0x81, and not its index, 1.
    emit audio->activated(1);
    QCOMPARE(title->input()->audioStreamId, 0x81);

    // The disc row has no output of its own: the box shows its first title's profile...
    page.videoView()->selectItem(m_list->itemIndex(m_list->getDVDItem(), 0));
    QCOMPARE(page.currentVideoItem(), m_list->getDVDItem());
    QCOMPARE(audio->count(), 0);
    QVERIFY(!page.isRenameCanPerformed());
    QVERIFY(!page.isPropertyCanPerformed());
}

// The boxes describe a single item. With two rows selected there is no current item, so the track
// boxes must be emptied and the profile box must return to the profile model's default, not go on
// showing the first clip's values.
void tst_FfVideoForm::severalSelectedItemsClearTheBoxes()
{
    FfVideoForm page;
    page.setModel(m_list);
    // Unlike a drop on the page, a direct appendFiles call has the rows in place when it returns,
    // so they can be selected at once.
    QVERIFY(m_list->appendFiles({m_dir.filePath(QStringLiteral("a.mp4")), m_dir.filePath(QStringLiteral("b.mp4"))},
                                false, page.currentProfileIndex(), nullptr));
    page.videoView()->selectItem(m_list->index(0, 0));
    QVERIFY(page.currentVideoItem());
    QCOMPARE(page.audioTrackBox()->count(), 1);
    page.onSelectAll();
    QVERIFY(!page.currentVideoItem());
    QCOMPARE(page.audioTrackBox()->count(), 0);
    QCOMPARE(page.subtitleBox()->count(), 0);
    QCOMPARE(page.profileBox()->currentItemIndex(), page.pageProfileModel()->defaultIndex());
}

void tst_FfVideoForm::buttonsFollowTheCurrentItem()
{
    FfVideoForm page;
    page.setModel(m_list);
    QVERIFY(m_list->appendFiles({m_dir.filePath(QStringLiteral("a.mp4")), m_dir.filePath(QStringLiteral("b.mp4"))},
                                false, page.currentProfileIndex(), nullptr));
    page.videoView()->selectItem(m_list->index(0, 0));
    // Row 0 of two can only move down. After onActMoveDown the same item is at row 1, and the two
    // move buttons must have swapped states.
    QVERIFY(!page.btnMoveUp->isEnabled());
    QVERIFY(page.btnMoveDown->isEnabled());
    QVERIFY(page.btnRename->isEnabled());
    QVERIFY(page.btnProperties->isEnabled());
    QVERIFY(page.btnTrim->isEnabled());
    QVERIFY(page.btnCrop->isEnabled());
    QVERIFY(page.btnWatermark->isEnabled());
    // Merge is offered with rows in the list; a click tells what to select.
    QVERIFY(page.btnMerge->isEnabled());
    FfVideoModelItem* first = page.currentVideoItem();
    page.onActMoveDown();
    QCOMPARE(m_list->itemByModelIndex(m_list->index(1, 0)), first);
    // The current item is followed by identity and not by row number; a page that kept row 0 would
    // now act on the other clip.
    QCOMPARE(page.currentVideoItem(), first);
    QVERIFY(page.btnMoveUp->isEnabled());
    QVERIFY(!page.btnMoveDown->isEnabled());
    // Nothing checked: nothing to convert.
    page.onActUncheckAll();
    QVERIFY(!m_list->canPerformConvert());
    QVERIFY(page.canCheckAll());
    QVERIFY(!page.canUncheckAll());
    // The Delete key in the list removes the selection and still reaches the view.
    QTest::keyClick(page.videoView(), Qt::Key_Delete);
    QCOMPARE(m_list->rowCount(), 1);
}

void tst_FfVideoForm::mergeAppendsAnExpandedCurrentItem()
{
    FfVideoForm page;
    page.setModel(m_list);
    page.resize(1000, 620);
    page.show();
    QVERIFY(m_list->appendFiles({m_dir.filePath(QStringLiteral("a.mp4")), m_dir.filePath(QStringLiteral("b.mp4"))},
                                false, page.currentProfileIndex(), nullptr));

    // One item is not enough: the page says what to select, and nothing is added.
    page.videoView()->selectItem(m_list->index(0, 0));
    MessageBoxAnswerer answerer;
    // The answer is queued before the click because click() runs the button's handler at once and
    // the message box opens inside it. pending() falling to 0 shows that the box really appeared
    // and used the answer.
    answerer.answer(QDialogButtonBox::Ok);
    page.btnMerge->click();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Merge")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Please select two or more files and click \"Merge\".")});
    QCOMPARE(m_list->rowCount(), 2);

    // Two: the merged item is appended, opened and made current.
    page.onSelectAll();
    // No answer is queued this time, as two selected files must merge without a message. The
    // source rows stay in the list, so the count goes from 2 to 3 and the merged item is at row 2.
    page.btnMerge->click();
    QCOMPARE(m_list->rowCount(), 3);
    const QModelIndex merged = m_list->index(2, 0);
    QVERIFY(page.videoView()->isExpanded(merged));
    QCOMPARE(page.videoView()->currentIndex().sibling(2, 0), merged);
    page.videoView()->selectItem(merged);
    FfVideoModelItem* item = page.currentVideoItem();
    QVERIFY(item && item->isMerged());
    QCOMPARE(item->childCount(), 2);
    // Its output can be renamed and its profile chosen; as a whole it is not played,
    // edited or shown with properties.
    QVERIFY(page.btnRename->isEnabled());
    QVERIFY(page.profileBox()->isEnabled());
    QVERIFY(!page.btnVideoFormEdit->isEnabled());
    QVERIFY(!page.btnProperties->isEnabled());
    QVERIFY(!page.audioTrackBox()->isEnabled());
    // A part is edited on its own; the profile is its merged item's.
    page.videoView()->selectItem(m_list->index(1, 0, merged));
    QCOMPARE(page.currentVideoItem(), item->child(1));
    QVERIFY(page.btnVideoFormEdit->isEnabled());
    QVERIFY(page.btnWatermark->isEnabled());
    QVERIFY(!page.btnRename->isEnabled());
    QVERIFY(!page.profileBox()->isEnabled());
    // The box is disabled for a part but still shows a value, and that value has to be the
    // parent's profile index.
    QCOMPARE(page.profileBox()->currentItemIndex(), item->profileIndex());
    QVERIFY(!page.btnMoveDown->isEnabled());
    QVERIFY(page.btnMoveUp->isEnabled());
    ReviewShots::shoot(&page, QStringLiteral("convert-merged-item"));

    // The watermark page of the part's editor.
    FfWatermark watermark;
    watermark.kind = FfWatermark::TextWatermark;
    watermark.text = QStringLiteral("Holiday 2026");
    watermark.position = FfWatermark::BottomRight;
    // The watermark is stored on the part before dialog.init, which loads the part's values into
    // the editor's fields. Setting it afterwards would leave the text field checked below without
    // this text.
    item->child(1)->setWatermark(watermark);
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(m_list->index(1, 0, merged), Velloric::WatermarkPage));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("edtWatermarkText"))->text(), watermark.text);
    auto* picture = dialog.findChild<QLabel*>(QStringLiteral("lblPicture"));
    // The picture is made in the background, so the label is polled for up to 20 seconds; a
    // screenshot taken straight away could show it empty.
    QTRY_VERIFY_WITH_TIMEOUT(!picture->pixmap().isNull(), 20000);
    ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-watermark"));
}

// Paths are relative to m_dir. "block" is the device folder made in initTestCase, so the last row
// tests a folder that exists but holds no DVD.
void tst_FfVideoForm::discRootsAreFound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::addRow("the folder above VIDEO_TS") << "DVD" << true;
    QTest::addRow("VIDEO_TS written with backslashes") << "DVD\\VIDEO_TS" << true;
    QTest::addRow("a file inside VIDEO_TS") << "DVD/VIDEO_TS/VTS_01_0.IFO" << true;
    QTest::addRow("a folder without a DVD") << "block" << false;
}

void tst_FfVideoForm::discRootsAreFound()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    // Each form of path must lead to the same root with a trailing slash:
    // "DVD/VIDEO_TS/VTS_01_0.IFO" gives the DVD folder plus "/". An empty string means that no
    // disc was found.
    const QString root = FfVideoForm::dvdRootOf(m_dir.path() + QLatin1Char('/') + path);
    QCOMPARE(root.isEmpty(), !found);
    if (found)
        QCOMPARE(root, m_dvd + QLatin1Char('/'));
    // The Blu-ray lookup must stay empty for every row, so that a DVD folder is never taken for a
    // Blu-ray disc.
    QVERIFY(FfVideoForm::bdRootOf(m_dir.path() + QLatin1Char('/') + path).isEmpty());
}

void tst_FfVideoForm::removalOfAnotherDriveKeepsTheDisc()
{
    // The drive sr0 holds the DVD: its "mount point" is the folder, as /dev/sr0 is
    // listed when nothing is mounted.
    QStringList drives;
    QVERIFY(OvFileUtils::getCDDrivers(drives));
    QCOMPARE(drives, QStringList{QStringLiteral("/dev/sr0")});
    FfVideoForm page;
    page.setDVDRipMode(true);
    page.setModel(m_list);
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    page.setDVDRomDrive(m_dvd);
    page.onActLoadDVDRom();
    QVERIFY(m_list->getDVDItem());
    // A disc from a folder has no drive: a removal notice leaves it alone.
    page.onDiscMoveComplete(1);
    QVERIFY(m_list->getDVDItem());
    page.onDiscMoveComplete(0);
    QVERIFY(m_list->getDVDItem());
    // During a run notices wait for its end, and then still match nothing.
    page.onNotifyConvertState(true);
    page.onDiscMoveComplete(1 | 2);
    page.onNotifyConvertState(false);
    // The clean-up after a run is called directly here, so the notice held back during the run is
    // dealt with before the disc is checked again.
    page.postConvertRemoveDiscItems();
    QVERIFY(m_list->getDVDItem());
}

// "visible" lists the frames that must show; startPageRows requires the other names in its own
// list to be hidden. With expanded buttons frmDVDNote1_2 takes the place of frmDVDNote1, and
// frmEditNote2 stays hidden even though editing is on.
void tst_FfVideoForm::startPageRows_data()
{
    QTest::addColumn<bool>("expand");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QStringList>("visible");
    QTest::addRow("expanded input buttons")
            << true << true << QStringList{"frmDVDNote1_2", "frmDevice", "frmCache", "frmiTunes"};
    QTest::addRow("plain, no editing") << false << false
                                       << QStringList{"frmDVDNote1", "frmDevice", "frmCache", "frmiTunes"};
    QTest::addRow("plain, editing") << false << true
                                    << QStringList{"frmDVDNote1", "frmEditNote2", "frmDevice", "frmCache", "frmiTunes"};
}

void tst_FfVideoForm::startPageRows()
{
    QFETCH(bool, expand);
    QFETCH(bool, edit);
    QFETCH(QStringList, visible);
    // ProductFeatures is global and is set before the start page is built and switched to
    // converter mode.
    ProductFeatures.ExpandInputBtn = expand ? 1 : 0;
    ProductFeatures.enableEditVideo = edit ? 1 : 0;
    GettingStartedFrm start;
    start.setConverterMode();
    const QStringList rows{"frmBDNote1",       "frmDVDNote1",      "frmDVDNote1_2",    "frmEditNote2",
                           "frmDevice",        "frmCache",         "frmiTunes",        "frmRingtoneNote1",
                           "frmRingtoneNote2", "frmRingtoneNote3", "frmRingtoneNote4", "frmRingtoneNote5"};
    // The start page is never shown, so isVisible() would be false for each frame. isHidden()
    // tells whether the frame itself was hidden, which is what the mode decides.
    for (const QString& row : rows)
        QCOMPARE(!start.findChild<QWidget*>(row)->isHidden(), visible.contains(row));
    // Once ringtone mode has been set, calling setConverterMode again doesn't bring frmDevice
    // back.
    start.setRingtoneMode();
    start.setConverterMode();
    QVERIFY(start.findChild<QWidget*>(QStringLiteral("frmDevice"))->isHidden());
    // Puts back the values the later tests rely on; editing was switched on in initTestCase.
    ProductFeatures.ExpandInputBtn = 0;
    ProductFeatures.enableEditVideo = 1;
}

void tst_FfVideoForm::startPageHandsOnDrops()
{
    GettingStartedFrm start;
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QSignalSpy dropped(&start, &GettingStartedFrm::fileDropped);
    QMimeData data;
    // The middle URL is not a local file, so toLocalFile() gives an empty string for it. The
    // signal still carries three entries in the dropped order, with the empty one in the middle,
    // and receivers must cope with that. The files needn't exist.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp4")), QUrl(QStringLiteral("https://example.org/b")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c.avi"))});
    QDragEnterEvent enterFiles(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&start, &enterFiles);
    QVERIFY(enterFiles.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&start, &drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(), (QStringList{"/tmp/a.mp4", QString(), "/tmp/c.avi"}));
    QMimeData text;
    text.setText(QStringLiteral("words"));
    // Plain text has no URLs, so the drag must be refused on entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&start, &enter);
    QVERIFY(!enter.isAccepted());
}

void tst_FfVideoForm::pageInEachViewMode()
{
    FfVideoForm page;
    page.setDVDRipMode(true);
    page.setModel(m_list);
    page.resize(1000, 620);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ReviewShots::shoot(&page, QStringLiteral("convert-start-page"));
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    page.setDVDRomDrive(m_dvd);
    page.onActLoadDVDRom();
    // The disc is already row 0, so the clip becomes row 1, which is the row the editor is opened
    // on below.
    QVERIFY(m_list->appendFiles({m_dir.filePath(QStringLiteral("a.mp4"))}, false, page.currentProfileIndex(), nullptr));
    // The column is looked up by its key, because its position in the model isn't fixed by the
    // key's own value.
    const int profileColumn = m_list->keyColumn(FfVideoModelItem::ffvideo_column_profile);
    page.onViewReportMode();
    QVERIFY(!page.videoView()->isColumnHidden(profileColumn));
    ReviewShots::shoot(&page, QStringLiteral("convert-list-report-view"));
    page.onViewListMode();
    QVERIFY(page.videoView()->isColumnHidden(profileColumn));
    ReviewShots::shoot(&page, QStringLiteral("convert-list-list-view"));
    page.onViewReportMode();

    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(m_list->index(1, 0), 0));
    dialog.resize(720, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(300); // the editor's still picture comes from ffmpeg
    ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog"));
    // The same open dialog is initialised a second time to switch it from page 0 to page 1, so
    // init must work repeatedly on one dialog.
    QVERIFY(dialog.init(m_list->index(1, 0), 1));
    ReviewShots::shoot(&dialog, QStringLiteral("convert-edit-dialog-trim"));
}

// Written out instead of using QTEST_MAIN because the user folders must be redirected before
// QApplication exists and before anything opens the settings store.
int main(int argc, char** argv)
{
    // The page and the dialogs write the settings store: a private one.
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    tst_FfVideoForm test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_FfVideoForm.moc"
