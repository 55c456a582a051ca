// The position bar: what the user's clicks and drags do inside and outside the
// playable part, and how they are told apart from positions the program sets.

#include <cobbery/OvPlaySeekingBar.h>

#include <QSignalSpy>
#include <QtTest>

class tst_OvPlaySeekingBar : public QObject
{
    Q_OBJECT

private slots:
    void clicksAndDrags_data();
    void clicksAndDrags();
    void programPositionsAreNoUserAction();
    void disabledBarTakesNoClick();
};

void tst_OvPlaySeekingBar::clicksAndDrags_data()
{
    QTest::addColumn<bool>("outerClickable");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<int>("dragTo"); // -1: a plain click
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("moved");
    // Range 0-100, playable part 20-80, position 30 before each case.
    QTest::addRow("click inside the playable part") << false << 50 << -1 << 50 << true;
    // 10 and 95 lie outside 20 to 80, so the position stays at 30 and no signal is expected.
    QTest::addRow("click before it does nothing") << false << 10 << -1 << 30 << false;
    QTest::addRow("click after it does nothing") << false << 95 << -1 << 30 << false;
    QTest::addRow("click outside when the outer range is clickable") << true << 10 << -1 << 10 << true;
    // The press gives 50, the drag to 98 is held at 80; in the next row 2 is held at 20.
    QTest::addRow("drag stops at the end of the playable part") << false << 50 << 98 << 80 << true;
    QTest::addRow("drag stops at its start") << false << 50 << 2 << 20 << true;
}

void tst_OvPlaySeekingBar::clicksAndDrags()
{
    QFETCH(bool, outerClickable);
    QFETCH(int, pressAt);
    QFETCH(int, dragTo);
    QFETCH(int, expected);
    QFETCH(bool, moved);
    OvPlaySeekingBar bar;
    bar.setRange(0, 100);
    bar.setUsableRange(20, 80);
    bar.setOutterTrimRangeClickable(outerClickable);
    // Set before the signals are connected, so that this move by the program does not get into
    // order.
    bar.setValue(30);
    bar.resize(220, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // Both signals write into one list, because two separate spies could not tell which of them
    // came first.
    QStringList order;
    connect(&bar, &QAbstractSlider::actionTriggered, this, [&](int action) {
        if (action == QAbstractSlider::SliderMove)
            order << QStringLiteral("action");
    });
    connect(&bar, &QAbstractSlider::valueChanged, this, [&](int value) { order << QString::number(value); });
    const int y = bar.height() / 2;
    // positionOf turns a value into an x coordinate, so the test needs no knowledge of margins or
    // handle width.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(bar.positionOf(pressAt), y));
    if (dragTo >= 0)
        QTest::mouseMove(&bar, QPoint(bar.positionOf(dragTo), y));
    // Released where the pointer last was, so the release adds no move of its own.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(bar.positionOf(dragTo >= 0 ? dragTo : pressAt), y));

    QCOMPARE(bar.value(), expected);
    QCOMPARE(!order.isEmpty(), moved);
    if (moved) {
        // Every user move announces itself before the value changes.
        QCOMPARE(order.first(), QStringLiteral("action"));
        QCOMPARE(order.last(), QString::number(expected));
        // Each action is paired with one change of value: the drag to 98 gives action, 50, action,
        // 80, so 2 * 2 = 4 entries.
        QCOMPARE(order.count(QStringLiteral("action")) * 2, int(order.size()));
    }
    QVERIFY(!bar.isSliderDown());
}

void tst_OvPlaySeekingBar::programPositionsAreNoUserAction()
{
    OvPlaySeekingBar bar;
    bar.setRange(0, 60);
    QSignalSpy actions(&bar, &QAbstractSlider::actionTriggered);
    QSignalSpy values(&bar, &QAbstractSlider::valueChanged);
    bar.setValue(12);
    bar.setValue(13);
    // The bar starts at 0, so both calls really change the value; valueChanged reports them while
    // actionTriggered has to stay silent.
    QCOMPARE(values.count(), 2);
    QCOMPARE(actions.count(), 0);
    // The playable part is kept in order.
    bar.setUsableRange(40, 10);
    // The ends were given in reverse, 40 and 10, and come back swapped.
    QCOMPARE(bar.usableStart(), 10);
    QCOMPARE(bar.usableEnd(), 40);
    // Clickable everywhere until told otherwise.
    QVERIFY(bar.isOutterTrimRangeClickable());
}

void tst_OvPlaySeekingBar::disabledBarTakesNoClick()
{
    OvPlaySeekingBar bar;
    bar.setRange(0, 100);
    // The whole range is playable, so a click at 70 would be taken if the bar were enabled; being
    // disabled is what stops it.
    bar.setUsableRange(0, 100);
    bar.resize(220, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.setEnabled(false);
    QSignalSpy values(&bar, &QAbstractSlider::valueChanged);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.positionOf(70), bar.height() / 2));
    QCOMPARE(values.count(), 0);
    QCOMPARE(bar.value(), 0);
}

QTEST_MAIN(tst_OvPlaySeekingBar)
#include "tst_OvPlaySeekingBar.moc"
