// The photo grid page over the albums and camera roll of a simulated device: the cell
// geometry and margins texts, the check-all boxes, clicks in a cell, the right-click menu
// by product and list, and every painted cell showing its own photo.

#include "MessageBoxAnswerer.h"
#include "PhotoDeviceFixture.h"

#include "device/settings/ProductConfiguration.h"
#include "tracks/OvPhotoPreviewDlg.h"
#include "tracks/trackPhotoitemdelegeate.h"
#include "tracks/trackphotoform.h"

#include "ReviewShots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListView>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace PhotoDeviceFixture;

// Drives one page widget over a simulated device with real mouse clicks and menu triggers, then
// compares what the page shows with what the device model holds. The page, the device, the
// DeviceModel singleton and the global ProductType are shared by the tests. So the state is built
// once at the start, and before every test function and data row it is brought back to the Garden
// album, nothing selected, everything checked. Viewers and message boxes run modal loops that
// block the test, so whatever answers them is set up before the action that opens them.
class tst_trackphotoform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cellsShareTheWidth_data();
    void cellsShareTheWidth();
    void marginsTexts_data();
    void marginsTexts();
    void cellPictureAreas();
    void checkAllBoxes_data();
    void checkAllBoxes();
    void clicksInACell();
    void menuByProductAndList_data();
    void menuByProductAndList();
    void previewOpensTheSelectedPhoto();
    void previewGoesThroughTheController_data();
    void previewGoesThroughTheController();
    void deleteFromTheMenu_data();
    void deleteFromTheMenu();
    void everyCellPaintsItsOwnPhoto();

private:
    QStyleOptionViewItem optionOf(int row) const;
    QPoint pictureCentre(int row) const;

    StubHttpServer m_server;
    QTemporaryDir m_folder;
    // Not owned through this pointer: the device goes when it is unplugged by its name, "grid".
    AppleDevice* m_device = nullptr;
    // Reset in cleanupTestCase rather than left to the destructor, so the page goes before the
    // device and the DeviceModel singleton.
    std::unique_ptr<trackphotoform> m_page;
};

void tst_trackphotoform::initTestCase()
{
    // A failed check in initTestCase keeps the test functions from running, so they can rely on
    // the folder, device and page being there.
    QVERIFY(m_folder.isValid());
    ReviewShots::applySkin();
    QStringList album;
    for (int i = 0; i < 14; ++i) {
        // The number is padded to two digits, so 7 gives p07.jpg. everyCellPaintsItsOwnPhoto reads
        // these two digits back to know which colour a cell must show.
        album << m_folder.filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        // Odd numbers are landscape and even ones portrait, so both shapes are fitted into the
        // cells. The plain colour made from the number identifies each photo.
        QVERIFY(writeFile(album.last(), jpegBytes(i % 2 ? QSize(640, 480) : QSize(480, 640), colourOf(i))));
    }
    const QStringList other = {m_folder.filePath(QStringLiteral("o.jpg"))};
    QVERIFY(writeFile(other.first(), jpegBytes(QSize(64, 48), Qt::gray)));
    // The album the menu's commands change.
    QStringList spare;
    for (int i = 0; i < 2; ++i) {
        spare << m_folder.filePath(QStringLiteral("s%1.jpg").arg(i));
        // The colour numbers 20 and 21 lie outside the 0 to 13 used by the Garden album.
        QVERIFY(writeFile(spare.last(), jpegBytes(QSize(64, 48), colourOf(20 + i))));
    }
    showPhotoLists();
    // As the application starts it: the controller's preview opens this viewer.
    OvPhotoPreviewDlg::installHooks();
    QVERIFY(DeviceModelFixture::startEngine(m_server));
    m_device = photoDevice(
            QStringLiteral("grid"),
            {{QStringLiteral("Garden"), album}, {QStringLiteral("Other"), other}, {QStringLiteral("Spare"), spare}},
            {{QStringLiteral("IMG_2001.JPG"), jpegBytes(QSize(300, 200), Qt::darkCyan)}});
    QVERIFY(m_device);
    m_page = std::make_unique<trackphotoform>();
    m_page->resize(720, 520);
    m_page->show();
    // The clicks and the painted cells need a laid-out window on screen, because cell rectangles
    // are read from the live view.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void tst_trackphotoform::init()
{
    // menuByProductAndList changes this global, and a failed comparison there returns before its
    // last line. Setting it here keeps the next test from inheriting another product.
    ProductType = ProductTypes::CameraRoll;
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Garden")));
    m_page->photoView()->clearSelection();
    // Every test starts from all photos checked. clicksInACell and the "some checked" row change
    // single marks and count on the others being checked.
    DeviceModel::instance()->onCheckAll();
}

void tst_trackphotoform::cleanupTestCase()
{
    // The page is destroyed while the device and the model singleton it works on still exist. This
    // also runs when initTestCase failed early, where resetting an empty pointer does nothing.
    m_page.reset();
    DeviceModelFixture::unplug(QStringLiteral("grid"));
    DeviceModel::destroyInstance();
}

// Builds the option a delegate would get for a row, so that the tests ask the delegate for the
// same rectangles it uses in the view. The result depends on the scroll position and must be taken
// afresh after scrolling or resizing.
QStyleOptionViewItem tst_trackphotoform::optionOf(int row) const
{
    QListView* view = m_page->photoView();
    QStyleOptionViewItem option;
    // initFrom sets rect to the whole viewport, so the cell's own rectangle has to be assigned
    // after it.
    option.initFrom(view->viewport());
    option.widget = view;
    option.rect = view->visualRect(view->model()->index(row, 0));
    return option;
}

// Gives a point in viewport coordinates, usable for clicks and for reading a grabbed image of the
// viewport. QRect's right and bottom are the last pixels inside: an area starting at 10 and 96
// wide ends at 105, and its centre is 57.
QPoint tst_trackphotoform::pictureCentre(int row) const
{
    // The cast is unchecked, so it holds only while the page's view uses this delegate class.
    auto* delegate = static_cast<trackPhotoitemdelegeate*>(m_page->photoView()->itemDelegate());
    const QRect area = delegate->pictureArea(optionOf(row));
    return QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
}

void tst_trackphotoform::cellsShareTheWidth_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("columns");
    // The counts hold for scroll bars up to 25 pixels wide. The tightest row is 350: 350 - 25 - 5
    // = 320, still exactly two cells of 160.
    QTest::addRow("four columns") << 700 << 4;
    QTest::addRow("narrower than a cell") << 120 << 1;
    QTest::addRow("two columns") << 350 << 2;
    QTest::addRow("six columns") << 1000 << 6;
}

void tst_trackphotoform::cellsShareTheWidth()
{
    QFETCH(int, viewWidth);
    QFETCH(int, columns);
    QListView* view = m_page->photoView();
    view->setFixedWidth(viewWidth);
    QCOMPARE(view->width(), viewWidth);
    // The scroll bar's room is kept whether it shows or not.
    const int usable = viewWidth - view->verticalScrollBar()->sizeHint().width() - 5;
    const QSize hint = view->itemDelegate()->sizeHint(optionOf(0), view->model()->index(0, 0));
    // The columns split the usable width evenly and the remainder is dropped. With a 16 pixel
    // scroll bar, 700 leaves 679, and four columns get 169 each with 3 pixels over. The height is
    // fixed at 120.
    QCOMPARE(hint, QSize(usable / columns, 120));
    // Checks the table itself: a column needs 160 pixels, and a view too narrow for one still has
    // one, as 120 does.
    QCOMPARE(usable / 160 > 0 ? usable / 160 : 1, columns);
    // setFixedWidth set both the minimum and the maximum, so both are released to let the layout
    // size the view again for the later tests.
    view->setMinimumWidth(0);
    view->setMaximumWidth(QWIDGETSIZE_MAX);
}

void tst_trackphotoform::marginsTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMargins>("margins"); // from 1, 1, 1, 1
    // The text runs top, right, bottom, left, while QMargins takes left, top, right, bottom. So
    // the last number, 10, comes first in the expected value.
    QTest::addRow("top, right, bottom, left") << "4,6,8,10" << QMargins(10, 4, 6, 8);
    QTest::addRow("empty changes nothing") << "" << QMargins(1, 1, 1, 1);
    QTest::addRow("three parts change nothing") << "1,2,3" << QMargins(1, 1, 1, 1);
    QTest::addRow("five parts change nothing") << "1,2,3,4,5" << QMargins(1, 1, 1, 1);
    // Only the part that is no number becomes 0, here the top; the other three are still taken.
    QTest::addRow("no number counts 0") << "x,2,3,4" << QMargins(4, 0, 2, 3);
}

void tst_trackphotoform::marginsTexts()
{
    QFETCH(QString, text);
    QFETCH(QMargins, margins);
    // Starting from ones tells a text that was ignored from one that was read as zeros.
    QMargins parsed(1, 1, 1, 1);
    trackphotoform::parseMargins(text, parsed);
    QCOMPARE(parsed, margins);
}

void tst_trackphotoform::cellPictureAreas()
{
    // A page of its own, so these margins do not change the cells of the shared page.
    trackphotoform page;
    page.setItemViewMargin(QStringLiteral("2,3,4,5"));
    page.setItemViewImageBorder(QStringLiteral("1,1,6,1"));
    page.setItemBgImage(QString()); // a new picture: composed again
    QRect thumbnail, text;
    const QPixmap picture = page.cellPicture(false, thumbnail, text);
    // Left 5 and right 3 are added to the 96 of the thumbnail, giving 104. The height of 101 does
    // not come from the margins.
    QCOMPARE(page.cellSize(), QSize(5 + 3 + 96, 101));
    QCOMPARE(picture.size(), page.cellSize());
    QCOMPARE(thumbnail, QRect(5, 2, 96, 64));
    // The text starts below the thumbnail and the border's bottom of 6, at 2 + 64 + 6 = 72, and
    // ends at 101 - 4 = 97. Both corners belong to the rectangle, so it is 96 wide and 26 high.
    QCOMPARE(text, QRect(QPoint(5, 2 + 64 + 6), QPoint(5 + 95, 101 - 4)));
}

void tst_trackphotoform::checkAllBoxes_data()
{
    QTest::addColumn<QString>("marks"); // which rows end checked: all, none, some
    // The states are Qt::CheckState numbers: 0 unchecked, 1 partly checked, 2 checked.
    QTest::addColumn<int>("checkAllState");
    QTest::addColumn<bool>("checkAllEnabled");
    QTest::addColumn<int>("uncheckAllState");
    QTest::addColumn<bool>("uncheckAllEnabled");
    QTest::addRow("all checked") << "all" << 2 << false << 0 << true;
    // The uncheck-all box mirrors the other one: it is ticked when no photo is checked. A box is
    // disabled once its command would change nothing.
    QTest::addRow("none checked") << "none" << 0 << true << 2 << false;
    QTest::addRow("some checked") << "some" << 1 << true << 1 << true;
    // With no photos both statements hold at once, so both boxes are ticked and neither can be
    // used.
    QTest::addRow("empty list") << "empty" << 2 << false << 2 << false;
}

void tst_trackphotoform::checkAllBoxes()
{
    QFETCH(QString, marks);
    QFETCH(int, checkAllState);
    QFETCH(bool, checkAllEnabled);
    QFETCH(int, uncheckAllState);
    QFETCH(bool, uncheckAllEnabled);
    auto* checkAll = m_page->findChild<QCheckBox*>(QStringLiteral("cbCheckAll"));
    auto* uncheckAll = m_page->findChild<QCheckBox*>(QStringLiteral("cbUnCheckAll"));
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    if (marks == QLatin1String("empty")) {
        QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Other")));
        // The list's one photo went away with an earlier check of the tree; clear it here.
        photos->clear();
        // The signal is emitted by hand to announce the change, before the boxes' states are
        // compared.
        emit photos->modelChanged();
    } else if (marks == QLatin1String("none")) {
        QTest::mouseClick(uncheckAll, Qt::LeftButton);
    } else if (marks == QLatin1String("some")) {
        // One unchecked photo out of fourteen is enough for the partly checked state of both
        // boxes.
        photos->model()->setData(photos->model()->index(3, 0), Qt::Unchecked, Qt::CheckStateRole);
        emit photos->modelChanged();
    } else {
        // Aims at the indicator near the left edge, because a check box does not react to clicks
        // on empty space beyond its label.
        QTest::mouseClick(checkAll, Qt::LeftButton, {}, QPoint(2, checkAll->height() / 2));
    }
    QCOMPARE(int(checkAll->checkState()), checkAllState);
    QCOMPARE(checkAll->isEnabled(), checkAllEnabled);
    QCOMPARE(int(uncheckAll->checkState()), uncheckAllState);
    QCOMPARE(uncheckAll->isEnabled(), uncheckAllEnabled);
}

void tst_trackphotoform::clicksInACell()
{
    QListView* view = m_page->photoView();
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    auto* delegate = static_cast<trackPhotoitemdelegeate*>(view->itemDelegate());
    // The check box of row 2 toggles that photo alone.
    const QPoint box = delegate->checkBoxRect(optionOf(2)).center();
    // Mouse events of an item view arrive at its viewport, and the rectangle is in viewport
    // coordinates too.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    for (int row = 0; row < photos->rowCount(); ++row)
        QCOMPARE(photos->trackAt(row)->checkState(), row == 2 ? 0 : 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(photos->trackAt(2)->checkState(), 2);
    // A click on the picture selects the photo and leaves its mark.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pictureCentre(5));
    QCOMPARE(DeviceModel::instance()->selectedTrackCount(), 1);
    QCOMPARE(photos->selectedIndexes().first().row(), 5);
    QCOMPARE(photos->trackAt(5)->checkState(), 2);
    // A double click on the picture opens the viewer on that photo.
    int shownRow = -1;
    // The double click does not return while the viewer is open. This timer fires inside the
    // viewer's modal loop, reads the row shown and closes the window so that the test can go on.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* frame = QApplication::activeModalWidget();
        auto* viewer = frame ? frame->findChild<OvPhotoPreviewDlg*>() : nullptr;
        if (!viewer)
            return;
        // Stopped first, so that a tick arriving while the frame is shot or closed does not act a
        // second time.
        watch.stop();
        shownRow = viewer->currentIndex().row();
        ReviewShots::shoot(frame, QStringLiteral("grid-viewer"));
        frame->close();
    });
    watch.start(10);
    // As a user's double click comes: a click, then the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pictureCentre(7));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pictureCentre(7));
    QCOMPARE(shownRow, 7);
}

void tst_trackphotoform::menuByProductAndList_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("list");
    QTest::addColumn<QList<int>>("shown");
    using F = trackphotoform;
    // The entries must be listed in the order of their enum values, because the test collects the
    // visible ones by counting up.
    QTest::addRow("album") << int(ProductTypes::CameraRoll) << int(AbstractDeviceItemData::PhotoAlbum)
                           << QList<int>{F::AddFilesEntry,   F::AddFolderEntry,       F::PreviewEntry,
                                         F::ExportToPcEntry, F::ExportToDevicesEntry, F::CheckAllEntry,
                                         F::UncheckAllEntry, F::SelectAllEntry,       F::DeleteEntry,
                                         F::AddToAlbumEntry, F::MoveToAlbumEntry,     F::CreateAlbumEntry};
    // The camera roll offers none of the entries that add, delete or move photos.
    QTest::addRow("camera roll") << int(ProductTypes::CameraRoll) << int(AbstractDeviceItemData::CameraRoll)
                                 << QList<int>{F::PreviewEntry, F::ExportToPcEntry, F::CheckAllEntry,
                                               F::UncheckAllEntry, F::SelectAllEntry};
    QTest::addRow("product 2") << int(ProductTypes::PhoneData) << int(AbstractDeviceItemData::PhotoAlbum)
                               << QList<int>{F::PreviewEntry, F::CheckSelectedEntry, F::UncheckSelectedEntry,
                                             F::CheckAllEntry, F::UncheckAllEntry};
}

void tst_trackphotoform::menuByProductAndList()
{
    QFETCH(int, product);
    QFETCH(int, list);
    QFETCH(QList<int>, shown);
    QVERIFY(choosePhotos(m_device, list,
                         list == AbstractDeviceItemData::PhotoAlbum ? QStringLiteral("Garden") : QString()));
    ProductType = product;
    m_page->photoView()->setCurrentIndex(m_page->photoView()->model()->index(0, 0));
    QMenu* before = m_page->contextMenu();
    // Becomes null once the old menu is destroyed. No event loop runs before the check, so a menu
    // only scheduled for deletion would still be seen.
    QPointer<QMenu> old(before);
    m_page->rebuildContextMenu();
    QVERIFY(m_page->contextMenu());
    if (before)
        QVERIFY(old.isNull()); // a fresh menu each time
    QList<int> visible;
    for (int entry = 0; entry < trackphotoform::MenuEntryCount; ++entry) {
        if (m_page->menuAction(trackphotoform::MenuEntry(entry))->isVisible())
            visible << entry;
    }
    QCOMPARE(visible, shown);
    // Entries are enabled only when shown; the checks and the selection work now.
    QVERIFY(!m_page->menuAction(trackphotoform::CheckAllEntry)->isEnabled()); // all are checked
    QVERIFY(m_page->menuAction(trackphotoform::UncheckAllEntry)->isEnabled());
    // For product 2 the entry is hidden and must be disabled as well; in the other rows it is both
    // shown and enabled.
    QCOMPARE(m_page->menuAction(trackphotoform::SelectAllEntry)->isEnabled(),
             m_page->menuAction(trackphotoform::SelectAllEntry)->isVisible());
    ProductType = ProductTypes::CameraRoll;
}

void tst_trackphotoform::previewOpensTheSelectedPhoto()
{
    QListView* view = m_page->photoView();
    view->setCurrentIndex(view->model()->index(4, 0));
    m_page->rebuildContextMenu();
    QAction* preview = m_page->menuAction(trackphotoform::PreviewEntry);
    QVERIFY(preview->isEnabled());
    // Stays -1 if no viewer ever appears, which no valid row can equal.
    int shownRow = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* frame = QApplication::activeModalWidget();
        auto* viewer = frame ? frame->findChild<OvPhotoPreviewDlg*>() : nullptr;
        if (!viewer)
            return;
        watch.stop();
        shownRow = viewer->currentIndex().row();
        frame->close();
    });
    watch.start(10);
    preview->trigger();
    QCOMPARE(shownRow, 4);
    // Nothing selected: nothing to preview.
    view->clearSelection();
    m_page->rebuildContextMenu();
    // clearSelection leaves the current index at row 4, so the entry must depend on the selection
    // and not on the current photo.
    QVERIFY(!m_page->menuAction(trackphotoform::PreviewEntry)->isEnabled());
}

void tst_trackphotoform::previewGoesThroughTheController_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("viewerInstalled");
    QTest::addColumn<int>("shown");
    QTest::addRow("controller's preview") << "controller" << true << 3;
    QTest::addRow("menu entry") << "menu" << true << 3;
    // Expects 6 although row 3 was made current before: the first click moves the current photo,
    // and the viewer opens on that one.
    QTest::addRow("double click") << "double click" << true << 6;
    // The page opens no viewer of its own: without the controller's viewer none opens.
    QTest::addRow("menu entry, no viewer installed") << "menu" << false << -1;
    QTest::addRow("double click, no viewer installed") << "double click" << false << -1;
}

void tst_trackphotoform::previewGoesThroughTheController()
{
    QFETCH(QString, way);
    QFETCH(bool, viewerInstalled);
    QFETCH(int, shown);
    if (!viewerInstalled)
        DeviceModel::setPhotoViewerRunner(nullptr);
    // Puts the viewer back even when a check returns early, since the other tests need it
    // installed.
    const auto restore = qScopeGuard([] { OvPhotoPreviewDlg::installHooks(); });
    QListView* view = m_page->photoView();
    view->setCurrentIndex(view->model()->index(3, 0));
    // The controller's preview is called without a row, so the page's current photo has to reach
    // the shared model first.
    QCOMPARE(DeviceModel::instance()->photoTrackModel()->currentIndex().row(), 3);
    int shownRow = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* frame = QApplication::activeModalWidget();
        auto* viewer = frame ? frame->findChild<OvPhotoPreviewDlg*>() : nullptr;
        if (!viewer)
            return;
        watch.stop();
        shownRow = viewer->currentIndex().row();
        frame->close();
    });
    watch.start(10);
    if (way == QLatin1String("controller")) {
        DeviceModel::instance()->onPreview();
    } else if (way == QLatin1String("menu")) {
        m_page->rebuildContextMenu();
        QAction* preview = m_page->menuAction(trackphotoform::PreviewEntry);
        QVERIFY(preview->isEnabled());
        preview->trigger();
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pictureCentre(6));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pictureCentre(6));
    }
    // Without a viewer no modal loop starts, the action returns straight away and the row is still
    // -1.
    QCOMPARE(shownRow, shown);
}

void tst_trackphotoform::deleteFromTheMenu_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    // In this order: the photo refused first stays for the second row.
    QTest::addRow("answered No: the photo stays") << int(QDialogButtonBox::No) << QStringList{"s0", "s1"};
    QTest::addRow("answered Yes: the photo leaves the album") << int(QDialogButtonBox::Yes) << QStringList{"s1"};
}

void tst_trackphotoform::deleteFromTheMenu()
{
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Spare")));
    QListView* view = m_page->photoView();
    QCOMPARE(view->model()->rowCount(), 2);
    int first = -1;
    for (int row = 0; row < 2; ++row) {
        // The photo is looked up by name, so the test does not depend on the order in which the
        // album lists its photos.
        if (recordOfRow(row)->name.startsWith(QLatin1String("s0")))
            first = row;
    }
    QVERIFY(first >= 0);
    view->setCurrentIndex(view->model()->index(first, 0));
    m_page->rebuildContextMenu();
    QAction* remove = m_page->menuAction(trackphotoform::DeleteEntry);
    QVERIFY(remove->isVisible() && remove->isEnabled());
    MessageBoxAnswerer boxes;
    // Set before the trigger, because the message box blocks inside it until it is answered.
    boxes.answer(QDialogButtonBox::StandardButton(answer));
    remove->trigger();
    // Zero shows that the answer was used up, so the question really was asked.
    QCOMPARE(boxes.pending(), 0);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Delete File(s)")});
    // What the device holds, read again.
    QVERIFY(choosePhotos(m_device, AbstractDeviceItemData::PhotoAlbum, QStringLiteral("Spare")));
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << recordOfRow(row)->name.left(2);
    names.sort();
    QCOMPARE(names, left);
}

void tst_trackphotoform::everyCellPaintsItsOwnPhoto()
{
    QListView* view = m_page->photoView();
    m_page->resize(720, 520);
    // The last photos are scrolled into view, then the first again.
    for (bool bottom : {true, false}) {
        if (bottom)
            view->scrollToBottom();
        else
            view->scrollToTop();
        // One grab serves all rows of this scroll position, and its pixels match the viewport
        // coordinates that pictureCentre gives.
        const QImage painted = view->viewport()->grab().toImage();
        int seen = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QRect cell = view->visualRect(view->model()->index(row, 0));
            // Cells cut off by the edge are skipped, since their centre may lie outside the image.
            if (!view->viewport()->rect().contains(cell))
                continue;
            ItemEditData* record = recordOfRow(row);
            QVERIFY(record && record->thumbnail);
            const QColor colour = painted.pixelColor(pictureCentre(row));
            // For p07.jpg the two characters after the p give 7, the number its colour was made
            // from.
            const int number = record->name.mid(1, 2).toInt();
            // The tolerance of 16 leaves room for the small colour shifts of JPEG compression.
            QVERIFY2(sameColour(colour, colourOf(number), 16),
                     qPrintable(QStringLiteral("row %1 paints %2").arg(row).arg(colour.name())));
            ++seen;
        }
        // Without this minimum the test would pass even if every cell had been skipped.
        QVERIFY(seen >= 4);
    }
    view->setCurrentIndex(view->model()->index(1, 0));
    ReviewShots::shoot(m_page.get(), QStringLiteral("grid"));
}

// Written out instead of using QTEST_MAIN, because the simulated environment is set up before the
// application object exists. The test object is created after the application and so destroyed
// before it. The return value counts the failed tests, so 0 means success.
int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_trackphotoform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trackphotoform.moc"
