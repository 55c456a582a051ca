// The small dialogs around transfers: the file conflict question, the single target
// choice and the result report, each run inside the framework's framed dialog as the
// program runs them.

#include "ReviewShots.h"

#include "device/prompts/RePlaceDlg.h"
#include "pim/export/IPhoneTransferResultDlg.h"
#include "transfer/SingleSelectListDlg.h"

#include <OvDialogContainer.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

// Searches the whole subtree by object name and gives null when no object of that type and name
// exists. Callers use the result directly, so the names in the tests must match the dialogs'
// object names exactly.
template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Runs the framed dialog and does act from inside its modal loop; returns exec()'s result.
template <class T>
int runFramed(OvDialogContainer<T>& dialog, std::function<void(T*)> act)
{
    // The zero timer is armed before exec() but can fire only once the modal loop runs, so act
    // finds the dialog open. Capturing by reference works because this frame stays alive until
    // exec() returns. act has to end the dialog, or exec() goes on waiting.
    QTimer::singleShot(0, &dialog, [&]() { act(dialog.m_pContent); });
    return dialog.exec();
}

} // namespace

class tst_TransferDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReviewShots::applySkin(); }
    void conflictAnswers_data();
    void conflictAnswers();
    void conflictKeepsQuestionOnLanguageChange();
    void singleTargetIsTicked();
    void singleTargetNeedsATick();
    void resultOffersItsFolder();
    void resultHidesTheFolderButton();
};

// The expected code is 1 for replace, 2 for rename and 3 for skip, plus 3 when the answer applies
// to all files. Rename for all is therefore 2 + 3 = 5. No and closing the frame both give 7,
// whatever is chosen.
void tst_TransferDialogs::conflictAnswers_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("applyToAll");
    QTest::addColumn<int>("action"); // 0 Yes, 1 No, 2 close the frame
    QTest::addColumn<int>("code");

    // An empty choice clicks no radio button, so this row relies on the dialog's own default,
    // which conflictAnswers() checks to be Replace.
    QTest::addRow("Yes untouched replaces") << QString() << false << 0 << 1;
    QTest::addRow("Auto Rename") << "renameadioButton" << false << 0 << 2;
    QTest::addRow("Skip") << "skipradioButton" << false << 0 << 3;
    QTest::addRow("Replace for all") << "ReplaceradioButton" << true << 0 << 4;
    QTest::addRow("Rename for all") << "renameadioButton" << true << 0 << 5;
    QTest::addRow("Skip for all") << "skipradioButton" << true << 0 << 6;
    // Skip and the tick for all are both set here, which with Yes would give 6. The expected 7
    // shows that No overrides them.
    QTest::addRow("No") << "skipradioButton" << true << 1 << 7;
    QTest::addRow("closed by its frame") << "renameadioButton" << false << 2 << 7;
}

void tst_TransferDialogs::conflictAnswers()
{
    QFETCH(QString, choice);
    QFETCH(bool, applyToAll);
    QFETCH(int, action);
    QFETCH(int, code);

    OvDialogContainer<RePlaceDlg> dialog(nullptr, true);
    QCOMPARE(dialog.m_pContent->windowTitle(), QStringLiteral("Transfer"));
    QVERIFY(child<QRadioButton>(dialog.m_pContent, "ReplaceradioButton")->isChecked());
    dialog.m_pContent->setInfoText(QStringLiteral("\"song.mp3\" exists already."));
    const int result = runFramed<RePlaceDlg>(dialog, [&](RePlaceDlg* content) {
        QCOMPARE(child<QLabel>(content, "infoTextBrowser")->text(), QStringLiteral("\"song.mp3\" exists already."));
        // Code 1 belongs to a single row, so the picture is taken once and shows the dialog before
        // any choice is clicked.
        if (code == 1)
            ReviewShots::shoot(&dialog, QStringLiteral("conflict-dialog"));
        if (!choice.isEmpty())
            child<QRadioButton>(content, qPrintable(choice))->click();
        child<QCheckBox>(content, "yestoallcheckBox")->setChecked(applyToAll);
        auto* buttons = child<QDialogButtonBox>(content, "buttonBox");
        // Each branch ends the modal loop in its own way. Closing goes through the frame and not
        // the content, to prove that the frame's close also comes back as a code of the content's
        // dialog.
        if (action == 0)
            buttons->button(QDialogButtonBox::Yes)->click();
        else if (action == 1)
            buttons->button(QDialogButtonBox::No)->click();
        else
            dialog.close();
    });
    QCOMPARE(result, code);
}

void tst_TransferDialogs::conflictKeepsQuestionOnLanguageChange()
{
    RePlaceDlg dialog(nullptr);
    dialog.setInfoText(QStringLiteral("\"a.jpg\" exists already."));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the label can be checked on the next line without running
    // an event loop. A dialog that set its texts anew on this event could lose the question given
    // by setInfoText().
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(child<QLabel>(&dialog, "infoTextBrowser")->text(), QStringLiteral("\"a.jpg\" exists already."));
}

void tst_TransferDialogs::singleTargetIsTicked()
{
    OvDialogContainer<SingleSelectListDlg> dialog(nullptr, true);
    SingleSelectListDlg* content = dialog.m_pContent;
    QCOMPARE(child<QLabel>(content, "lblTip")->text(),
             QStringLiteral("Please Select the target device you want to copy files to"));
    // The list starts with an unrelated 42 so that the final check can tell adding from replacing:
    // accepting must append the chosen id and give 42, 3.
    QList<int> selected{42};
    // The items are given out of key order on purpose. Key 1 (B) must land in row 0 and key 3 (A)
    // in row 1, which the row checks below depend on.
    content->setItems({{3, QStringLiteral("A")}, {1, QStringLiteral("B")}}, &selected);
    auto* table = child<QTableView>(content, "tableAddList");
    auto* model = qobject_cast<QStandardItemModel*>(table->model());
    // Watches the model through all the check state changes below and reports inconsistent signals
    // or indexes as test failures.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Key order, row 0 selected, nothing ticked.
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(0, 1)->text(), QStringLiteral("B"));
    QCOMPARE(model->item(1, 1)->data(SingleSelectListDlg::IdRole).toInt(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("List Name"));
    QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);

    // Ticking row 1 after row 0 has to clear row 0, so the check boxes behave like radio buttons
    // although the model's items are separately checkable.
    model->item(0, 0)->setCheckState(Qt::Checked);
    model->item(1, 0)->setCheckState(Qt::Checked);
    QCOMPARE(model->item(0, 0)->checkState(), Qt::Unchecked);
    // Unticking the ticked row ticks it again: one row stays ticked.
    model->item(1, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(model->item(1, 0)->checkState(), Qt::Checked);

    const int result = runFramed<SingleSelectListDlg>(dialog, [](SingleSelectListDlg* c) {
        child<QDialogButtonBox>(c, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Row 1 was ticked, so its id 3 is added, not its row number.
    QCOMPARE(selected, (QList<int>{42, 3}));
}

void tst_TransferDialogs::singleTargetNeedsATick()
{
    // Without a ticked row OK does nothing: accepting would send the caller on without a
    // target. Cancel ends the dialog as not accepted.
    OvDialogContainer<SingleSelectListDlg> dialog(nullptr, true);
    QList<int> selected;
    dialog.m_pContent->setItems({{7, QStringLiteral("Only")}}, &selected);
    auto* buttons = child<QDialogButtonBox>(dialog.m_pContent, "buttonBox");
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    const int result = runFramed<SingleSelectListDlg>(dialog, [&](SingleSelectListDlg* c) {
        // The slot is called directly because click() does nothing on a disabled button. This
        // proves that the handler itself refuses OK, beyond the button's state.
        c->onButtonBoxClicked(buttons->button(QDialogButtonBox::Ok));
        // Still being visible is what shows that OK was refused. The Cancel click after it then
        // lets exec() return.
        QVERIFY(dialog.isVisible());
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(selected.isEmpty());

    // The same refusal with no items at all, on an unframed dialog shown without a modal loop. A
    // new QDialog already has the result Rejected, so the visibility check carries the proof.
    SingleSelectListDlg empty(nullptr);
    empty.setItems({}, &selected);
    empty.show();
    empty.onButtonBoxClicked(child<QDialogButtonBox>(&empty, "buttonBox")->button(QDialogButtonBox::Ok));
    QVERIFY(empty.isVisible());
    QCOMPARE(empty.result(), int(QDialog::Rejected));
}

void tst_TransferDialogs::resultOffersItsFolder()
{
    QList<QUrl> opened;
    // Replaces the opener for the whole class, so that the click records the address instead of
    // starting a file manager. The lambda refers to the local list, so it must be taken out again
    // before this function ends.
    IPhoneTransferResultDlg::setFolderOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QTemporaryDir root;
    // Only the temporary root exists at this point. Neither Exports nor Music has been made, which
    // is how the test gets a folder that is missing when the button is clicked.
    const QString folder = root.filePath(QStringLiteral("Exports/Music"));

    OvDialogContainer<IPhoneTransferResultDlg> dialog(nullptr, true);
    IPhoneTransferResultDlg* content = dialog.m_pContent;
    content->setResult(QStringLiteral("Transfer Results"),
                       QStringLiteral("Transfer Contacts in %1 Successfully.").arg(folder), false);
    auto* open = child<QPushButton>(content, "btnOpenFolder");
    // A result text alone does not enable the button, even though it mentions the path. Only
    // setFolderPath() gives it something to open.
    QVERIFY(!open->isEnabled());
    content->setFolderPath(folder);
    QVERIFY(open->isEnabled());

    // The folder is gone by the time the user asks for it: it is made again first.
    const int result = runFramed<IPhoneTransferResultDlg>(dialog, [&](IPhoneTransferResultDlg* c) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Transfer Results"));
        QCOMPARE(child<QLabel>(c, "labelResult")->text(),
                 QStringLiteral("Transfer Contacts in %1 Successfully.").arg(folder));
        ReviewShots::shoot(&dialog, QStringLiteral("result-dialog"));
        open->click();
        // Opening the folder leaves the dialog up, so the user can still read the result; btnOK is
        // what ends it.
        QVERIFY(dialog.isVisible());
        child<QPushButton>(c, "btnOK")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    // Takes out the lambda while the list it refers to still exists.
    IPhoneTransferResultDlg::setFolderOpener({});
}

void tst_TransferDialogs::resultHidesTheFolderButton()
{
    IPhoneTransferResultDlg dialog(nullptr);
    dialog.setResult(QStringLiteral("Backup"), QStringLiteral("Done."), true);
    dialog.setFolderPath(QDir::tempPath());
    // isHidden() is used because this dialog is never shown: isVisible() would be false for any of
    // its children and prove nothing. The button stays hidden although a folder path was set.
    QVERIFY(child<QPushButton>(&dialog, "btnOpenFolder")->isHidden());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(child<QLabel>(&dialog, "labelResult")->text(), QStringLiteral("Done."));
}

QTEST_MAIN(tst_TransferDialogs)
#include "tst_TransferDialogs.moc"
