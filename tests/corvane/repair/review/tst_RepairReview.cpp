// The repair review through the real device controller on a damaged simulated device:
// every found file listed in order with its check rule, tag edits (Previous and Next
// included) rebuilt into the databases and the files, unchecked files left out of the
// rebuild but kept on the disk, and a song and a video previewed.
#include "DeviceModelFixture.h"
#include "MessageBoxAnswerer.h"
#include "RepairWizardDriver.h"
#include "ReviewShots.h"
#include "SimDeviceFolder.h"
#include "TestMedia.h"

#include "device/nodes/TrackSelectMsgData.h"
#include "repair/command/RepairCommand.h"
#include "repair/review/DREditFileFrame.h"
#include "repair/review/DRID3EditDialog.h"
#include "repair/review/DRMediaPreview.h"
#include "repair/review/DRTrack.h"
#include "repair/review/DRTrackModel.h"
#include "repair/review/FileThumbnailThread.h"
#include "repair/review/dredittableview.h"

#include <mipsora/QFFPreviewWrapper.h>
#include <transfer/Repair.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTranslator>

#include <fileref.h>
#include <tag.h>

using namespace DeviceModelFixture;
using SimFixture::tool;

namespace {

// The pass a row belongs to: (on disk, in iTunes, in device) from (y, y, y) = 0 to 7.
int passOf(const DRTrack* t)
{
    return (t->size() > 0 ? 0 : 4) + (t->isInITunesDatabase() ? 0 : 2) + (t->isInDeviceDatabase() ? 0 : 1);
}

QString tagTitle(const QString& path)
{
    TagLib::FileRef file(QFile::encodeName(path).constData());
    return file.isNull() || !file.tag() ? QString() : QString::fromStdString(file.tag()->title().to8Bit(true));
}

QString tagArtist(const QString& path)
{
    TagLib::FileRef file(QFile::encodeName(path).constData());
    return file.isNull() || !file.tag() ? QString() : QString::fromStdString(file.tag()->artist().to8Bit(true));
}

} // namespace

// Gives the review list's Size and Duration headers their German words.
class HeaderWords : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "DRTrackModel") != 0)
            return QString();
        if (qstrcmp(source, "Size") == 0)
            return QStringLiteral("Größe");
        if (qstrcmp(source, "Duration") == 0)
            return QStringLiteral("Dauer");
        return QString();
    }
};

class tst_RepairReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void texts_data();
    void texts();
    void packedArtwork_data();
    void packedArtwork();
    void reviewEditsReachTheRebuild();
    void nothingChecked_data();
    void nothingChecked();

private:
    StubHttpServer m_server;
    DeviceModel* m_model = nullptr;
};

void tst_RepairReview::initTestCase()
{
    QVERIFY(startEngine(m_server));
    ProductType = 3;
    ProductFeatures.isContainIPhones = 1;
    m_model = DeviceModel::instance();
    RepairCommand::install();
    m_model->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    // What the main window does with the offer at connection.
    connect(m_model, &DeviceModel::deviceNeedRepair, this, [](IIPod* device, DeviceDBStatus_st* status, bool* ok) {
        if (RepairCommand::repairAtConnection(nullptr, device, status))
            *ok = true;
    });
}

void tst_RepairReview::cleanupTestCase() { DeviceModel::destroyInstance(); }

void tst_RepairReview::texts_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("size");
    QTest::addRow("round up") << qint64(1500) << "00:00:02" << qint64(1048576) << "1.00M";
    QTest::addRow("round down") << qint64(59499) << "00:00:59" << qint64(0) << "0.00M";
    QTest::addRow("none") << qint64(0) << "" << qint64(1572864) << "1.50M";
    // A book of more than a day keeps its hours.
    QTest::addRow("long book") << qint64(25LL * 3600 * 1000) << "25:00:00" << qint64(10) << "0.00M";
}

void tst_RepairReview::texts()
{
    QFETCH(qint64, ms);
    QFETCH(QString, duration);
    QFETCH(qint64, bytes);
    QFETCH(QString, size);
    QCOMPARE(DRTrack::formatDuration(ms), duration);
    QCOMPARE(DRTrack::formatSize(bytes), size);
}

void tst_RepairReview::packedArtwork_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("decoded");
    QTest::addRow("every row") << 4 * 3 * 3 << true;
    QTest::addRow("one byte short") << 4 * 3 * 3 - 1 << false;
    QTest::addRow("nothing") << 0 << false;
}

void tst_RepairReview::packedArtwork()
{
    QFETCH(int, length);
    QFETCH(bool, decoded);
    // The buffer is exactly as long as the library says, so the sanitizer sees an over-read.
    std::vector<unsigned char> bytes(size_t(qMax(length, 1)), 0x7f);
    const QImage image = DRTrack::decodeArtwork(bytes.data(), 4, 3, length, 2);
    QCOMPARE(!image.isNull(), decoded);
    if (decoded)
        QCOMPARE(image.pixelColor(3, 2), QColor(0x7f, 0x7f, 0x7f));
}

void tst_RepairReview::reviewEditsReachTheRebuild()
{
    const QString name = QStringLiteral("review");
    const QString folder = SimDeviceFolder::folderOf(name);
    tool({QStringLiteral("delete"), name});
    QDir(folder).removeRecursively();
    QCOMPARE(tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}), 0);
    QCOMPARE(tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("6")}), 0);
    const auto before = SimDeviceFolder::tracks(name);
    QVERIFY2(before.size() >= 4, qPrintable(QString::number(before.size())));
    // One file gone from the disk, one file on it in neither database, and a damaged
    // device database.
    QString gone;
    for (const auto& t : before) {
        if (t.kind == 1 && gone.isEmpty())
            gone = t.path;
    }
    QVERIFY(QFile::remove(gone));
    const QString stray = folder + QStringLiteral("/Media/F00/STRAY.m4a");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Media/F00")));
    QVERIFY(TestMedia::sine(stray, 2));
    QCOMPARE(tool({QStringLiteral("damage"), name, QStringLiteral("sqdb"), QStringLiteral("corrupt")}), 0);

    // The list's headers in German, the longer words the columns must make room for, under
    // the program's skin, whose header padding they must make room for too.
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    HeaderWords german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    const auto removeGerman = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });

    MessageBoxAnswerer answers;
    bool reviewed = false;
    QString editedPath, nextPath, strayTitle;
    int rows = 0, previewedAudio = 0, previewedVideo = 0;
    RepairWizardDriver driver([&](DeviceRepair* dialog, DeviceRepairFrame* wizard) {
        switch (wizard->currentPosition()) {
        case DeviceRepairFrame::CheckResultPage:
            RepairWizardDriver::click(wizard->checkResultPage(), "toolButtonContinue");
            break;
        case DeviceRepairFrame::EditFilePage: {
            if (reviewed)
                break;
            reviewed = true;
            DREditFileFrame* page = wizard->editFilePage();
            DRTrackModel* model = page->model();
            QAbstractItemModelTester tester(model->itemModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            rows = model->rowCount();
            // Rows in pass order; each with its check rule.
            int lastPass = 0;
            int books = 0;
            for (int row = 0; row < rows; ++row) {
                DRTrack* t = model->trackAtRow(row);
                QVERIFY(t);
                QVERIFY(passOf(t) >= lastPass);
                lastPass = passOf(t);
                QStandardItem* check = model->itemModel()->item(row, 0);
                const bool inSome = t->isInITunesDatabase() || t->isInDeviceDatabase();
                QCOMPARE(check->isCheckable(), t->size() > 0 && !inSome);
                QCOMPARE(check->checkState(), t->size() > 0 ? Qt::Checked : Qt::Unchecked);
                // Every row shows its type, the books included.
                QVERIFY2(!model->itemModel()->item(row, DRTrackModel::TypeColumn)->icon().isNull(),
                         qPrintable(t->title()));
                books += t->mediaType() == 8 || t->mediaType() == 9 ? 1 : 0;
            }
            QCOMPARE(books, 2); // the ePub and the PDF
            // At the wizard's size every column is in view; a header cut short tells
            // its whole text on hover.
            QTRY_COMPARE_WITH_TIMEOUT(page->table()->horizontalScrollBar()->maximum(), 0, 10000);
            // Size and Duration keep their whole header, the skin's padding counted.
            for (int column : {int(DRTrackModel::SizeColumn), int(DRTrackModel::DurationColumn)}) {
                QHeaderView* header = page->table()->horizontalHeader();
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                         qPrintable(QString::number(column)));
            }
            for (int column = 1; column < DRTrackModel::ColumnCount; ++column) {
                const QString tip = model->itemModel()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
                const bool cut = page->table()->isLabelCut(column);
                QCOMPARE(tip, cut ? model->itemModel()->headerData(column, Qt::Horizontal).toString() : QString());
            }
            QCOMPARE(passOf(model->trackAtRow(rows - 1)), 5); // the removed file: not on disk, iTunes only
            // Preview a song and a video of the table.
            for (int row = 0; row < rows && (!previewedAudio || !previewedVideo); ++row) {
                DRTrack* t = model->trackAtRow(row);
                const bool video = t->mediaType() == 2;
                if (t->size() <= 0 || (t->mediaType() != 1 && !video) || (video ? previewedVideo : previewedAudio))
                    continue;
                page->table()->setCurrentIndex(model->itemModel()->index(row, 2));
                page->preview()->togglePlayState();
                QTRY_COMPARE_WITH_TIMEOUT(page->preview()->player()->ffPreviewState(),
                                          QFFPreviewWrapper::FfPreviewPlaying, 10000);
                QCOMPARE(page->preview()->isVideoReady(), video);
                ++(video ? previewedVideo : previewedAudio);
                ReviewShots::shoot(dialog->window(),
                                   QStringLiteral("review-page-playing-%1").arg(video ? "video" : "audio"));
                page->preview()->toggleStopState();
            }
            // The stray file (checkable) is unchecked: left out of the rebuild.
            for (int row = 0; row < rows; ++row) {
                QStandardItem* check = model->itemModel()->item(row, 0);
                if (check->isCheckable()) {
                    strayTitle = model->trackAtRow(row)->title();
                    check->setCheckState(Qt::Unchecked);
                }
            }
            // Row 0 in the tag editor: its title; Next to row 1: its artist; Previous
            // back to row 0; Ok.
            page->table()->setCurrentIndex(model->itemModel()->index(0, 2));
            editedPath = QString::fromUtf8(model->trackAtRow(0)->restoreItem()->devicePath);
            nextPath = QString::fromUtf8(model->trackAtRow(1)->restoreItem()->devicePath);
            connect(page, &DREditFileFrame::tagEditorOpened, page, [&](DRID3EditDialog* editor) {
                QTimer::singleShot(50, editor, [&, editor] {
                    ReviewShots::shoot(editor->window(), QStringLiteral("tag-editor"));
                    auto* title = editor->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
                    title->setText(QStringLiteral("  Edited Title  "));
                    emit title->textEdited(title->text());
                    editor->findChild<QPushButton*>(QStringLiteral("pushButtonNext"))->click();
                    QCOMPARE(editor->row(), 1);
                    QVERIFY(!editor->isModified());
                    auto* artist = editor->findChild<QLineEdit*>(QStringLiteral("lineEditArtist"));
                    artist->setText(QStringLiteral("Next Artist"));
                    emit artist->textEdited(artist->text());
                    editor->findChild<QPushButton*>(QStringLiteral("pushButtonPrev"))->click();
                    QCOMPARE(editor->row(), 0);
                    QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("lineEditName"))->text(),
                             QStringLiteral("Edited Title"));
                    editor->accept();
                });
            });
            RepairWizardDriver::click(page, "toolButtonID3");
            QCOMPARE(model->trackAtRow(0)->title(), QStringLiteral("Edited Title"));
            ReviewShots::shoot(dialog->window(), QStringLiteral("review-page"));
            RepairWizardDriver::continueReview(wizard);
            break;
        }
        case DeviceRepairFrame::RepairResultPage:
            RepairWizardDriver::click(wizard->repairResultPage(), "toolButtonClose");
            break;
        default: break;
        }
    });
    QCOMPARE(tool({QStringLiteral("plug"), name}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(reviewed && !RepairWizardDriver::openDialog(), 60000);
    QVERIFY(driver.positions.contains(DeviceRepairFrame::RepairResultPage));
    // Every file found: the tracks still on the disk, the removed one and the stray one.
    QCOMPARE(rows, int(before.size()) + 1);
    QCOMPARE(previewedAudio, 1);
    QCOMPARE(previewedVideo, 1);

    const auto after = SimDeviceFolder::tracks(name);
    QString titleInDb, artistInDb;
    bool strayInDb = false;
    for (const auto& t : after) {
        if (t.path == folder + QLatin1Char('/') + editedPath)
            titleInDb = t.title;
        if (t.path == folder + QLatin1Char('/') + nextPath)
            artistInDb = t.artist;
        strayInDb = strayInDb || t.path == stray;
    }
    QCOMPARE(titleInDb, QStringLiteral("Edited Title"));
    QCOMPARE(artistInDb, QStringLiteral("Next Artist"));
    QVERIFY(!strayInDb);
    QVERIFY(QFile::exists(stray));
    QCOMPARE(tagTitle(folder + QLatin1Char('/') + editedPath), QStringLiteral("Edited Title"));
    QCOMPARE(tagArtist(folder + QLatin1Char('/') + nextPath), QStringLiteral("Next Artist"));
    QVERIFY(unplug(name));
}

void tst_RepairReview::nothingChecked_data()
{
    QTest::addColumn<bool>("filesGone"); // every listed file gone, else one stray file only
    QTest::addRow("every file gone from the disk") << true;
    QTest::addRow("a stray file unchecked") << false;
}

void tst_RepairReview::nothingChecked()
{
    // Nothing checked on the review: Continue asks about a brand new database, and the
    // wizard goes on to its end, leaving every file on the disk where it was.
    QFETCH(bool, filesGone);
    const QString name = QStringLiteral("unchecked");
    const QString folder = SimDeviceFolder::folderOf(name);
    tool({QStringLiteral("delete"), name});
    QDir(folder).removeRecursively();
    QCOMPARE(tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}), 0);
    const QString stray = folder + QStringLiteral("/Media/F01/STRAY.m4a");
    if (filesGone) {
        QCOMPARE(tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("3")}), 0);
        for (const auto& t : SimDeviceFolder::tracks(name))
            QVERIFY(!QFile::exists(t.path) || QFile::remove(t.path));
    } else {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Media/F01")));
        QVERIFY(TestMedia::sine(stray, 2));
    }
    QCOMPARE(tool({QStringLiteral("damage"), name, QStringLiteral("itdb"), QStringLiteral("corrupt")}), 0);

    MessageBoxAnswerer answers;
    answers.answer(QDialogButtonBox::Yes);
    answers.answer(QDialogButtonBox::Ok); // a failed rebuild's message, should one come
    int rows = -1, checked = -1;
    bool closed = false;
    RepairWizardDriver driver([&](DeviceRepair*, DeviceRepairFrame* wizard) {
        switch (wizard->currentPosition()) {
        case DeviceRepairFrame::CheckResultPage:
            RepairWizardDriver::click(wizard->checkResultPage(), "toolButtonContinue");
            break;
        case DeviceRepairFrame::EditFilePage: {
            if (rows >= 0)
                break;
            DRTrackModel* model = wizard->editFilePage()->model();
            rows = model->rowCount();
            for (int row = 0; row < rows; ++row) {
                QStandardItem* check = model->itemModel()->item(row, 0);
                if (check->isCheckable())
                    check->setCheckState(Qt::Unchecked);
            }
            checked = model->checkedCount();
            RepairWizardDriver::click(wizard->editFilePage(), "toolButtonContinue");
            break;
        }
        case DeviceRepairFrame::RepairResultPage:
            closed = true;
            RepairWizardDriver::click(wizard->repairResultPage(), "toolButtonClose");
            break;
        default: break;
        }
    });
    QCOMPARE(tool({QStringLiteral("plug"), name}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rows >= 0 && !RepairWizardDriver::openDialog(), 60000);
    QVERIFY(rows > 0);
    QCOMPARE(checked, 0);
    QCOMPARE(answers.texts,
             QStringList{QStringLiteral("The program will generate a brand new iTunes Database for the device. The "
                                        "process may take a long time and cannot be terminated. Please wait "
                                        "patiently.")});
    QVERIFY(closed);
    // The new databases hold nothing; a stray file stays on the disk.
    QVERIFY(SimDeviceFolder::tracks(name).isEmpty());
    QCOMPARE(QFile::exists(stray), !filesGone);
    QVERIFY(unplug(name));
    QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name), 20000);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    ReviewShots::applySkin();
    tst_RepairReview test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RepairReview.moc"
