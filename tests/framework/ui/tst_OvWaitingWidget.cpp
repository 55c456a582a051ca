#include "OvWaitingBar.h"
#include "OvWaitingWidget.h"

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The tests need no real animation: a movie is made for any path, readable or not.
static const QString kAnyImage = QStringLiteral("no-such-animation.gif");

class tst_OvWaitingWidget : public QObject
{
    Q_OBJECT

private slots:
    void userCannotCloseIt();
    void closeDialogOnShownBox();
    void movieFollowsImageAndSize();
    void barMovieFollowsImageAndSize();
};

void tst_OvWaitingWidget::userCannotCloseIt()
{
    OvWaitingWidget box(nullptr);
    QCOMPARE(box.objectName(), QStringLiteral("OvWaitingWidget"));
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    box.setModal(true);

    bool openAfterAttempts = false;
    QTimer::singleShot(0, &box, [&box, &openAfterAttempts]() {
        QTest::keyClick(&box, Qt::Key_Escape);
        const bool closed = box.close();
        box.reject();
        box.accept();
        box.done(7);
        openAfterAttempts = box.isVisible() && !closed;
        box.closeDialog();
    });
    QTimer::singleShot(5000, &box, [&box]() { box.closeDialog(); });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QVERIFY(openAfterAttempts);
}

void tst_OvWaitingWidget::closeDialogOnShownBox()
{
    auto* box = new OvWaitingWidget(nullptr);
    QSignalSpy rejected(box, &QDialog::rejected);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->closeDialog();
    QVERIFY(!box->isVisible());
    QCOMPARE(box->result(), int(QDialog::Accepted));

    // Unlocked for good: the slots now behave as a dialog's do.
    box->reject();
    QCOMPARE(rejected.count(), 1);
    delete box;
}

void tst_OvWaitingWidget::movieFollowsImageAndSize()
{
    OvWaitingWidget box(nullptr);
    auto* label = box.findChild<QLabel*>(QStringLiteral("labelMovie"));
    QVERIFY(label);
    QCOMPARE(label->geometry(), box.rect());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Before an image is set a resize leaves the label alone.
    box.resize(150, 150);
    QTRY_COMPARE(box.size(), QSize(150, 150));
    QCOMPARE(label->size(), QSize(100, 100));

    box.setWaitingImage(kAnyImage);
    QCOMPARE(box.waitingImage(), kAnyImage);
    QPointer<QMovie> first = label->movie();
    QVERIFY(first);
    QCOMPARE(first->scaledSize(), QSize(150, 150));

    box.resize(200, 120);
    QTRY_COMPARE(box.size(), QSize(200, 120));
    QCOMPARE(label->geometry(), QRect(0, 0, 200, 120));
    QCOMPARE(label->movie(), first.data());
    QCOMPARE(first->scaledSize(), QSize(200, 120));

    box.setWaitingImage(QString());
    QVERIFY(first.isNull());
    QVERIFY(label->movie());
}

void tst_OvWaitingWidget::barMovieFollowsImageAndSize()
{
    OvWaitingBar bar(nullptr);
    bar.resize(120, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(!bar.movie());
    bar.resize(140, 20);
    QTRY_COMPARE(bar.size(), QSize(140, 20));
    QVERIFY(!bar.movie());

    bar.setMovieImage(kAnyImage);
    QPointer<QMovie> first = bar.movie();
    QVERIFY(first);
    QCOMPARE(first->scaledSize(), QSize(140, 20));
    bar.resize(400, 24);
    QTRY_COMPARE(bar.size(), QSize(400, 24));
    QCOMPARE(first->scaledSize(), QSize(400, 24));

    bar.setMovieImage(QStringLiteral("other.gif"));
    QVERIFY(first.isNull());
    QCOMPARE(bar.movieImage(), QStringLiteral("other.gif"));
}

QTEST_MAIN(tst_OvWaitingWidget)
#include "tst_OvWaitingWidget.moc"
