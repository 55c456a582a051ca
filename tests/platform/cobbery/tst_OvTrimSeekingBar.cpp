// The section editor's trim bar: dragging a handle reports the new section time and
// keeps the handles a second apart, a press away from the handles seeks, and handles
// the program moves report nothing.

#include <cobbery/OvTrimSeekingBar.h>

#include <QSignalSpy>
#include <QtTest>

class tst_OvTrimSeekingBar : public QObject
{
    Q_OBJECT

private slots:
    void dragsAndPresses_data();
    void dragsAndPresses();
    void programMovesReportNothing();
};

void tst_OvTrimSeekingBar::dragsAndPresses_data()
{
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<int>("dragTo");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("position");
    // Range 0-60 s, section 10-40 s, play position 20 s before each case.
    QTest::addRow("start handle dragged") << 10 << 15 << 15 << 40 << 20;
    QTest::addRow("start handle stops a second before the end") << 10 << 55 << 39 << 40 << 20;
    QTest::addRow("end handle dragged") << 40 << 50 << 10 << 50 << 20;
    QTest::addRow("end handle stops a second after the start") << 40 << 2 << 10 << 11 << 20;
    QTest::addRow("press between the handles seeks") << 30 << -1 << 10 << 40 << 30;
}

void tst_OvTrimSeekingBar::dragsAndPresses()
{
    QFETCH(int, pressAt);
    QFETCH(int, dragTo);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, position);
    OvTrimSeekingBar bar;
    bar.setRange(0, 60);
    bar.setTrimStartEnd(10, 40, 1);
    bar.setValue(20);
    bar.resize(620, 24);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy starts(&bar, &OvTrimSeekingBar::trimStartChanged);
    QSignalSpy ends(&bar, &OvTrimSeekingBar::trimEndChanged);
    QSignalSpy seeks(&bar, &QAbstractSlider::actionTriggered);

    const int y = bar.height() / 2;
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(bar.positionOf(pressAt), y));
    if (dragTo >= 0)
        QTest::mouseMove(&bar, QPoint(bar.positionOf(dragTo), y));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.positionOf(dragTo >= 0 ? dragTo : pressAt), y));

    QCOMPARE(bar.trimStart(), start);
    QCOMPARE(bar.trimEnd(), end);
    QCOMPARE(bar.value(), position);
    // Each handle move is reported with its time in seconds, the last report the handle's place.
    QCOMPARE(starts.isEmpty(), start == 10);
    QCOMPARE(ends.isEmpty(), end == 40);
    if (!starts.isEmpty())
        QCOMPARE(starts.last().first().toInt(), start);
    if (!ends.isEmpty())
        QCOMPARE(ends.last().first().toInt(), end);
    QCOMPARE(seeks.isEmpty(), position == 20);
}

void tst_OvTrimSeekingBar::programMovesReportNothing()
{
    OvTrimSeekingBar bar;
    bar.setRange(0, 60);
    QSignalSpy starts(&bar, &OvTrimSeekingBar::trimStartChanged);
    QSignalSpy ends(&bar, &OvTrimSeekingBar::trimEndChanged);
    bar.setTrimStartEnd(5, 30, 1);
    bar.onTrimStartChanged(8);
    bar.onTrimEndChanged(25);
    QCOMPARE(bar.trimStart(), 8);
    QCOMPARE(bar.trimEnd(), 25);
    QVERIFY(starts.isEmpty());
    QVERIFY(ends.isEmpty());
}

QTEST_MAIN(tst_OvTrimSeekingBar)
#include "tst_OvTrimSeekingBar.moc"
