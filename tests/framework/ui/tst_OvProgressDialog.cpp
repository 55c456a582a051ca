/*
 * Checks how the progress dialog ends and what its form holds. Each ending runs the dialog in its
 * frame with exec while a queued timer plays the user or the owner; the result code and the number
 * of rejected signals from the content are then compared. A separate test sends a language change
 * to an unframed dialog.
 */
#include "OvDialogContainer.h"
#include "OvProgressDialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_OvProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void formAndLanguageChange();
};

void tst_OvProgressDialog::endings_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 close of the frame, 2 Escape, 3 the owner accepts
    // 0 is QDialog::Rejected and 1 is QDialog::Accepted.
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("rejections");
    QTest::addRow("Cancel") << 0 << 0 << 1;
    QTest::addRow("frame closed") << 1 << 0 << 1;
    QTest::addRow("Escape") << 2 << 0 << 1;
    QTest::addRow("owner accepts") << 3 << 1 << 0;
}

void tst_OvProgressDialog::endings()
{
    QFETCH(int, how);
    QFETCH(int, result);
    QFETCH(int, rejections);

    OvDialogContainer<OvProgressDialog> box(nullptr, true);
    OvProgressDialog* content = box.m_pContent;
    content->setWindowTitle(QStringLiteral("Check for Updates"));
    content->setMessage(QStringLiteral("Checking for updates..."));
    // Listens to the content, not the frame, so closing the frame or pressing Escape on it must be
    // passed inwards. A count of exactly one also catches a rejection sent twice.
    QSignalSpy rejected(content, &QDialog::rejected);

    QTimer::singleShot(0, &box, [&box, content, how]() {
        switch (how) {
        case 0: content->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); break;
        case 1: box.close(); break;
        case 2: QTest::keyClick(&box, Qt::Key_Escape); break;
        default: content->accept(); break;
        }
    });
    // -99 is neither expected result, so a dialog that hangs fails the comparison. With box as
    // context, the timer dies with it and can't reach a later row.
    QTimer::singleShot(5000, &box, [&box]() { box.done(-99); });
    QCOMPARE(box.exec(), result);
    QCOMPARE(rejected.count(), rejections);
    // The title was set on the content and must show on the frame.
    QCOMPARE(box.windowTitle(), QStringLiteral("Check for Updates"));
}

void tst_OvProgressDialog::formAndLanguageChange()
{
    OvProgressDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("OvProgressDialog"));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("labelMessage"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    auto* scan = dialog.findChild<QLabel*>(QStringLiteral("labelScan"));
    QVERIFY(message && cancel && scan);
    // findChild only proves that it is a QLabel; the meta-object gives the class it was really
    // created as.
    QCOMPARE(scan->metaObject()->className(), "OvWaitingBar");
    // The dialog is never shown, so isVisible would be false for every child. isHidden is true
    // only for a child that was itself hidden.
    QVERIFY(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->isHidden());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    dialog.setMessage(QStringLiteral("Checking for updates..."));
    QCOMPARE(message->text(), QStringLiteral("Checking for updates..."));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &change);
    // The language change resets the form's texts, which clears the message; an owner has to set
    // it again afterwards.
    QCOMPARE(message->text(), QString());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

QTEST_MAIN(tst_OvProgressDialog)
#include "tst_OvProgressDialog.moc"
