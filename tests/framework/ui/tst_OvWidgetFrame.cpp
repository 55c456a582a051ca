#include "OvDialogContainer.h"
#include "OvWidgetFrame.h"

#include <QApplication>
#include <QBitmap>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// A dialog content with the maximise hint, so that its frame may be resized.
class ResizableContent : public QDialog
{
    Q_OBJECT
public:
    explicit ResizableContent(QWidget* parent)
        : QDialog(parent,
                  Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        if (!s_maximize)
            setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    }
    static bool s_maximize;
};
bool ResizableContent::s_maximize = true;

using Box = OvDialogContainer<ResizableContent>;

namespace {

QObject* widgetFrameOf(QWidget* window)
{
    const QList<QWidget*> children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (qstrcmp(child->metaObject()->className(), "OvWidgetFrame") == 0)
            return child;
    }
    return nullptr;
}

void sendMouse(QWidget* window, QEvent::Type type, const QPoint& local, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Presses at `local`, drags the pointer by `delta` in global coordinates and
// releases there.
void drag(QWidget* window, const QPoint& local, const QPoint& delta)
{
    const QPoint global = window->mapToGlobal(local);
    sendMouse(window, QEvent::MouseButtonPress, local, global, Qt::LeftButton);
    const QPoint end = global + delta;
    sendMouse(window, QEvent::MouseMove, window->mapFromGlobal(end), end, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, window->mapFromGlobal(end), end, Qt::NoButton);
}

// A 12 x 12 mask image: opaque, with the 3 x 3 corner squares transparent.
QString writeCutCornerMask(const QString& dir)
{
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            image.setPixelColor(x, y, Qt::transparent);
            image.setPixelColor(11 - x, y, Qt::transparent);
            image.setPixelColor(x, 11 - y, Qt::transparent);
            image.setPixelColor(11 - x, 11 - y, Qt::transparent);
        }
    }
    const QString path = dir + QStringLiteral("/mask.png");
    image.save(path);
    return path;
}

} // namespace

class tst_OvWidgetFrame : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void hitZonesAndCursors_data();
    void hitZonesAndCursors();
    void leftEdgeKeepsRightEdge_data();
    void leftEdgeKeepsRightEdge();
    void rightAndBottomEdges();
    void dragMovesWindow();
    void maximisedWindowIsNotDragged();
    void marginTexts_data();
    void marginTexts();
    void maskFromSkin();
    void contentFillsWindowUnderTitleBar_data();
    void contentFillsWindowUnderTitleBar();
};

void tst_OvWidgetFrame::cleanup()
{
    qApp->setStyleSheet(QString());
    ResizableContent::s_maximize = true;
}

void tst_OvWidgetFrame::hitZonesAndCursors_data()
{
    QTest::addColumn<QPoint>("point"); // negative parts count from the right or bottom edge
    QTest::addColumn<bool>("maximizeHint");
    QTest::addColumn<bool>("resizeEnabled");
    QTest::addColumn<int>("cursor");

    const int arrow = Qt::ArrowCursor;
    QTest::addRow("left edge, 2 px inside") << QPoint(2, 100) << true << true << int(Qt::SizeHorCursor);
    QTest::addRow("3 px inside the left edge moves") << QPoint(3, 100) << true << true << arrow;
    QTest::addRow("top edge") << QPoint(150, 1) << true << true << int(Qt::SizeVerCursor);
    QTest::addRow("right edge") << QPoint(-3, 100) << true << true << int(Qt::SizeHorCursor);
    QTest::addRow("bottom edge") << QPoint(150, -1) << true << true << int(Qt::SizeVerCursor);
    QTest::addRow("top-left corner") << QPoint(0, 0) << true << true << int(Qt::SizeFDiagCursor);
    QTest::addRow("top-right corner") << QPoint(-1, 1) << true << true << int(Qt::SizeBDiagCursor);
    QTest::addRow("bottom-left corner") << QPoint(1, -1) << true << true << int(Qt::SizeBDiagCursor);
    QTest::addRow("bottom-right corner") << QPoint(-1, -1) << true << true << int(Qt::SizeFDiagCursor);
    QTest::addRow("no maximise hint: left edge moves") << QPoint(1, 100) << false << true << arrow;
    QTest::addRow("resizing switched off: corner moves") << QPoint(0, 0) << true << false << arrow;
}

void tst_OvWidgetFrame::hitZonesAndCursors()
{
    QFETCH(QPoint, point);
    QFETCH(bool, maximizeHint);
    QFETCH(bool, resizeEnabled);
    QFETCH(int, cursor);

    ResizableContent::s_maximize = maximizeHint;
    Box box(nullptr, true);
    QObject* frame = widgetFrameOf(&box);
    QVERIFY(frame);
    frame->setProperty("resizeWidgetFrame", resizeEnabled);
    box.setGeometry(200, 150, 300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QPoint local(point.x() < 0 ? box.width() + point.x() : point.x(),
                       point.y() < 0 ? box.height() + point.y() : point.y());
    sendMouse(&box, QEvent::MouseButtonPress, local, box.mapToGlobal(local), Qt::LeftButton);
    QCOMPARE(int(box.cursor().shape()), cursor);
    sendMouse(&box, QEvent::MouseButtonRelease, local, box.mapToGlobal(local), Qt::NoButton);
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
}

void tst_OvWidgetFrame::leftEdgeKeepsRightEdge_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("expectedWidth");

    QTest::addRow("free") << -40 << 100 << 1000 << 340;
    QTest::addRow("beyond the maximum") << -80 << 100 << 330 << 330;
    QTest::addRow("beyond the minimum") << 250 << 220 << 1000 << 220;
}

void tst_OvWidgetFrame::leftEdgeKeepsRightEdge()
{
    QFETCH(int, dx);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, expectedWidth);

    Box box(nullptr, true);
    box.setMinimumWidth(minWidth);
    box.setMaximumWidth(maxWidth);
    box.setGeometry(200, 150, 300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int right = box.geometry().right();

    drag(&box, QPoint(1, 100), QPoint(dx, 0));
    QCOMPARE(box.width(), expectedWidth);
    QCOMPARE(box.geometry().right(), right);
    QCOMPARE(box.height(), 200);
}

void tst_OvWidgetFrame::rightAndBottomEdges()
{
    Box box(nullptr, true);
    box.setGeometry(200, 150, 300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    drag(&box, QPoint(box.width() - 1, box.height() - 1), QPoint(30, 20));
    QCOMPARE(box.geometry(), QRect(200, 150, 330, 220));
    drag(&box, QPoint(100, 0), QPoint(0, -10));
    QCOMPARE(box.geometry(), QRect(200, 140, 330, 230));
}

void tst_OvWidgetFrame::dragMovesWindow()
{
    Box box(nullptr, true);
    box.setGeometry(200, 150, 300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    drag(&box, QPoint(150, 10), QPoint(35, 25));
    QCOMPARE(box.geometry(), QRect(235, 175, 300, 200));

    // After the release, moving the pointer no longer drags the window.
    const QPoint far = box.mapToGlobal(QPoint(150, 100)) + QPoint(40, 40);
    sendMouse(&box, QEvent::MouseMove, box.mapFromGlobal(far), far, Qt::NoButton);
    QCOMPARE(box.geometry(), QRect(235, 175, 300, 200));
}

void tst_OvWidgetFrame::maximisedWindowIsNotDragged()
{
    Box box(nullptr, true);
    box.setGeometry(200, 150, 300, 200);
    box.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(box.isMaximized());
    const QRect maximised = box.geometry();

    drag(&box, QPoint(150, 10), QPoint(35, 25));
    QCOMPARE(box.geometry(), maximised);
    sendMouse(&box, QEvent::MouseButtonPress, QPoint(0, 0), box.mapToGlobal(QPoint(0, 0)), Qt::LeftButton);
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
}

void tst_OvWidgetFrame::marginTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::addRow("four parts: top, right, bottom, left") << "4,3,2,1"
                                                          << "4,3,2,1";
    QTest::addRow("three parts change nothing") << "1,2,3"
                                                << "";
    QTest::addRow("five parts change nothing") << "1,2,3,4,5"
                                               << "";
    QTest::addRow("empty changes nothing") << ""
                                           << "";
    QTest::addRow("a part that is no number is 0") << "7,x,,9"
                                                   << "7,0,0,9";
}

void tst_OvWidgetFrame::marginTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    Box box(nullptr, true);
    QObject* frame = widgetFrameOf(&box);
    QVERIFY(frame);
    QCOMPARE(frame->property("maskMargin").toString(), QStringLiteral("0,-1,-1,0"));
    QCOMPARE(frame->property("frameResizeMargin").toString(), QStringLiteral("2,2,2,2"));

    for (const char* name : {"maskMargin", "frameResizeMargin"}) {
        const QString before = frame->property(name).toString();
        frame->setProperty(name, text);
        QCOMPARE(frame->property(name).toString(), expected.isEmpty() ? before : expected);
    }
}

void tst_OvWidgetFrame::maskFromSkin()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mask = writeCutCornerMask(dir.path());

    // Without a mask image the window keeps its rectangle.
    {
        Box plain(nullptr, true);
        plain.resize(300, 200);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QVERIFY(plain.mask().isEmpty());
    }

    qApp->setStyleSheet(QStringLiteral("OvWidgetFrame { qproperty-maskImage: url(%1); "
                                       "qproperty-maskMargin: \"4,4,4,4\"; }")
                                .arg(mask));
    Box box(nullptr, true);
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(widgetFrameOf(&box)->property("maskImage").toString(), mask);

    auto checkCorners = [&box]() {
        const QRegion region = box.mask();
        const int w = box.width();
        const int h = box.height();
        QVERIFY(!region.isEmpty());
        QVERIFY(!region.contains(QPoint(0, 0)));
        QVERIFY(!region.contains(QPoint(w - 1, 0)));
        QVERIFY(!region.contains(QPoint(0, h - 1)));
        QVERIFY(!region.contains(QPoint(w - 1, h - 1)));
        QVERIFY(region.contains(QPoint(w / 2, h / 2)));
        QVERIFY(region.contains(QPoint(w / 2, 0)));
        QVERIFY(region.contains(QPoint(0, h / 2)));
    };
    checkCorners();
    box.resize(420, 260);
    QTRY_COMPARE(box.size(), QSize(420, 260));
    checkCorners();
}

void tst_OvWidgetFrame::contentFillsWindowUnderTitleBar_data()
{
    QTest::addColumn<bool>("showTitleBar");
    QTest::addRow("with title bar") << true;
    QTest::addRow("without title bar") << false;
}

void tst_OvWidgetFrame::contentFillsWindowUnderTitleBar()
{
    QFETCH(bool, showTitleBar);
    QWidget window;
    auto* frame = new OvWidgetFrame(&window);
    auto* content = new QWidget;
    (new QVBoxLayout(content))->setSizeConstraint(QLayout::SetFixedSize);

    // No window to lay out before the frame is attached.
    QVERIFY(!frame->layOutContent(content, QStringLiteral("testClient"), showTitleBar));
    QVERIFY(!window.layout());

    QVERIFY(frame->attachWidget(&window, false));
    QVERIFY(frame->layOutContent(content, QStringLiteral("testClient"), showTitleBar));
    auto* client = window.findChild<QFrame*>(QStringLiteral("testClient"));
    QVERIFY(client);
    QCOMPARE(content->parentWidget(), client);
    QCOMPARE(window.layout()->indexOf(client), 0);
    QCOMPARE(window.layout()->contentsMargins(), QMargins());
    QCOMPARE(client->layout()->contentsMargins(), QMargins());
    QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetFixedSize);

    QWidget* titleBar = frame->titleBar();
    QVERIFY(titleBar);
    QCOMPARE(titleBar->isVisibleTo(&window), showTitleBar);
    QCOMPARE(client->layout()->indexOf(titleBar), showTitleBar ? 0 : -1);
    QCOMPARE(client->layout()->indexOf(content), showTitleBar ? 1 : 0);
}

QTEST_MAIN(tst_OvWidgetFrame)
#include "tst_OvWidgetFrame.moc"
