// The source routines the conversion page and the ringtone maker share, through each
// page's own commands: a DVD folder chosen in the folder dialog (its titles shown, a
// folder without a DVD refused), and the optical-drive menu refilled with one entry per
// drive that loads that drive's disc.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "FolderDialogAnswer.h"
#include "MessageBoxAnswerer.h"

#include "convert/pages/FfVideoForm.h"
#include "convert/ringtone/RingtoneMakerForm.h"
#include "device/controller/DeviceModel.h"
#include "device/settings/ConverterOptionHolder.h"

#include <OvFileUtils.h>
#include <OvSettings.h>

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace ConversionFixture;

namespace {

// One of the two pages with its list, view and the commands under test.
struct Page
{
    std::unique_ptr<QWidget> widget;
    FfVideoModel* list = nullptr;
    FfVideoView* view = nullptr;
    std::function<void()> loadDVDFolder;
    std::function<void()> fillDVDMenu;
    std::function<void(uint)> discLeft;
};

Page makePage(bool ringtone)
{
    Page made;
    if (ringtone) {
        auto* page = new RingtoneMakerForm;
        made.widget.reset(page);
        made.list = DeviceModel::instance()->ringtoneModel();
        made.view = page->ffVideoView;
        made.loadDVDFolder = [page] { page->onActLoadDVDFolder(); };
        made.fillDVDMenu = [page] { page->onLoadDVDMenuAboutToShow(); };
        made.discLeft = [page](uint unit) { page->onDiscMoveComplete(unit); };
    } else {
        auto* page = new FfVideoForm;
        made.widget.reset(page);
        page->setDVDRipMode(true);
        made.list = DeviceModel::instance()->videoConverterModel();
        page->setModel(made.list);
        made.view = page->videoView();
        made.loadDVDFolder = [page] { page->onActLoadDVDFolder(); };
        made.fillDVDMenu = [page] { page->onLoadDVDMenuAboutToShow(); };
        made.discLeft = [page](uint unit) { page->onDiscMoveComplete(unit); };
    }
    made.list->removeAll();
    return made;
}

} // namespace

class tst_ConversionListSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dvdFolderShowsItsTitles_data();
    void dvdFolderShowsItsTitles();
    void driveMenuHoldsEachDriveOnce_data();
    void driveMenuHoldsEachDriveOnce();

private:
    QTemporaryDir m_dir;
    QString m_dvd;
};

void tst_ConversionListSources::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(DeviceTestEnvironment::loadProduct(
            QStringLiteral("http://127.0.0.1:1/"),
            QStringLiteral(
                    "<Param name=\"profile_set_id\" value=\"2\"/><Param name=\"input_set_id\" value=\"1\"/>"
                    "<Param name=\"profile_group_id\" value=\"2\"/><Param name=\"profile_item_id\" value=\"45\"/>"
                    "<Param name=\"enableVideoInput\" value=\"1\"/>")));
    m_dvd = dvdFolder(m_dir.path());
    QVERIFY(!m_dvd.isEmpty());
    // One optical drive, sr0, with no disc in it.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("block/sr0"))));
    OvFileUtils::setBlockDeviceDir(m_dir.filePath(QStringLiteral("block")));
    OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
}

void tst_ConversionListSources::cleanupTestCase()
{
    OvFileUtils::setBlockDeviceDir(QString());
    DeviceModel::destroyInstance();
}

void tst_ConversionListSources::dvdFolderShowsItsTitles_data()
{
    QTest::addColumn<bool>("ringtone");
    QTest::addColumn<bool>("withDVD");
    QTest::addRow("conversion page, DVD folder") << false << true;
    QTest::addRow("conversion page, folder without a DVD") << false << false;
    QTest::addRow("ringtone maker, DVD folder") << true << true;
    QTest::addRow("ringtone maker, folder without a DVD") << true << false;
}

void tst_ConversionListSources::dvdFolderShowsItsTitles()
{
    QFETCH(bool, ringtone);
    QFETCH(bool, withDVD);
    Page page = makePage(ringtone);
    ConverterOptionHolder::instance()->setLastDVDFolder(m_dir.path());
    MessageBoxAnswerer answerer;
    if (!withDVD)
        answerer.answer(QDialogButtonBox::Ok);
    QString caption;
    {
        const auto answering = answerFolderDialog(withDVD ? m_dvd : m_dir.filePath(QStringLiteral("block")), &caption);
        page.loadDVDFolder();
    }
    QCOMPARE(caption, QStringLiteral("Select DVD Folder"));
    if (!withDVD) {
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Warning")});
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("The selected DVD folder is invalid. Please choose another one.")});
        QVERIFY(!page.list->getDVDItem());
        QCOMPARE(ConverterOptionHolder::instance()->lastDVDFolder(), m_dir.path());
        return;
    }
    FfVideoModelItem* disc = page.list->getDVDItem();
    QVERIFY(disc);
    QVERIFY(disc->childCount() > 0);
    // The disc's first title is the current row, under its expanded disc item.
    QCOMPARE(page.view->currentIndex(), page.list->itemIndex(disc->child(0), 0));
    QVERIFY(page.view->isExpanded(page.list->itemIndex(disc, 0)));
    QCOMPARE(ConverterOptionHolder::instance()->lastDVDFolder(), m_dvd + QLatin1Char('/'));
    // A folder is on no drive: the drive's removal leaves it in the list.
    page.discLeft(1);
    QVERIFY(page.list->getDVDItem());
    page.list->removeAll();
}

void tst_ConversionListSources::driveMenuHoldsEachDriveOnce_data()
{
    QTest::addColumn<bool>("ringtone");
    QTest::addRow("conversion page") << false;
    QTest::addRow("ringtone maker") << true;
}

void tst_ConversionListSources::driveMenuHoldsEachDriveOnce()
{
    QFETCH(bool, ringtone);
    Page page = makePage(ringtone);
    const auto driveEntries = [&] {
        QList<QAction*> found;
        for (QAction* action : page.widget->findChildren<QAction*>()) {
            if (action->data().toString() == QLatin1String("/dev/sr0"))
                found.append(action);
        }
        return found;
    };
    // Opened twice, the menu is filled afresh each time: one entry for the one drive.
    page.fillDVDMenu();
    page.fillDVDMenu();
    const QList<QAction*> entries = driveEntries();
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.first()->text().startsWith(QLatin1String("/dev/sr0")));
    // The drive holds no disc: its entry is disabled, and what it loads is refused.
    QVERIFY(!entries.first()->isEnabled());
    MessageBoxAnswerer answerer;
    answerer.answer(QDialogButtonBox::Ok);
    emit entries.first()->triggered(false);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("The disc is invalid. Please choose another one.")});
    QVERIFY(!page.list->getDVDItem());
}

QTEST_MAIN(tst_ConversionListSources)
#include "tst_ConversionListSources.moc"
