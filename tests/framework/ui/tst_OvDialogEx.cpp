/*
 * Drives dialogs framed by OvDialogEx, OvDialogContainer and OvDialogBase, and checks the widget
 * tree, the window flags and how results pass between a frame and its content. The container
 * creates the content, which the tests then reach through m_pContent. Tests that need a running
 * modal loop post their input through execWith and compare the code it returns. Two statics of
 * ProbeContent cross its lifetime: one is read in the constructor, the other written in the
 * destructor, so a test sets them just before the step that they concern.
 */
#include "OvBackgroundWidget.h"
#include "OvDialogBase.h"
#include "OvDialogContainer.h"
#include "OvDialogEx.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Runs `action` inside the frame's modal loop; a fail-safe ends a loop that the
// action did not end, so that a fault shows as a wrong result, not a hang.
int execWith(QDialog& dialog, std::function<void()> action)
{
    // Both timers are started before exec() because exec() blocks. A zero timer fires only when an
    // event loop runs, so the action finds the dialog already in its modal loop.
    QTimer::singleShot(0, &dialog, action);
    // No test expects -99 (they use 0, 1 and 0x4000), so a timeout fails the comparison. The
    // dialog is the timer's context object: if it is destroyed before the five seconds pass, the
    // callback is dropped and the captured reference is not used.
    QTimer::singleShot(5000, &dialog, [&dialog]() { dialog.done(-99); });
    return dialog.exec();
}

} // namespace

// A dialog content with an edit and two buttons, which remembers whether its frame
// still existed when it was destroyed.
class ProbeContent : public QDialog
{
    Q_OBJECT
public:
    explicit ProbeContent(QWidget* parent)
        : QDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        okButton = new QPushButton(QStringLiteral("OK"), this);
        layout->addWidget(okButton);
        // This button sits one level deeper than the OK button, so pushButtonsTakeNoFocus can tell
        // a search through all descendants from one over direct children.
        auto* nested = new QWidget(this);
        nestedButton = new QPushButton(QStringLiteral("More"), nested);
        layout->addWidget(nested);
        // The constructor gets nothing but a parent, so a static is how a test asks for a fixed
        // size before the container builds the content.
        if (s_fixedSize)
            layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    // window() gives the top-level ancestor. If the content were deleted by the child clean-up of
    // the QWidget base, the OvDialogEx part of the frame would already be gone and the cast would
    // give null.
    ~ProbeContent() override { s_frameAliveAtDestruction = qobject_cast<OvDialogEx*>(window()) != nullptr; }

    QLineEdit* edit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* nestedButton = nullptr;
    static bool s_frameAliveAtDestruction;
    static bool s_fixedSize;
};
bool ProbeContent::s_frameAliveAtDestruction = false;
bool ProbeContent::s_fixedSize = false;

// A plain widget content that may refuse to close.
class RefusingContent : public QWidget
{
    Q_OBJECT
public:
    explicit RefusingContent(QWidget* parent)
        : QWidget(parent)
    {
    }
    // Starts as true, so a test that wants the frame to close has to clear it first.
    bool refuse = true;

protected:
    // An ignored close event makes QWidget::close() return false and leaves the widget as it was.
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuse); }
};

// A content that keeps itself above other windows and has all window buttons.
class HintedContent : public QDialog
{
    Q_OBJECT
public:
    // The minimize and maximize hints are named but the close hint is not. Naming a button hint
    // keeps Qt from adding its default dialog buttons, and windowHintsComeFromContent relies on
    // that.
    explicit HintedContent(QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint)
    {
    }
};

// An old-style framed dialog: it builds its layout, then asks for the frame.
class LegacyDialog : public OvDialogBase
{
    Q_OBJECT
public:
    explicit LegacyDialog(bool withLayout)
        : OvDialogBase(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    {
        if (withLayout)
            (new QVBoxLayout(this))->addWidget(new QLabel(QStringLiteral("Body"), this));
        // Comes last because the title bar is placed into the dialog's layout, which has to exist
        // by then.
        postCreateDerivedDialog();
    }
};

// The test slots build their own frames on the stack, so they share no state except the statics of
// ProbeContent. A slot ending in _data supplies the rows for the slot of the same name.
class tst_OvDialogEx : public QObject
{
    Q_OBJECT

private slots:
    void frameTreeAndNames();
    void titleAndIconFollowContent();
    void escapeRejectsDialogContentOnce_data();
    void escapeRejectsDialogContentOnce();
    void escapeInPlainContentRejectsFrame();
    void contentResultEndsFrame_data();
    void contentResultEndsFrame();
    void pushButtonsTakeNoFocus();
    void initialSize_data();
    void initialSize();
    void fixedSizeContentGivesFixedFrame();
    void secondOrNullContentRefused();
    void containerDeletesContentFirst();
    void refusedCloseKeepsFrameOpen();
    void windowHintsComeFromContent();
    void legacyDialogGetsFrame();
};

void tst_OvDialogEx::frameTreeAndNames()
{
    OvDialogContainer<ProbeContent> box(nullptr, true);
    QCOMPARE(box.objectName(), QStringLiteral("ovDialogEx"));
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(box.contentWindow(), box.m_pContent);

    auto* background = box.findChild<OvBackgroundWidget*>(QStringLiteral("ovBackgroundFrame"));
    QVERIFY(background);
    QCOMPARE(background->parentWidget(), &box);
    auto* client = box.findChild<QFrame*>(QStringLiteral("ovDialogExClient"));
    QVERIFY(client);
    QCOMPARE(box.m_pContent->parentWidget(), client);

    // Back to front: the background first; in the client the title bar above the content.
    QCOMPARE(box.children().indexOf(background), 0);
    QWidget* titleBar = client->findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));
    QVERIFY(titleBar);
    QCOMPARE(client->layout()->indexOf(titleBar), 0);
    QCOMPARE(client->layout()->indexOf(box.m_pContent), 1);

    box.resize(420, 260);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(background->geometry(), box.rect());
    box.resize(500, 300);
    // There is no wait here: the background must have followed by the time resize() returns.
    QCOMPARE(background->geometry(), QRect(0, 0, 500, 300));

    // Without the title-bar flag the bar is hidden and not laid out.
    OvDialogContainer<ProbeContent> bare(nullptr, false);
    auto* bareClient = bare.findChild<QFrame*>(QStringLiteral("ovDialogExClient"));
    QWidget* hiddenBar = bare.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));
    // This frame is never shown, so isVisible() would be false for the bar in any case. isHidden()
    // is true only when the bar itself was hidden.
    QVERIFY(hiddenBar && hiddenBar->isHidden());
    QCOMPARE(bareClient->layout()->indexOf(hiddenBar), -1);
}

void tst_OvDialogEx::titleAndIconFollowContent()
{
    OvDialogContainer<ProbeContent> box(nullptr, true);
    auto* title = box.findChild<QLabel*>(QStringLiteral("lblAppTitle"));
    QVERIFY(title);

    // The title is set after construction, so this covers later changes. They must reach both the
    // frame's window title and the label in the title bar.
    box.m_pContent->setWindowTitle(QStringLiteral("Export Files"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Export Files"));
    QCOMPARE(title->text(), QStringLiteral("Export Files"));

    // The icon is one solid colour, so a single pixel inside it proves which icon is shown, even
    // if it was scaled on the way.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    box.m_pContent->setWindowIcon(QIcon(red));
    QCOMPARE(box.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("lblAppIcon"));
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
}

void tst_OvDialogEx::escapeRejectsDialogContentOnce_data()
{
    QTest::addColumn<bool>("inEdit");
    QTest::addRow("pressed on the frame") << false;
    QTest::addRow("pressed in an edit of the content") << true;
}

void tst_OvDialogEx::escapeRejectsDialogContentOnce()
{
    QFETCH(bool, inEdit);
    OvDialogContainer<ProbeContent> box(nullptr, true);
    QSignalSpy rejected(box.m_pContent, &QDialog::rejected);
    QSignalSpy finished(box.m_pContent, &QDialog::finished);
    // The key starts either above the content, at the frame, or below it, in the edit. Both routes
    // must end in the same single rejection.
    QWidget* target = inEdit ? static_cast<QWidget*>(box.m_pContent->edit) : &box;

    const int result = execWith(box, [target]() { QTest::keyClick(target, Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
    // Exactly one signal of each kind shows that the content is not rejected by its own key
    // handling and then again by the frame.
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!box.isVisible());
}

void tst_OvDialogEx::escapeInPlainContentRejectsFrame()
{
    OvDialogContainer<RefusingContent> box(nullptr, true);
    // With the refusal off, the content's closeEvent cannot hold the frame open.
    box.m_pContent->refuse = false;
    // A plain widget has no rejected() signal, so the frame's own is watched.
    QSignalSpy rejected(&box, &QDialog::rejected);
    const int result = execWith(box, [&box]() { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(rejected.count() >= 1);
}

void tst_OvDialogEx::contentResultEndsFrame_data()
{
    QTest::addColumn<int>("code");
    QTest::addRow("rejected") << 0;
    QTest::addRow("accepted") << 1;
    // A value other than Rejected (0) and Accepted (1) shows that the frame hands the number on
    // unchanged instead of reducing it to yes or no.
    QTest::addRow("own code") << 0x4000;
}

void tst_OvDialogEx::contentResultEndsFrame()
{
    QFETCH(int, code);
    OvDialogContainer<ProbeContent> box(nullptr, true);
    ProbeContent* content = box.m_pContent;
    QCOMPARE(execWith(box, [content, code]() { content->done(code); }), code);
}

void tst_OvDialogEx::pushButtonsTakeNoFocus()
{
    OvDialogContainer<ProbeContent> box(nullptr, true);
    for (QPushButton* button : {box.m_pContent->okButton, box.m_pContent->nestedButton}) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // Qt makes a push button inside a QDialog auto-default unless told otherwise, and Return
        // would then click it.
        QVERIFY(!button->autoDefault());
    }
    // Null is refused here, whereas postSetContentWindow(nullptr) on an empty frame is expected to
    // succeed; see secondOrNullContentRefused.
    QVERIFY(!box.prevSetContentWindow(nullptr));

    // Return with the focus in the content's edit clicks no button.
    QSignalSpy clicked(box.m_pContent->okButton, &QPushButton::clicked);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(box.m_pContent->edit, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
}

void tst_OvDialogEx::initialSize_data()
{
    QTest::addColumn<QSize>("initial");
    QTest::addColumn<bool>("applied");
    QTest::addRow("both parts given") << QSize(500, 300) << true;
    QTest::addRow("negative width") << QSize(-1, 300) << false;
    QTest::addRow("negative height") << QSize(500, -5) << false;
}

void tst_OvDialogEx::initialSize()
{
    QFETCH(QSize, initial);
    QFETCH(bool, applied);
    OvDialogContainer<ProbeContent> box(nullptr, true);
    box.setInitialSize(initial);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size() == initial, applied);

    // Consumed once: a later resize is the caller's.
    box.resize(600, 400);
    // Polls, because the window system may apply the new size to a visible window with a delay.
    QTRY_COMPARE(box.size(), QSize(600, 400));
}

void tst_OvDialogEx::fixedSizeContentGivesFixedFrame()
{
    ProbeContent::s_fixedSize = true;
    OvDialogContainer<ProbeContent> box(nullptr, true);
    // Cleared at once, as the content has already read it. A check that fails further down leaves
    // the function early and would otherwise leave the flag on for later tests.
    ProbeContent::s_fixedSize = false;
    QCOMPARE(box.layout()->sizeConstraint(), QLayout::SetFixedSize);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A layout with SetFixedSize pins its widget to the size hint, so both limits meet once the
    // frame is laid out.
    QCOMPARE(box.minimumSize(), box.maximumSize());
}

void tst_OvDialogEx::secondOrNullContentRefused()
{
    OvDialogContainer<ProbeContent> box(nullptr, true);
    QWidget other;
    // While a content is set, both another widget and null are turned down, and the first content
    // stays in place.
    QVERIFY(!box.setContentWindow(&other, true));
    QVERIFY(!box.setContentWindow(nullptr, true));
    QCOMPARE(box.contentWindow(), box.m_pContent);

    OvDialogEx empty(nullptr);
    QVERIFY(!empty.setContentWindow(nullptr, true));
    QVERIFY(!empty.contentWindow());
    QVERIFY(empty.postSetContentWindow(nullptr));
}

void tst_OvDialogEx::containerDeletesContentFirst()
{
    // Contents destroyed in earlier tests have written this flag too, so a leftover true could
    // hide a failure.
    ProbeContent::s_frameAliveAtDestruction = false;
    QPointer<ProbeContent> content;
    {
        OvDialogContainer<ProbeContent> box(nullptr, true);
        content = box.m_pContent;
    }
    QVERIFY(content.isNull());
    QVERIFY(ProbeContent::s_frameAliveAtDestruction);
}

void tst_OvDialogEx::refusedCloseKeepsFrameOpen()
{
    OvDialogContainer<RefusingContent> box(nullptr, true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Closing the frame has to consult the content first, whose refusal comes back as false from
    // close().
    QVERIFY(!box.close());
    QVERIFY(box.isVisible());

    // The same frame must close now, which shows that a refusal has no lasting effect.
    box.m_pContent->refuse = false;
    QVERIFY(box.close());
    QVERIFY(!box.isVisible());
}

void tst_OvDialogEx::windowHintsComeFromContent()
{
    OvDialogContainer<HintedContent> hinted(nullptr, true);
    const Qt::WindowFlags flags = hinted.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));

    // ProbeContent passes no flags, so Qt gives it the default dialog buttons: close, but no
    // maximize. The frame must mirror that too.
    OvDialogContainer<ProbeContent> plain(nullptr, true);
    QVERIFY(plain.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!plain.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!plain.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void tst_OvDialogEx::legacyDialogGetsFrame()
{
    LegacyDialog dialog(true);
    QCOMPARE(dialog.objectName(), QStringLiteral("ovDialogEx"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    // The window type is one value spread over several bits, so it is masked out and compared as a
    // whole.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QWidget* bar = dialog.findChild<QWidget*>(QStringLiteral("OvWinTitleBar"));
    QVERIFY(bar);
    // Here the bar takes the layout's menu bar slot, unlike the client of OvDialogEx, where it is
    // item 0. The dialog's own layout items thus keep their indexes.
    QCOMPARE(dialog.layout()->menuBar(), bar);
    QVERIFY(dialog.findChild<OvBackgroundWidget*>(QStringLiteral("ovBackgroundFrame")));

    // Without a layout of its own the dialog is framed but gets no title bar placed.
    LegacyDialog bare(false);
    QVERIFY(!bare.layout());
    QVERIFY(bare.findChild<QWidget*>(QStringLiteral("OvWinTitleBar")));
}

QTEST_MAIN(tst_OvDialogEx)
#include "tst_OvDialogEx.moc"
