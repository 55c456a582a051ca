/*
 * Types into an input dialog from inside its frame's exec() and compares the returned code and
 * text for each button, then checks the length limit on a bare dialog.
 */
#include "OvDialogContainer.h"
#include "OvInputDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class tst_OvInputDialog : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void maximumLength();
};

void tst_OvInputDialog::answers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::addRow("Ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::addRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void tst_OvInputDialog::answers()
{
    QFETCH(int, button);
    QFETCH(int, result);

    OvDialogContainer<OvInputDialog> box(nullptr, true);
    OvInputDialog* content = box.m_pContent;
    content->setLabelText(QStringLiteral("Playlist name:"));
    QCOMPARE(content->labelText(), QStringLiteral("Playlist name:"));
    content->setTextValue(QStringLiteral("Road"));

    // Queued before exec() blocks, this runs in the dialog's own event loop: " Trip" is typed
    // after "Road", and the click then ends exec().
    QTimer::singleShot(0, &box, [content, button]() {
        QTest::keyClicks(content->findChild<QLineEdit*>(QStringLiteral("editValue")), QStringLiteral(" Trip"));
        content->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::StandardButton(button))
                ->click();
    });
    // Watchdog: if no button ends the dialog within five seconds, exec() returns -99, which
    // matches neither row, so the test fails instead of hanging.
    QTimer::singleShot(5000, &box, [&box]() { box.done(-99); });
    QCOMPARE(box.exec(), result);
    QCOMPARE(content->textValue(), QStringLiteral("Road Trip"));
}

void tst_OvInputDialog::maximumLength()
{
    OvInputDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("OvInputDialog"));
    QCOMPARE(dialog.maxInputLength(), 32767);
    dialog.setMaxInputLength(8);
    QCOMPARE(dialog.maxInputLength(), 8);

    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("editValue"));
    QTest::keyClicks(edit, QStringLiteral("abcdefghij"));
    QCOMPARE(dialog.textValue(), QStringLiteral("abcdefgh"));
    edit->clear();
    // insert() is another way in than key presses; the limit cuts its ten characters to the first
    // eight as well.
    edit->insert(QStringLiteral("0123456789"));
    QCOMPARE(dialog.textValue(), QStringLiteral("01234567"));
}

QTEST_MAIN(tst_OvInputDialog)
#include "tst_OvInputDialog.moc"
