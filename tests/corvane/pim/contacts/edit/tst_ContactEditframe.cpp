// The contact edit form and its value rows: lines that grow as the user types and shrink
// when an emptied line is left, the address grid, the delete and clear buttons.
#include "pim/contacts/edit/ContactDetailModel.h"
#include "pim/contacts/edit/ContactEditRightPartFrame.h"
#include "pim/contacts/edit/ContactEditframe.h"
#include "pim/contacts/edit/IMLineEdit.h"
#include "pim/contacts/edit/IMLineEditFrame.h"
#include "pim/records/ContactLabels.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// Drives the edit form as a user would, with key clicks, button clicks and focus events, and reads
// back which value rows exist, their kinds and their buttons. Tests of the whole form use the
// window that is rebuilt around every test, while those of a single row or line field make their
// own on the stack. Rows are looked up again through valueRows() after each step that can add or
// remove one. What the form does at once is compared directly; what waits for the event loop or a
// timer is polled with a time limit.
class tst_ContactEditframe : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test function, so no text or added row
    // survives into the next one.
    void init();
    void cleanup();
    void typingGrowsTheLastLine();
    void emptiedLineLeftIsRemoved();
    void notesAndAddressesNeverGrow();
    void deleteButtonOfTheLastLineClears();
    void addressGrid();
    void expandButtonFollowsTheText();
    void clearButton();
    void clearButtonHidesLaterOnFocusOut();
    void addressFieldsReport();
    void deleteButtonHidesTheClearButton();

private:
    QLineEdit* lineOf(ContactEditRightPartFrame* row) { return row->lineFrame()->lineEdit(); }
    // Sends one row's line edit a focus-out without moving the real focus, so the result does not
    // hang on the window system.
    void focusOut(ContactEditRightPartFrame* row);

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child: valid from init() until cleanup() resets the window, and not
    // to be deleted by itself.
    ContactEditframe* m_form = nullptr;
};

void tst_ContactEditframe::init()
{
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_form = new ContactEditframe(m_window.get());
    layout->addWidget(m_form);
    m_window->resize(420, 520);
    m_window->show();
    // Key events and positions are only meaningful once the window is on screen, so each test
    // starts after the window has been exposed. A failure here skips the test body.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_ContactEditframe::cleanup() { m_window.reset(); }

void tst_ContactEditframe::focusOut(ContactEditRightPartFrame* row)
{
    // The line's own focus-out, as a click elsewhere would send it.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    // sendEvent() delivers at once and does not take ownership, so the event may live on the stack
    // and its effects are there when the helper returns.
    QApplication::sendEvent(lineOf(row), &out);
}

void tst_ContactEditframe::typingGrowsTheLastLine()
{
    QCOMPARE(m_form->valueRows(1).size(), 1);
    ContactEditRightPartFrame* first = m_form->valueRows(1).first();
    lineOf(first)->setFocus();
    QTest::keyClicks(lineOf(first), QStringLiteral("5"));
    // The list is a snapshot. It has to be fetched again after later typing, or its size would
    // still be 2.
    QList<ContactEditRightPartFrame*> rows = m_form->valueRows(1);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1]->kind(), 2);
    QCOMPARE(m_form->labelButtonOf(rows[1])->text(), contactKindLabel(2));
    QVERIFY(lineOf(rows[1])->text().isEmpty());
    // More typing in the first line adds nothing.
    QTest::keyClicks(lineOf(first), QStringLiteral("55"));
    QCOMPARE(m_form->valueRows(1).size(), 2);
    // Typing in the new last line adds the next kind.
    QTest::keyClicks(lineOf(rows[1]), QStringLiteral("1"));
    rows = m_form->valueRows(1);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[2]->kind(), 3);
}

// Two typed lines give three rows. An emptied line goes when the focus leaves it, and only if it
// is not the last of its category, which leaves at least one line to type in.
void tst_ContactEditframe::emptiedLineLeftIsRemoved()
{
    ContactEditRightPartFrame* first = m_form->valueRows(1).first();
    QTest::keyClicks(lineOf(first), QStringLiteral("5"));
    ContactEditRightPartFrame* second = m_form->valueRows(1).at(1);
    QTest::keyClicks(lineOf(second), QStringLiteral("6"));
    QCOMPARE(m_form->valueRows(1).size(), 3);
    // Emptied and left: not the last, so it goes.
    lineOf(second)->clear();
    // The row leaves valueRows() immediately, but the widget itself may be destroyed later by the
    // event loop. The guarded pointer turns null at that moment, so it is polled rather than
    // compared at once.
    QPointer<ContactEditRightPartFrame> gone = second;
    focusOut(second);
    QCOMPARE(m_form->valueRows(1).size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!gone, 5000);
    // The last line is kept however empty.
    ContactEditRightPartFrame* last = m_form->valueRows(1).last();
    focusOut(last);
    QCOMPARE(m_form->valueRows(1).size(), 2);
    // And so is an only line.
    ContactEditRightPartFrame* mail = m_form->valueRows(100).first();
    focusOut(mail);
    QCOMPARE(m_form->valueRows(100).size(), 1);
}

// Address rows come from their button's slot only. Typing in one of their fields leaves the single
// row alone, and typing a note leaves the form at its four starting rows.
void tst_ContactEditframe::notesAndAddressesNeverGrow()
{
    ContactEditRightPartFrame* notes = m_form->findChild<ContactEditRightPartFrame*>(QStringLiteral("frmNotes"));
    QVERIFY(notes);
    QTest::keyClicks(lineOf(notes), QStringLiteral("Call after six"));
    QCOMPARE(m_form->detailModel()->rowCount(), 4);
    m_form->onBtnAddAddressClicked();
    ContactEditRightPartFrame* address = m_form->valueRows(400).first();
    auto* street = address->findChild<IMLineEditFrame*>(QStringLiteral("frmStreet"));
    QTest::keyClicks(street->lineEdit(), QStringLiteral("Main Street 1"));
    QCOMPARE(m_form->valueRows(400).size(), 1);
}

// What the delete button does depends on the row's place. Above the last line it removes the row;
// on the last line it keeps the row, empties it and hides itself.
void tst_ContactEditframe::deleteButtonOfTheLastLineClears()
{
    // Each text goes into the line that was last at that moment: "5", "6" and "7" turn one row
    // into two, three and four, with the fourth still empty.
    ContactEditRightPartFrame* first = m_form->valueRows(1).first();
    QTest::keyClicks(lineOf(first), QStringLiteral("5"));
    ContactEditRightPartFrame* last = m_form->valueRows(1).at(1);
    QTest::keyClicks(lineOf(last), QStringLiteral("6"));
    last = m_form->valueRows(1).at(2);
    QTest::keyClicks(lineOf(last), QStringLiteral("7"));
    QCOMPARE(m_form->valueRows(1).size(), 4);
    last = m_form->valueRows(1).at(3);
    QTest::keyClicks(lineOf(last), QString()); // the fresh last line stays empty
    // Delete of a line above the last removes it.
    ContactEditRightPartFrame* middle = m_form->valueRows(1).at(1);
    // The expand button reveals the delete button, which is then clicked as a user would. The last
    // line's own expand button is disabled while it is empty, so further down the delete button is
    // shown by a direct call.
    m_form->expandButtonOf(middle)->click();
    QVERIFY(middle->isDeleteButtonShown());
    middle->findChild<QToolButton*>(QStringLiteral("btnDelAllLine"))->click();
    QCOMPARE(m_form->valueRows(1).size(), 3);
    // Delete of the last line only clears it.
    ContactEditRightPartFrame* end = m_form->valueRows(1).last();
    // Text set from code grows the form just as typing does: the three rows left become four.
    end->setText(QStringLiteral("typed"));
    QCOMPARE(m_form->valueRows(1).size(), 4);
    end = m_form->valueRows(1).last();
    end->setText(QStringLiteral("typed"));
    // The number is read here and compared after the click, so the check says only that deleting
    // the last line changes nothing in the count.
    const int count = int(m_form->valueRows(1).size());
    ContactEditRightPartFrame* tail = m_form->valueRows(1).last();
    tail->setDeleteButtonShown(true);
    tail->findChild<QToolButton*>(QStringLiteral("btnDelAllLine"))->click();
    QCOMPARE(m_form->valueRows(1).size(), count);
    QVERIFY(tail->text().isEmpty());
    QVERIFY(!tail->isDeleteButtonShown());
}

// Both add buttons lead to the same grid, whichever is clicked first: the first address gets kind
// 400, the second 401.
void tst_ContactEditframe::addressGrid()
{
    auto* buttons = m_form->findChild<QFrame*>(QStringLiteral("frmAddress"));
    QVERIFY(buttons);
    // Positions are mapped to the form so that widgets with different parents can be compared.
    // This one is taken before the row exists: the new row must start no lower than where the
    // buttons stood, and the buttons must then have moved below it.
    const int buttonsY = buttons->mapTo(m_form, QPoint()).y();
    m_form->findChild<QToolButton*>(QStringLiteral("btnAddAddress_2"))->click();
    QList<ContactEditRightPartFrame*> rows = m_form->valueRows(400);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]->kind(), 400);
    QVERIFY(rows[0]->isAddress());
    // The layout moves its widgets when events are processed; without this the positions would
    // still be the old ones.
    QApplication::processEvents();
    // Above the address buttons.
    QVERIFY(rows[0]->mapTo(m_form, QPoint()).y() <= buttonsY);
    QVERIFY(rows[0]->mapTo(m_form, QPoint()).y() < buttons->mapTo(m_form, QPoint()).y());
    m_form->findChild<QToolButton*>(QStringLiteral("btnAddAddress"))->click();
    rows = m_form->valueRows(400);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1]->kind(), 401);
}

// The button is enabled exactly while its own line has text. The line that typing has just added
// starts with a disabled one, and emptying the first line disables that line's button again.
void tst_ContactEditframe::expandButtonFollowsTheText()
{
    ContactEditRightPartFrame* first = m_form->valueRows(100).first();
    QToolButton* expand = m_form->expandButtonOf(first);
    QVERIFY(!expand->isEnabled());
    QTest::keyClicks(lineOf(first), QStringLiteral("a"));
    QVERIFY(expand->isEnabled());
    ContactEditRightPartFrame* fresh = m_form->valueRows(100).last();
    QVERIFY(!m_form->expandButtonOf(fresh)->isEnabled());
    lineOf(first)->clear();
    QVERIFY(!expand->isEnabled());
}

void tst_ContactEditframe::clearButton()
{
    IMLineEditFrame frame;
    frame.show();
    // Only the active window can give a child the keyboard focus, so the test waits for activation
    // before it asks for focus.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    auto* clear = frame.findChild<QToolButton*>(QStringLiteral("btnDelText"));
    QVERIFY(clear && clear->isHidden());
    frame.lineEdit()->setFocus();
    QTRY_VERIFY(frame.lineEdit()->hasFocus());
    QTest::keyClicks(frame.lineEdit(), QStringLiteral("ab"));
    QVERIFY(frame.isClearButtonShown());
    // One of the two letters is left after the first Backspace, so the button stays; only the
    // second one empties the field and hides it.
    QTest::keyClick(frame.lineEdit(), Qt::Key_Backspace);
    QVERIFY(frame.isClearButtonShown());
    QTest::keyClick(frame.lineEdit(), Qt::Key_Backspace);
    QVERIFY(!frame.isClearButtonShown());
    QTest::keyClicks(frame.lineEdit(), QStringLiteral("x"));
    // The spies start after the "x" was typed, so they count the click alone. Clearing by the
    // button must arrive as one textChanged with an empty string and no textEdited, which lets
    // listeners tell it from typing.
    QSignalSpy changed(&frame, &IMLineEditFrame::textChanged);
    QSignalSpy edited(&frame, &IMLineEditFrame::textEdited);
    clear->click();
    QCOMPARE(frame.text(), QString());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), QString());
    QCOMPARE(edited.size(), 0);
    QVERIFY(!frame.isClearButtonShown());
    // A press emits clicked().
    QSignalSpy clicked(frame.lineEdit(), &IMLineEdit::clicked);
    QTest::mouseClick(frame.lineEdit(), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
}

// Leaving the field is reported at once through outfocus, but the clear button stays for a moment.
// The handlers are called directly, so no real focus is needed.
void tst_ContactEditframe::clearButtonHidesLaterOnFocusOut()
{
    IMLineEditFrame frame;
    frame.show();
    frame.setText(QStringLiteral("abc"));
    frame.onEditInFocus();
    QVERIFY(frame.isClearButtonShown());
    QSignalSpy out(&frame, &IMLineEditFrame::outfocus);
    QElapsedTimer clock;
    // Started before the field is left, so the measured time can only be longer than the real
    // delay, and the lower limit of 290 ms at the end holds on a slow machine too.
    clock.start();
    frame.onEditOutFocus();
    QCOMPARE(out.size(), 1);
    // Still there right after leaving, gone a little later.
    if (clock.elapsed() < 250)
        QVERIFY(frame.isClearButtonShown());
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isClearButtonShown(), 5000);
    QVERIFY(clock.elapsed() >= 290);
}

// An address row has several fields but one signal. Province, street and postal code each change
// twice, to "x" and back to empty, which makes six reports; city and country make none.
void tst_ContactEditframe::addressFieldsReport()
{
    ContactEditRightPartFrame row(nullptr, 0);
    row.setKind(400);
    QVERIFY(row.isAddress());
    QSignalSpy changed(&row, &ContactEditRightPartFrame::textChanged);
    for (const char* name : {"frmProvince", "frmStreet", "frmPostalCode"}) {
        auto* field = row.findChild<IMLineEditFrame*>(QLatin1String(name));
        field->setText(QStringLiteral("x"));
        field->setText(QString());
    }
    QCOMPARE(changed.size(), 6);
    // The second report comes from emptying the province. It still carries the fixed word
    // "address" instead of the field's text, along with the row and its kind, so a listener has to
    // ask the row for the contents.
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("address"));
    QCOMPARE(changed.at(1).at(1).value<QWidget*>(), &row);
    QCOMPARE(changed.at(1).at(2).toInt(), 400);
    changed.clear();
    for (const char* name : {"frmCity", "frmCountry"})
        row.findChild<IMLineEditFrame*>(QLatin1String(name))->setText(QStringLiteral("y"));
    QCOMPARE(changed.size(), 0);
}

// onChangedBtnDelStatus() switches back and forth: the first call shows the delete button and
// takes the clear button away, the second hides the delete button. Focus coming back in between
// shows the clear button again, even beside the delete button.
void tst_ContactEditframe::deleteButtonHidesTheClearButton()
{
    ContactEditRightPartFrame row(nullptr, 1);
    row.show();
    row.setText(QStringLiteral("123"));
    row.lineFrame()->onEditInFocus();
    QVERIFY(row.lineFrame()->isClearButtonShown());
    row.onChangedBtnDelStatus();
    QVERIFY(row.isDeleteButtonShown());
    QVERIFY(!row.lineFrame()->isClearButtonShown());
    row.lineFrame()->onEditInFocus();
    QVERIFY(row.lineFrame()->isClearButtonShown());
    row.onChangedBtnDelStatus();
    QVERIFY(!row.isDeleteButtonShown());
}

QTEST_MAIN(tst_ContactEditframe)
#include "tst_ContactEditframe.moc"
