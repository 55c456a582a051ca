/*
 * Checks the list widget together with the real model: which columns each view mode hides, how a
 * selected row is reported, and which dropped URLs are passed on. Column tests work with an empty
 * model, since hiding depends on the column keys and not on rows. Selection needs two real rows,
 * so two short clips are made beforehand. Drops are simulated by events sent to the viewport, and
 * the view answers with a signal holding file paths.
 */
#include "ConversionFixture.h"

#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/FfVideoView.h>

#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace ConversionFixture;

// The list widget of the conversion pages: its two view modes, selection and drops.
class tst_FfVideoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewModesShowTheirColumns_data();
    void viewModesShowTheirColumns();
    void selectItemMakesOneSelection();
    void dropsHandOnLocalFiles();

private:
    // The clips only need to be loadable; one second at 160x120 keeps making them quick.
    QTemporaryDir m_dir;
    PrandelModel m_profiles;
};

void tst_FfVideoView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(loadShipped(&m_profiles, 2));
    QVERIFY(clip(m_dir.filePath(QStringLiteral("a.mp4")), QStringLiteral("160x120"), 1));
    QVERIFY(clip(m_dir.filePath(QStringLiteral("b.mp4")), QStringLiteral("160x120"), 1));
}

void tst_FfVideoView::viewModesShowTheirColumns_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hideTrimmed");
    QTest::addColumn<QList<bool>>("hidden"); // name, duration, trimmed, profile, output
    // Mode 2 shows the columns and mode 1 only the name. The row in between shows that a trimmed
    // column hidden beforehand stays hidden when the report mode is set.
    QTest::addRow("report") << 2 << false << QList<bool>{false, false, false, false, false};
    QTest::addRow("report without trimmed length") << 2 << true << QList<bool>{false, false, true, false, false};
    QTest::addRow("list") << 1 << false << QList<bool>{false, true, true, true, true};
}

void tst_FfVideoView::viewModesShowTheirColumns()
{
    QFETCH(int, mode);
    QFETCH(bool, hideTrimmed);
    QFETCH(QList<bool>, hidden);
    FfVideoModel model;
    FfVideoView view;
    view.setModel(&model);
    if (hideTrimmed)
        view.hideTrimmedLengthColumn();
    view.setViewMode(mode);
    QCOMPARE(view.viewMode(), mode);
    // The null pointer at the end marks where the list stops, because setShownColumns gets no
    // count. The loops stop at 5 and so never look up the null key.
    const char* const keys[] = {
            FfVideoModelItem::ffvideo_column_name,           FfVideoModelItem::ffvideo_column_duration,
            FfVideoModelItem::ffvideo_column_trimmed_length, FfVideoModelItem::ffvideo_column_profile,
            FfVideoModelItem::ffvideo_column_output,         nullptr};
    // Columns are found by key, as their position may change when the shown columns are set anew.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(view.isColumnHidden(model.keyColumn(keys[i])), hidden.at(i));
    QCOMPARE(view.header()->isHidden(), mode == 1);
    // A new column list keeps what is hidden.
    model.setShownColumns(keys);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(view.isColumnHidden(model.keyColumn(keys[i])), hidden.at(i));
}

void tst_FfVideoView::selectItemMakesOneSelection()
{
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    FfVideoView view;
    view.setModel(&model);
    QVERIFY(model.appendFiles({m_dir.filePath(QStringLiteral("a.mp4")), m_dir.filePath(QStringLiteral("b.mp4"))}, false,
                              m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr));
    QSignalSpy changed(&view, &FfVideoView::selectedItemsChanged);
    // Column 2 is passed on purpose: the selection is reported as one index for each row, in
    // column 0, whatever column was asked for.
    view.selectItem(model.index(0, 2));
    QCOMPARE(view.selectedItems(), QModelIndexList{model.index(0, 0)});
    view.selectItem(model.index(1, 0));
    QCOMPARE(view.selectedItems(), QModelIndexList{model.index(1, 0)});
    QCOMPARE(view.currentIndex(), model.index(1, 0));
    // Only a lower bound, since the view may signal more often while it changes the selection.
    // What counts is that the last signal carries the final selection.
    QVERIFY(changed.count() >= 2);
    QCOMPARE(changed.last().first().value<QModelIndexList>(), QModelIndexList{model.index(1, 0)});
}

void tst_FfVideoView::dropsHandOnLocalFiles()
{
    FfVideoView view;
    QSignalSpy dropped(&view, &FfVideoView::fileDropped);
    QMimeData data;
    // The web address between the two files has no local path, so it is left out and the files
    // keep their order.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.mp4")), QUrl(QStringLiteral("https://example.org/y")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/z.avi"))});
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QDragEnterEvent enterFiles(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Item views receive drag and drop through their viewport, so the events are sent there. The
    // enter event comes first, as in a real drag.
    QCoreApplication::sendEvent(view.viewport(), &enterFiles);
    QVERIFY(enterFiles.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(), (QStringList{"/tmp/x.mp4", "/tmp/z.avi"}));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    // Without URLs the drag is turned down on entering, so the cursor shows at once that nothing
    // can be dropped.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
}

QTEST_MAIN(tst_FfVideoView)
#include "tst_FfVideoView.moc"
