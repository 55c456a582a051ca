/*
 * Drives the message box without a user: a timer acts inside the modal loop of a static call,
 * while the other tests build a box directly and read its child widgets. For the static calls,
 * staticResults_data names the function, the buttons and a user action; staticResults queues that
 * action, makes the blocking call and compares the button it returns. The default button and icon
 * tests are table driven too, with a fresh box for each row. Child widgets are found by object
 * name, such as buttonBox, labelicon and labelinfo, so those names are part of what is tested.
 */
#include "OvDialogContainer.h"
#include "OvMessageBox.h"
#include "OvResourceMgr.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// addColumn and QFETCH handle a column's type through QMetaType, which these two declarations
// serve for the single button and for the flag set.
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButtons)

namespace {

// The table stores these as int, so this local enum needs no metatype of its own.
enum Action {
    ClickButton,
    PressReturn,
    PressEscape,
    CloseFrame,
    // Escape comes last because a box that rightly ignores Return would otherwise keep the static
    // call blocked.
    ReturnThenEscape
};

using SB = QDialogButtonBox::StandardButton;

// The framed box that a static call is running, found from inside its modal loop.
QDialog* runningBox() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

} // namespace

// Qt Test pairs a slot with its _data partner by name and runs the slot once for each row, so the
// two must be renamed together.
class tst_OvMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void staticResults_data();
    void staticResults();
    void framedLook();
    void defaultButton_data();
    void defaultButton();
    void iconKinds_data();
    void iconKinds();
    void skinIconsFollowTheCurrentKind();
    void textAndLinks();
};

void tst_OvMessageBox::staticResults_data()
{
    // The values of a row must follow the order and the exact types of these columns, because
    // QTest checks each streamed value against its column's type.
    QTest::addColumn<int>("function"); // 0 information, 1 question, 2 warning, 3 critical
    QTest::addColumn<QDialogButtonBox::StandardButtons>("buttons");
    QTest::addColumn<QDialogButtonBox::StandardButton>("defaultButton");
    QTest::addColumn<int>("action");
    QTest::addColumn<QDialogButtonBox::StandardButton>("clicked");
    QTest::addColumn<QDialogButtonBox::StandardButton>("expected");

    const QDialogButtonBox::StandardButtons yesNo = SB::Yes | SB::No;
    const QDialogButtonBox::StandardButtons okCancel = SB::Ok | SB::Cancel;
    QTest::addRow("question: Yes") << 1 << yesNo << SB::NoButton << int(ClickButton) << SB::Yes << SB::Yes;
    QTest::addRow("question: No") << 1 << yesNo << SB::NoButton << int(ClickButton) << SB::No << SB::No;
    QTest::addRow("question: Escape") << 1 << yesNo << SB::NoButton << int(PressEscape) << SB::NoButton << SB::NoButton;
    // With Yes and No and no requested default, Return must not answer the question. Only Escape
    // ends the box, which gives NoButton.
    QTest::addRow("question without default: Return does nothing")
            << 1 << yesNo << SB::NoButton << int(ReturnThenEscape) << SB::NoButton << SB::NoButton;
    QTest::addRow("question with Yes default: Return")
            << 1 << yesNo << SB::Yes << int(PressReturn) << SB::NoButton << SB::Yes;
    QTest::addRow("question, three ways: Cancel")
            << 1 << (yesNo | SB::Cancel) << SB::NoButton << int(ClickButton) << SB::Cancel << SB::Cancel;
    // The explicit StandardButtons matters: a bare SB::Ok would stream as a single StandardButton
    // and not match the flag column. The variables yesNo and okCancel already have the flag type.
    QTest::addRow("information: Return clicks Ok") << 0 << QDialogButtonBox::StandardButtons(SB::Ok) << SB::NoButton
                                                   << int(PressReturn) << SB::NoButton << SB::Ok;
    QTest::addRow("information: frame closed") << 0 << QDialogButtonBox::StandardButtons(SB::Ok) << SB::NoButton
                                               << int(CloseFrame) << SB::NoButton << SB::NoButton;
    QTest::addRow("warning, Ok|Cancel: Ok is default")
            << 2 << okCancel << SB::NoButton << int(PressReturn) << SB::NoButton << SB::Ok;
    // The same two buttons without a request make Ok the default, as in the warning row. Here the
    // requested Cancel must win over it, so Return yields Cancel.
    QTest::addRow("critical, Ok|Cancel: Cancel made default")
            << 3 << okCancel << SB::Cancel << int(PressReturn) << SB::NoButton << SB::Cancel;
}

void tst_OvMessageBox::staticResults()
{
    QFETCH(int, function);
    QFETCH(QDialogButtonBox::StandardButtons, buttons);
    QFETCH(QDialogButtonBox::StandardButton, defaultButton);
    QFETCH(int, action);
    QFETCH(QDialogButtonBox::StandardButton, clicked);
    QFETCH(QDialogButtonBox::StandardButton, expected);

    bool stayedOpenOnReturn = false;
    QString shownTitle;
    // The action must be queued before the static call, which blocks until the box ends. The zero
    // timer fires once the modal loop runs, when the box can be found. Capturing by reference
    // works because this function is still on the stack then.
    QTimer::singleShot(0, [&]() {
        QDialog* box = runningBox();
        // On failure this returns from the lambda only, and the static call is still left to
        // return by itself.
        QVERIFY(box);
        shownTitle = box->windowTitle();
        switch (action) {
        case ClickButton:
            box->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(clicked)->click();
            break;
        case PressReturn: QTest::keyClick(box, Qt::Key_Return); break;
        case PressEscape: QTest::keyClick(box, Qt::Key_Escape); break;
        case CloseFrame: box->close(); break;
        case ReturnThenEscape:
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter);
            // Read between the keys, since after Escape the box is gone. Both Return and the
            // keypad's Enter have been tried by now.
            stayedOpenOnReturn = box->isVisible();
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
    });
    // Fail-safe: a box that the action did not end is ended as "not handled".
    QTimer::singleShot(5000, []() {
        if (QDialog* box = runningBox())
            box->done(0x7777);
    });

    const QString title = QStringLiteral("Delete Files");
    const QString text = QStringLiteral("Delete the selected files?");
    SB result = SB::NoButton;
    switch (function) {
    case 0: result = OvMessageBox::information(nullptr, title, text, buttons, defaultButton); break;
    case 1: result = OvMessageBox::question(nullptr, title, text, buttons, defaultButton); break;
    case 2: result = OvMessageBox::warning(nullptr, title, text, buttons, defaultButton); break;
    default: result = OvMessageBox::critical(nullptr, title, text, buttons, defaultButton); break;
    }
    QCOMPARE(result, expected);
    QCOMPARE(shownTitle, title);
    if (action == ReturnThenEscape)
        QVERIFY(stayedOpenOnReturn);
    // Returning from the static call must also leave no modal dialog behind.
    QVERIFY(!runningBox());
}

void tst_OvMessageBox::framedLook()
{
    // The container is the window with the frame, and m_pContent is the message box inside it.
    // Window flags are therefore read from box, and texts and child widgets from content.
    OvDialogContainer<OvMessageBox> box(nullptr, true);
    OvMessageBox* content = box.m_pContent;
    QCOMPARE(content->objectName(), QStringLiteral("OvMessageBox"));
    for (const char* name :
         {"frmContent", "frmContentContainer", "labelicon", "labelinfo", "frmButtonBoxBackGround", "buttonBox"})
        QVERIFY2(content->findChild<QWidget*>(QLatin1String(name)), name);

    // The box has no close button and stays above other windows.
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    content->setLabelInfo(QStringLiteral("Hi"));
    box.show();
    // Waits until the window is really on screen, so that the sizes read next are those of the
    // shown box.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(content->minimumWidth(), 400);
    // A lower bound only, so the frame is free to be wider than its content's minimum of 400.
    QVERIFY(box.width() >= 400);
}

void tst_OvMessageBox::defaultButton_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButtons>("buttons");
    QTest::addColumn<QDialogButtonBox::StandardButton>("requested");
    QTest::addColumn<QDialogButtonBox::StandardButton>("expected");

    QTest::addRow("Ok alone") << QDialogButtonBox::StandardButtons(SB::Ok) << SB::NoButton << SB::Ok;
    // Without a request, Yes and No leave the box with no default, unlike Ok, Save and Open, which
    // have the accept role in Qt.
    QTest::addRow("Yes|No: none") << (SB::Yes | SB::No) << SB::NoButton << SB::NoButton;
    QTest::addRow("Ok|Cancel: Ok") << (SB::Ok | SB::Cancel) << SB::NoButton << SB::Ok;
    QTest::addRow("Ok|Cancel, Cancel given") << (SB::Ok | SB::Cancel) << SB::Cancel << SB::Cancel;
    // Save is 0x800 and Open is 0x2000 in Qt's enum, so Save wins, whatever order the platform
    // shows the buttons in.
    QTest::addRow("Save|Open: the lower value") << (SB::Save | SB::Open) << SB::NoButton << SB::Save;
    // A request for an absent button gives no default at all; it does not fall back to one of the
    // buttons present.
    QTest::addRow("a button not in the box") << (SB::Yes | SB::No) << SB::Ok << SB::NoButton;
}

void tst_OvMessageBox::defaultButton()
{
    QFETCH(QDialogButtonBox::StandardButtons, buttons);
    QFETCH(QDialogButtonBox::StandardButton, requested);
    QFETCH(QDialogButtonBox::StandardButton, expected);

    OvMessageBox box(nullptr);
    box.setButtons(buttons);
    // Comes after setButtons, so the requested button can already be in the box when it is to be
    // made the default.
    box.setDefaultButton(requested);
    const QList<QPushButton*> pushButtons = box.findChildren<QPushButton*>();
    // Each standard button is one bit, so the number of set bits is the number of push buttons
    // expected: Yes|No has two bits and must give two.
    QCOMPARE(pushButtons.size(), qPopulationCount(uint(buttons)));
    auto* buttonBox = box.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    SB found = SB::NoButton;
    for (QPushButton* button : pushButtons) {
        // In a QDialog an auto-default button becomes the default when it gets the focus. Both
        // properties stay off so that focus can't give Return a button that nobody chose.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->autoDefault());
        if (button->isDefault()) {
            // Fails on a second default button, because found would then already hold the first
            // one. The loop thus proves that there is at most one.
            QCOMPARE(found, SB::NoButton);
            found = buttonBox->standardButton(button);
        }
    }
    QCOMPARE(found, expected);
}

void tst_OvMessageBox::iconKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("picture");
    QTest::addRow("none") << 0 << false;
    QTest::addRow("information") << 1 << true;
    QTest::addRow("warning") << 2 << true;
    QTest::addRow("critical") << 3 << true;
    QTest::addRow("question") << 4 << true;
    QTest::addRow("ok without a skin picture") << 5 << false;
    // The cast in iconKinds turns 9 into an Icon that names no kind; such a value must leave the
    // label without a picture.
    QTest::addRow("out of range") << 9 << false;
}

void tst_OvMessageBox::iconKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, picture);
    OvMessageBox box(nullptr);
    box.setIcon(OvMessageBox::Icon(kind));
    const QPixmap shown = box.findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap();
    QCOMPARE(!shown.isNull(), picture);
    if (picture) {
        // The side grows with the zoom and is cut to a whole number: 32 at zoom 1, 40 at 1.25 and
        // 48 at 1.5. The comparison uses the device independent size, so a pixmap with a higher
        // pixel ratio still counts as the same side.
        const int side = int(32 * OvResourceMgr::getZoomDPI());
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(side, side));
    }
}

void tst_OvMessageBox::skinIconsFollowTheCurrentKind()
{
    QPixmap green(32, 32);
    green.fill(Qt::green);
    QPixmap red(32, 32);
    red.fill(Qt::red);
    // Samples one pixel well inside the 32 pixel picture. A label without a picture gives an
    // invalid colour, so the comparison fails rather than crashes.
    auto shownColour = [](OvMessageBox& box) {
        return box.findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap().toImage().pixelColor(10, 10);
    };

    OvMessageBox okBox(nullptr);
    okBox.setIcon(OvMessageBox::OK);
    // setProperty returns true only for a declared property, so this also proves that iconOK can
    // be set by name. The label changes at once, though the kind was chosen earlier.
    QVERIFY(okBox.setProperty("iconOK", QIcon(green)));
    QCOMPARE(shownColour(okBox), QColor(Qt::green));
    // A new picture for another kind must not touch the label, so green stays.
    okBox.setIconWrong(QIcon(red));
    QCOMPARE(shownColour(okBox), QColor(Qt::green));

    OvMessageBox infoBox(nullptr);
    infoBox.setIcon(OvMessageBox::Information);
    // The cache key identifies the pixmap's contents; an equal key afterwards shows that the label
    // still holds the very same picture, not merely one that looks alike.
    const qint64 before = infoBox.findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap().cacheKey();
    infoBox.setIconOK(QIcon(green));
    QCOMPARE(infoBox.findChild<QLabel*>(QStringLiteral("labelicon"))->pixmap().cacheKey(), before);

    // A picture given directly is never replaced by the skin's.
    OvMessageBox given(nullptr);
    given.setIcon(QIcon(red));
    given.setIconOK(QIcon(green));
    given.setIconWrong(QIcon(green));
    QCOMPARE(shownColour(given), QColor(Qt::red));
}

void tst_OvMessageBox::textAndLinks()
{
    OvMessageBox box(nullptr);
    box.setMsgTitle(QStringLiteral("Notice"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Notice"));
    box.setLabelInfo(QStringLiteral("See <a href=\"https://example.invalid/\">the guide</a>."));
    auto* info = box.findChild<QLabel*>(QStringLiteral("labelinfo"));
    QVERIFY(info->wordWrap());
    QVERIFY(info->openExternalLinks());
    // AutoText lets the label show the link as rich text, while a message without markup stays
    // plain.
    QCOMPARE(info->textFormat(), Qt::AutoText);

    QPushButton* retry = box.addButton(QStringLiteral("Try Again"), SB::Retry);
    QCOMPARE(box.button(SB::Retry), retry);
    QCOMPARE(retry->text(), QStringLiteral("Try Again"));
    // A standard button that was never added is reported as null, so callers have to check before
    // using the result.
    QVERIFY(!box.button(SB::Abort));
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_OvMessageBox)
#include "tst_OvMessageBox.moc"
