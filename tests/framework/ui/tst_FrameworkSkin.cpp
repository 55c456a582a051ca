/*
 * Checks the default skin in its two forms: the plain folder in the source tree, and the packed
 * skin that OvResourceMgr loads from the build. picturesExist() works on the text of the sheet
 * alone, while the other tests apply a sheet to the whole application, show real windows and
 * inspect what the style made of them. Tests of the packed form skip themselves when that skin is
 * not installed. cleanup() takes the sheet off the application again after each test and data row.
 */
#include "OvDialogContainer.h"
#include "OvMessageBox.h"
#include "OvProgressDialog.h"
#include "OvResourceMgr.h"
#include "OvWaitingWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>

// The default skin's style sheet for the framework's windows: every picture it
// names exists, and applied it gives the frames their shape and the boxes their
// pictures and animations.
class tst_FrameworkSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void picturesExist();
    void skinReachesTheWindows_data();
    void skinReachesTheWindows();
    void spinBoxesKeepTheirArrows();

private:
    // The skin's source folder without a trailing slash; the sheet's picture references are
    // resolved against it.
    QString m_folder;
};

void tst_FrameworkSkin::initTestCase()
{
    const QString source = qEnvironmentVariable("CORVANE_SOURCE_DIR");
    QVERIFY2(!source.isEmpty(), "CORVANE_SOURCE_DIR is not set");
    m_folder = source + QStringLiteral("/product/skin/default/Framework");
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/skin.css")));
    // The resource manager looks for the packed skins beside the programs.
    OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
}

// The sheet belongs to the application, not to a window, so it would otherwise still style the
// next row or test.
void tst_FrameworkSkin::cleanup() { qApp->setStyleSheet(QString()); }

void tst_FrameworkSkin::picturesExist()
{
    QFile file(m_folder + QStringLiteral("/skin.css"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString css = QString::fromUtf8(file.readAll());
    // Captures the part after ":/", with or without quotes: url(":/images/a.png") yields
    // images/a.png, which is then looked for below m_folder.
    const QRegularExpression url(QStringLiteral("url\\(\"?:/([^\")]+)\"?\\)"));
    int count = 0;
    for (auto it = url.globalMatch(css); it.hasNext(); ++count) {
        const QString relative = it.next().captured(1);
        QVERIFY2(QFileInfo::exists(m_folder + QLatin1Char('/') + relative), qPrintable(relative));
    }
    // Guards against an expression that no longer matches the sheet, in which case the loop would
    // check nothing and pass.
    QVERIFY(count > 10);
}

void tst_FrameworkSkin::skinReachesTheWindows_data()
{
    QTest::addColumn<bool>("packed");
    // Both rows go through the same window checks, so a difference between the two forms shows up
    // as one failing row.
    QTest::addRow("the skin's folder") << false;
    QTest::addRow("the packed skin through the resource manager") << true;
}

void tst_FrameworkSkin::skinReachesTheWindows()
{
    QFETCH(bool, packed);
    // Qt merely logs a warning when it cannot parse a style sheet and carries on without it. This
    // turns the warning into a failure, and must stand before the sheet is applied.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not parse")));

    if (packed) {
        OvResourceMgr* resources = OvResourceMgr::instance();
        if (!resources->installSkins().contains(QStringLiteral("default")))
            QSKIP("The packed default skin has not been built");
        resources->setCurrentSkin(QStringLiteral("default"));
        // In the packed form a reference such as ":/images/a.png" has to carry the skin's full
        // resource path.
        QVERIFY(qApp->styleSheet().contains(QStringLiteral(":/skin/default/Framework/images/")));
    } else {
        // The folder form of a skin: references lead into the folder, sizes at 96 dpi.
        QFile file(m_folder + QStringLiteral("/skin.css"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString css = QString::fromUtf8(file.readAll());
        // Turns ":/images/a.png" into the file's path below m_folder, as no resources are
        // registered for the folder form.
        css.replace(QStringLiteral(":/"), m_folder + QLatin1Char('/'));
        // Strips the braces and keeps the number: "{{24}}" becomes "24", the size at a scale of 1.
        css.replace(QRegularExpression(QStringLiteral("\\{\\{(\\d+)\\}\\}")), QStringLiteral("\\1"));
        qApp->setStyleSheet(css);
    }

    OvDialogContainer<OvMessageBox> box(nullptr, true);
    box.m_pContent->setIcon(OvMessageBox::OK);
    box.resize(400, 120);
    box.show();
    // Styling and layout are settled when a window is shown, so mask, pictures and heights are
    // checked after this point.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!box.mask().isEmpty());
    // The corner pixel lies outside the mask, which is how rounded corners show. The check for an
    // empty mask has to come first, since an empty one does not contain the point either.
    QVERIFY(!box.mask().contains(QPoint(0, 0)));
    // The box displays the OK picture alone, so the picture for the other case is asked for
    // directly.
    QVERIFY(!box.m_pContent->iconOK().isNull());
    QVERIFY(!box.m_pContent->iconWrong().isNull());
    QVERIFY(!box.m_pContent->findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap().isNull());
    QWidget* bar = box.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));
    QVERIFY(bar->height() >= 24);

    OvDialogContainer<OvProgressDialog> progress(nullptr, true);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QMovie* scan = progress.m_pContent->findChild<QLabel*>(QStringLiteral("labelScan"))->movie();
    QVERIFY(scan && scan->isValid());
    // A still picture is a valid QMovie too, with a single frame; more than one frame proves an
    // animation.
    QVERIFY(scan->frameCount() > 1);

    OvWaitingWidget waiting(nullptr);
    waiting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&waiting));
    QMovie* movie = waiting.findChild<QLabel*>(QStringLiteral("labelMovie"))->movie();
    QVERIFY(movie && movie->isValid());
    QVERIFY(movie->frameCount() > 1);
    waiting.closeDialog();
}

namespace {
// initStyleOption() is protected in QSpinBox. Making it public lets the test ask the style for the
// same button rectangles the box uses when it paints.
class SpinBox : public QSpinBox
{
public:
    using QSpinBox::initStyleOption;
};

// Dark pixels (the arrow's) in the upper and the lower half of a step button.
QPair<int, int> darkPixels(const QImage& image, const QRect& button)
{
    int upper = 0;
    int lower = 0;
    // Leaves out one pixel on each side, so that the button's border is not counted as part of the
    // arrow.
    const QRect inner = button.adjusted(1, 1, -1, -1);
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            // A row belongs to the upper half while twice its offset is below the height. With 7
            // rows, offsets 0 to 3 count as upper (2 x 3 = 6 < 7) and 4 to 6 as lower; an odd
            // middle row goes to the upper half.
            if (qGray(image.pixel(x, y)) < 128)
                (2 * (y - inner.top()) < inner.height() ? upper : lower) += 1;
        }
    }
    return {upper, lower};
}
} // namespace

void tst_FrameworkSkin::spinBoxesKeepTheirArrows()
{
    // The skin styles spin boxes with line edits and combo boxes; their step buttons
    // must still show an arrow each and step the value.
    OvResourceMgr* resources = OvResourceMgr::instance();
    if (!resources->installSkins().contains(QStringLiteral("default")))
        QSKIP("The packed default skin has not been built");
    resources->setCurrentSkin(QStringLiteral("default"));

    SpinBox box;
    box.setRange(0, 10);
    // The middle of the range leaves room to step both ways; at a limit, a working button would
    // change nothing.
    box.setValue(5);
    box.resize(qMax(80, box.sizeHint().width()), box.sizeHint().height());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QStyleOptionSpinBox option;
    // Filled after the box is resized and shown, so the rectangles below match the grabbed image.
    box.initStyleOption(&option);
    const QImage image = box.grab().toImage();
    const QRect up = box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box);
    const QRect down = box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, &box);
    // A style sheet can shrink the step buttons to almost nothing; below this size neither an
    // arrow nor a click could be judged.
    for (const QRect& button : {up, down})
        QVERIFY2(button.width() >= 8 && button.height() >= 5,
                 qPrintable(QStringLiteral("%1x%2").arg(button.width()).arg(button.height())));

    // An arrow points up when it is wider at the bottom, down when wider at the top.
    const QPair<int, int> upArrow = darkPixels(image, up);
    const QPair<int, int> downArrow = darkPixels(image, down);
    QVERIFY2(upArrow.second > upArrow.first,
             qPrintable(QStringLiteral("%1 above, %2 below").arg(upArrow.first).arg(upArrow.second)));
    QVERIFY2(downArrow.first > downArrow.second,
             qPrintable(QStringLiteral("%1 above, %2 below").arg(downArrow.first).arg(downArrow.second)));

    QTest::mouseClick(&box, Qt::LeftButton, {}, up.center());
    QCOMPARE(box.value(), 6);
    QTest::mouseClick(&box, Qt::LeftButton, {}, down.center());
    // One step up takes 5 to 6, and two steps down lead to 4. The result differs from the start
    // value, so buttons that do nothing cannot pass.
    QTest::mouseClick(&box, Qt::LeftButton, {}, down.center());
    QCOMPARE(box.value(), 4);
}

QTEST_MAIN(tst_FrameworkSkin)
#include "tst_FrameworkSkin.moc"
