// The "Saving..." window: its animation from the movieImage property (also named by
// the skin), its titles, that only its owner ends it, and the waits it stands for on a
// simulated device: a track title saved, a list renamed in the tree, the controller's
// "Processing" wait.

#include "DeviceTreeTestSupport.h"
#include "ReviewShots.h"
#include "ShellTestSupport.h"
#include "TestMedia.h"

#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaTrack.h"
#include "tracks/ID3SaveProcessDialog.h"

#include <OvResourceMgr.h>

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace DeviceTreeTest;

namespace {

// Calls back for every event of one type that reaches any object of the application.
class EventWatcher : public QObject
{
public:
    // Needs an existing application object, because the filter is installed on qApp. An
    // application-wide filter is called for objects of the main thread only, which is where the
    // dialogs live.
    EventWatcher(QEvent::Type type, std::function<void(QObject*)> seen)
        : m_type(type)
        , m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    ~EventWatcher() override { qApp->removeEventFilter(this); }

protected:
    // Runs before the watched object handles the event itself, so the callback sees a window at
    // the very start of its showing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen(watched);
        // Returning false passes the event on. True would swallow it, and the watched window would
        // miss its own Show event.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QObject*)> m_seen;
};

} // namespace

// All tests share one simulated device, plugged in by initTestCase, and their changes to it stay:
// the track and the list keep their new names for whatever runs later. The tests of the bare
// dialog do not use the device.
class tst_ID3SaveProcessDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void formAndTitle();
    void movieReplacedNotAdded();
    void unreadablePictureStillWaits();
    void movieGoesWithTheDialog();
    void skinNamesThePicture();
    void ownerTitleSurvivesALanguageChange();
    void onlyTheOwnerEndsIt();
    void runWhileWaitsForTheThread();
    void controllerWaitUsesIt();
    void titleSaveRunsBehindIt();
    void listRenameInTheTreeRunsBehindIt();

private:
    // Records the titles of the saving windows that open while work runs.
    QStringList titlesSeenWhile(const std::function<void()>& work);

    StubHttpServer m_server;
    // Removed together with the test object, so the path in m_gif stays valid for every test.
    QTemporaryDir m_files;
    QString m_gif;
    AppleDevice* m_device = nullptr;
};

void tst_ID3SaveProcessDialog::initTestCase()
{
    QVERIFY(m_files.isValid());
    // A short animation of three frames.
    m_gif = m_files.filePath(QStringLiteral("wait.gif"));
    // Five frames a second for 0.6 seconds gives the three frames; 120 by 20 is the size
    // movieReplacedNotAdded expects back from the movie.
    QVERIFY(TestMedia::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("testsrc=size=120x20:rate=5:duration=0.6"), m_gif}));
    showEverything();
    QVERIFY(startEngine(m_server));
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    // Undone in cleanupTestCase by DeviceNodeHooks::restoreDefaults, while the device model still
    // exists.
    ID3SaveProcessDialog::installHooks();
    // The first argument ties the two calls together: the device is made under this id, then
    // plugged in by it.
    QVERIFY(makeDevice(QStringLiteral("saver"), QStringLiteral("iphone"), QStringLiteral("Saver"), 2));
    m_device = plug(QStringLiteral("saver"), QStringLiteral("Saver"));
    QVERIFY(m_device);
}

void tst_ID3SaveProcessDialog::cleanupTestCase()
{
    DeviceNodeHooks::restoreDefaults();
    DeviceModel::destroyInstance();
}

// Combines two sources, the Show event and a poll, into one list of titles in the order seen. The
// work runs synchronously in this thread, so the poll fires only while the work itself runs an
// event loop, as a waiting dialog does.
QStringList tst_ID3SaveProcessDialog::titlesSeenWhile(const std::function<void()>& work)
{
    QStringList titles;
    const auto note = [&titles](const QString& title) {
        // Collapses repeats: a window that shows "Busy" and is polled forty times gives one entry,
        // while "Busy", "Processing", "Busy" gives three. Two windows in a row with the same title
        // therefore count as one.
        if (titles.isEmpty() || titles.last() != title)
            titles << title;
    };
    // Seen as it is shown, however quickly the job ends, and while it stays open.
    EventWatcher shown(QEvent::Show, [&](QObject* object) {
        if (auto* dialog = qobject_cast<ID3SaveProcessDialog*>(object))
            note(dialog->windowTitle());
    });
    // Picks up a title that is set or changed only after the Show event has passed.
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (ID3SaveProcessDialog* dialog = ShellTestSupport::openContent<ID3SaveProcessDialog>())
            note(dialog->windowTitle());
    });
    poll.start();
    work();
    poll.stop();
    return titles;
}

void tst_ID3SaveProcessDialog::formAndTitle()
{
    // Never shown, so it is not polished and the style sheet has no chance to name a picture. That
    // is why the movie is expected to be null and the path empty.
    ID3SaveProcessDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ID3SaveProcessDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Saving..."));
    QCOMPARE(dialog.size(), QSize(235, 50));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmgifshow")));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("labelGif")));
    // Without a picture there is no movie.
    QVERIFY(!dialog.movie());
    QCOMPARE(dialog.movieImage(), QString());
}

void tst_ID3SaveProcessDialog::movieReplacedNotAdded()
{
    ID3SaveProcessDialog dialog;
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("labelGif"));
    // setProperty returns true only for a property declared on the class. For an undeclared name
    // it would add a dynamic property and return false, so this also proves that a style sheet can
    // reach it.
    QVERIFY(dialog.setProperty("movieImage", m_gif));
    // QPointer turns null when its object is destroyed. No event loop runs before the check below,
    // so the old movie has to be deleted at once and not through deleteLater.
    QPointer<QMovie> first = dialog.movie();
    QVERIFY(first);
    QVERIFY(dialog.setProperty("movieImage", m_gif));
    // Exactly one movie: the first has gone, the second plays in the label at the picture's size.
    QVERIFY(!first);
    QVERIFY(dialog.movie());
    QCOMPARE(label->movie(), dialog.movie());
    QCOMPARE(dialog.movie()->state(), QMovie::Running);
    QCOMPARE(dialog.movie()->scaledSize(), QSize(120, 20));
    QCOMPARE(dialog.property("movieImage").toString(), m_gif);
    QVERIFY(label->hasScaledContents());
    QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

void tst_ID3SaveProcessDialog::unreadablePictureStillWaits()
{
    ID3SaveProcessDialog dialog;
    // The file does not exist. A movie object is still created, with an empty size, and the dialog
    // must go on working as a wait without a picture.
    dialog.setMovieImage(m_files.filePath(QStringLiteral("missing.gif")));
    QVERIFY(dialog.movie());
    QCOMPARE(dialog.movie()->scaledSize(), QSize(0, 0));
    // Plays the owner's part from inside exec(), which would otherwise not return.
    QTimer::singleShot(50, &dialog, &QDialog::accept);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

void tst_ID3SaveProcessDialog::movieGoesWithTheDialog()
{
    // On the heap so that the dialog can be destroyed in the middle of the test while the QPointer
    // watches its movie.
    auto dialog = std::make_unique<ID3SaveProcessDialog>();
    dialog->setMovieImage(m_gif);
    QPointer<QMovie> movie = dialog->movie();
    QVERIFY(movie && movie->state() == QMovie::Running);
    dialog.reset();
    QVERIFY(!movie);
}

void tst_ID3SaveProcessDialog::skinNamesThePicture()
{
    // Chosen before the dialog is shown, because the property is read from the skin at polishing.
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    ID3SaveProcessDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The style sheet sets the property as the dialog is polished.
    QTRY_VERIFY(dialog.movie());
    // Only the end of the path is compared, since the resource root in front of it depends on
    // where the program runs.
    QVERIFY(dialog.movieImage().endsWith(QStringLiteral("/Tree/images/saving.gif")));
    QVERIFY(dialog.movie()->isValid());
    QVERIFY(dialog.movie()->frameCount() > 1);
    QCOMPARE(dialog.movie()->state(), QMovie::Running);
    // Differs from the 120 by 20 of the generated animation and the 0 by 0 of the missing file:
    // the size follows the picture.
    QCOMPARE(dialog.movie()->scaledSize(), QSize(210, 24));
    // Has to be accept(): a close() would be ignored, as onlyTheOwnerEndsIt shows.
    dialog.accept();
}

void tst_ID3SaveProcessDialog::ownerTitleSurvivesALanguageChange()
{
    // sendEvent handles the event before it returns and does not take ownership, so one event on
    // the stack serves both dialogs.
    QEvent change(QEvent::LanguageChange);
    ID3SaveProcessDialog own;
    own.setWindowTitle(QStringLiteral("Saving..."));
    QApplication::sendEvent(&own, &change);
    QCOMPARE(own.windowTitle(), QStringLiteral("Saving..."));
    // The owner's title is the owner's: a change of language does not turn it into "Saving...".
    ID3SaveProcessDialog processing;
    processing.setWindowTitle(QStringLiteral("Processing"));
    QApplication::sendEvent(&processing, &change);
    QCOMPARE(processing.windowTitle(), QStringLiteral("Processing"));
}

void tst_ID3SaveProcessDialog::onlyTheOwnerEndsIt()
{
    ID3SaveProcessDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape, reject() and close() are the ways a user or the window system would end a dialog. Of
    // the calls tried here, accept() is the one that works.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    dialog.close();
    QVERIFY(dialog.isVisible());
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_ID3SaveProcessDialog::runWhileWaitsForTheThread()
{
    // Atomic because the worker thread writes it and this thread reads it.
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // Long compared with the 5 ms poll, so the title is also read many times while the window
        // stays open.
        QThread::msleep(300);
        done = true;
    }));
    // The thread is handed over without being started, so runWhile has to start it, and it must
    // not return before the thread has ended. The checks on done and isFinished() cover both.
    const QStringList titles =
            titlesSeenWhile([&] { ID3SaveProcessDialog::runWhile(worker.get(), nullptr, QStringLiteral("Busy")); });
    QVERIFY(done);
    QVERIFY(worker->isFinished());
    QCOMPARE(titles, QStringList{QStringLiteral("Busy")});
    QVERIFY(!ShellTestSupport::openContent<ID3SaveProcessDialog>());
    // A thread that is done at once still ends the wait.
    std::unique_ptr<QThread> quick(QThread::create([] {}));
    // Here the thread may finish before the window's event loop is even running. A wait that
    // relied on catching the finish from inside the loop would hang.
    ID3SaveProcessDialog::runWhile(quick.get(), nullptr);
    QVERIFY(quick->isFinished());
}

void tst_ID3SaveProcessDialog::controllerWaitUsesIt()
{
    DeviceModel* model = DeviceModel::instance();
    std::unique_ptr<QThread> worker(QThread::create([] { QThread::msleep(200); }));
    // The signal comes from the worker thread and the model lives in this one, so the call is
    // queued and delivered by the event loop of the wait. It is connected before the thread starts
    // so that the signal cannot be missed.
    connect(worker.get(), &QThread::finished, model, &DeviceModel::onEndWaitDlg);
    const QStringList titles = titlesSeenWhile([&] {
        // Started first, because showWaitDialog does not return until onEndWaitDlg has been
        // called. Unlike runWhile, the controller is given no thread to start.
        worker->start();
        model->showWaitDialog(QStringLiteral("Processing"));
    });
    // The finished signal is sent shortly before the thread has really ended, and destroying a
    // QThread that still runs aborts the program.
    QVERIFY(worker->wait(5000));
    QCOMPARE(titles, QStringList{QStringLiteral("Processing")});
}

void tst_ID3SaveProcessDialog::titleSaveRunsBehindIt()
{
    DeviceModel* model = DeviceModel::instance();
    QStandardItem* music = rowOfType(m_device, ItemType::Music);
    QVERIFY(music);
    // Selecting the music row is what fills the track model that is read next.
    model->onDeviceItemSelected(music->index());
    MediaTrackModel* tracks = model->mediaTrackModel();
    QVERIFY(tracks->rowCount() > 0);
    // The model hands out tracks by their base type; a track of another kind would give null here
    // and stop the test.
    auto* track = dynamic_cast<MediaTrack*>(tracks->trackAt(0));
    QVERIFY(track);
    bool stored = false;
    // setName returns only after the window has closed, so its result is known as soon as the
    // titles are.
    const QStringList titles = titlesSeenWhile([&] { stored = track->setName(QStringLiteral("Renamed Tone")); });
    QVERIFY(stored);
    QCOMPARE(titles, QStringList{QStringLiteral("Saving...")});
    // Read back from the device (the lists go as it is re-read: the device row is shown meanwhile).
    model->onDeviceItemSelected(deviceRow(m_device)->index());
    tree()->refreshDeviceItem(m_device);
    // The row is looked up again because the re-read may have replaced the item that music points
    // to.
    model->onDeviceItemSelected(rowOfType(m_device, ItemType::Music)->index());
    QStringList names;
    for (int row = 0; row < model->mediaTrackModel()->rowCount(); ++row)
        names << model->mediaTrackModel()->trackAt(row)->name();
    QVERIFY2(names.contains(QStringLiteral("Renamed Tone")), qPrintable(names.join(QLatin1Char(','))));
}

void tst_ID3SaveProcessDialog::listRenameInTheTreeRunsBehindIt()
{
    QStandardItem* row = rowOfType(m_device, ItemType::UserPlaylist);
    QVERIFY(row);
    // Valid for the rename only. After that the row is searched again by type, as a rebuilt tree
    // would leave this index stale.
    const QModelIndex index = row->index();
    const QString before = index.data(Qt::EditRole).toString();
    // The editor starts from the bare name, the row shows the name with its count.
    QVERIFY(index.data(Qt::DisplayRole).toString().startsWith(before + QStringLiteral(" (")));
    bool renamed = false;
    const QStringList titles =
            titlesSeenWhile([&] { renamed = tree()->setData(index, QStringLiteral("Road Trip"), Qt::EditRole); });
    QVERIFY(renamed);
    QCOMPARE(titles, QStringList{QStringLiteral("Processing")});
    QStandardItem* again = rowOfType(m_device, ItemType::UserPlaylist);
    QCOMPARE(again->index().data(Qt::EditRole).toString(), QStringLiteral("Road Trip"));
    QVERIFY(again->index().data(Qt::DisplayRole).toString().startsWith(QStringLiteral("Road Trip (")));
    // The device has it under the new name after a re-read too.
    DeviceModel::instance()->onDeviceItemSelected(deviceRow(m_device)->index());
    tree()->refreshDeviceItem(m_device);
    QCOMPARE(rowOfType(m_device, ItemType::UserPlaylist)->index().data(Qt::EditRole).toString(),
             QStringLiteral("Road Trip"));
}

int main(int argc, char** argv)
{
    // Must come before the application object and the engine, so that neither picks up the real
    // user folders or devices.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ID3SaveProcessDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ID3SaveProcessDialog.moc"
