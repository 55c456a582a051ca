// The My Cache page over the real files of a cache folder, through the device controller:
// the files listed, the header check box in step with the check marks, the header's own
// clicks, and the right-click menu made afresh.

#include "DeviceModelFixture.h"

#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "shell/window/MyCacheForm.h"
#include "tracks/CheckBoxHeader.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DeviceModelFixture;

// Drives one page and one engine through the slots the GUI would call, then reads the results back
// from the header, the menu and the track model. Qt Test runs the private slots in declaration
// order, and initTestCase builds the server, folder and page once for all of them. The tests
// therefore share check marks: those that change them finish with all files checked, and the last
// test counts on finding them so.
class tst_MyCacheForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void listsTheCacheFolderFiles();
    void headerFollowsTheChecks_data();
    void headerFollowsTheChecks();
    void headerClicksCheckAndUncheck();
    void aFreshMenuEachRightClick();
    void withoutModelNothingHappens();

private:
    CheckBoxHeader* header() const;

    StubHttpServer m_server;
    QTemporaryDir m_cacheFolder;
    // Full paths in order of creation; the size is also the expected count whenever all rows are
    // checked.
    QStringList m_files;
    std::unique_ptr<MyCacheForm> m_page;
};

void tst_MyCacheForm::initTestCase()
{
    QVERIFY(m_cacheFolder.isValid());
    for (const QString& name : {"one.mp3", "two.m4a", "three.mp3", "four.m4a", "five.mp3"}) {
        m_files << m_cacheFolder.filePath(name);
        QVERIFY(SimFixture::sine(m_files.last(), 1));
    }
    QVERIFY(startEngine(m_server, m_cacheFolder.path()));
    DeviceModel* model = DeviceModel::instance();
    // Loading may already be complete here, and a spy sees only signals emitted after its
    // creation, so the wait happens only while fewer than five tracks are present.
    if (model->cacheDevice()->cachePlaylist()->tracks(false).size() < m_files.size()) {
        QSignalSpy loaded(model, &DeviceModel::CacheTrackLoadDone);
        QVERIFY(loaded.wait(20000));
    }
    // The cache list is selected before the page takes the media track model, which
    // listsTheCacheFolderFiles expects to hold these files.
    model->onCacheListSelected();
    m_page = std::make_unique<MyCacheForm>();
    m_page->setTrackModel(model->mediaTrackModel());
    m_page->resize(640, 360);
    m_page->show();
    // A child widget reports itself visible only when its ancestors are shown, so the header's
    // isVisible check depends on this.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void tst_MyCacheForm::cleanupTestCase()
{
    // The page goes first because it uses the track model obtained from the DeviceModel; left to
    // the member's destructor, it would outlive that instance.
    m_page.reset();
    DeviceModel::destroyInstance();
}

CheckBoxHeader* tst_MyCacheForm::header() const
{
    return qobject_cast<CheckBoxHeader*>(
            m_page->findChild<QTableView*>(QStringLiteral("TrackMetaTableView"))->horizontalHeader());
}

void tst_MyCacheForm::listsTheCacheFolderFiles()
{
    auto* table = m_page->findChild<QTableView*>(QStringLiteral("TrackMetaTableView"));
    AbstractTrackModel* tracks = m_page->trackModel();
    QCOMPARE(table->model()->rowCount(), m_files.size());
    QStringList listed;
    for (int row = 0; row < tracks->rowCount(); ++row) {
        const QString path = tracks->trackAt(row)->filePath();
        QVERIFY(QFileInfo(path).isFile());
        listed << path;
    }
    // Both lists are sorted, so the row order is not part of the test.
    listed.sort();
    QStringList expected = m_files;
    expected.sort();
    QCOMPARE(listed, expected);
    QVERIFY(header());
}

void tst_MyCacheForm::headerFollowsTheChecks_data()
{
    QTest::addColumn<int>("checkedRows");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("checkable");
    QTest::addRow("two of five") << 2 << 5 << int(Qt::PartiallyChecked) << true;
    QTest::addRow("five of five") << 5 << 5 << int(Qt::Checked) << true;
    QTest::addRow("none of five") << 0 << 5 << int(Qt::Unchecked) << true;
    // With no rows there is nothing to tick, so the header is expected to be checked but not
    // checkable.
    QTest::addRow("empty list counts as all checked") << 0 << 0 << int(Qt::Checked) << false;
}

void tst_MyCacheForm::headerFollowsTheChecks()
{
    QFETCH(int, checkedRows);
    QFETCH(int, rows);
    QFETCH(int, state);
    QFETCH(bool, checkable);
    // The model still holds five files, so the empty case passes its zero counts straight to the
    // header update.
    if (rows == 0) {
        m_page->onUpdateHeaderCheckState(0, 0, false);
    } else {
        AbstractTrackModel* tracks = m_page->trackModel();
        // Every data row starts from zero checks; otherwise "two of five" would still find all
        // five checked from the row before.
        tracks->uncheckAll();
        for (int row = 0; row < checkedRows; ++row)
            tracks->model()->setData(tracks->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        m_page->onUpdateCheckTrackNumber();
    }
    QCOMPARE(int(header()->checkState()), state);
    QCOMPARE(header()->isCheckable(), checkable);
    QVERIFY(header()->isVisible());
    // Puts back the all-checked state and recounts, so the header matches again for the next test.
    m_page->trackModel()->checkAll();
    m_page->onUpdateCheckTrackNumber();
}

void tst_MyCacheForm::headerClicksCheckAndUncheck()
{
    AbstractTrackModel* tracks = m_page->trackModel();
    m_page->onHeaderCheckBoxChanged(Qt::Unchecked);
    QCOMPARE(tracks->checkedIndexes().size(), 0);
    // Sent while nothing is checked, a partial state must leave the count at 0 rather than tick
    // rows.
    m_page->onHeaderCheckBoxChanged(Qt::PartiallyChecked);
    QCOMPARE(tracks->checkedIndexes().size(), 0);
    m_page->onHeaderCheckBoxChanged(Qt::Checked);
    QCOMPARE(tracks->checkedIndexes().size(), m_files.size());
}

void tst_MyCacheForm::aFreshMenuEachRightClick()
{
    m_page->onMetaViewContextMenu(QPoint());
    // QPointer turns null when its menu is deleted, which is how the second right-click is shown
    // to have destroyed the first menu.
    QPointer<QMenu> first = m_page->checkMenu();
    QVERIFY(first);
    const QList<QAction*> actions = first->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Check All"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Uncheck All"));
    actions.at(1)->trigger();
    QCOMPARE(m_page->trackModel()->checkedIndexes().size(), 0);
    m_page->onMetaViewContextMenu(QPoint());
    QVERIFY(first.isNull());
    // The actions are fetched again from the current menu, since those in the earlier list
    // belonged to the first one.
    m_page->checkMenu()->actions().at(0)->trigger();
    QCOMPARE(m_page->trackModel()->checkedIndexes().size(), m_files.size());
    // Closes the popup so that it does not stay open into the next test.
    m_page->checkMenu()->hide();
}

void tst_MyCacheForm::withoutModelNothingHappens()
{
    MyCacheForm page;
    page.onUpdateCheckTrackNumber();
    page.onHeaderCheckBoxChanged(Qt::Unchecked);
    page.onDeviceOrPlaylistChanged();
    QVERIFY(!page.trackModel());
    // Calls on the page without a model must not reach the shared page, whose five checks remain.
    QCOMPARE(m_page->trackModel()->checkedIndexes().size(), m_files.size());
}

int main(int argc, char** argv)
{
    // Runs before the test object exists, so the temporary folder its member creates is made after
    // isolation is set up.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_MyCacheForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MyCacheForm.moc"
