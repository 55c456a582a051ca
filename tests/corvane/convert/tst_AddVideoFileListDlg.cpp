// The list dialog of an import: the files to convert (untick to leave out), the items a
// device refuses (read only) and the lists to add tracks to, run in the framed dialog as
// the device model runs it.

#include "convert/dialogs/AddVideoFileListDlg.h"
#include "tracks/CheckBoxHeader.h"

#include <OvDialogContainer.h>

#include <QAbstractItemModelTester>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The lookup goes by object name, so the string has to match the name the dialog gives its table.
QTableView* tableOf(AddVideoFileListDlg* dialog)
{
    return dialog->findChild<QTableView*>(QStringLiteral("tableAddFiles"));
}

// The cast gives null unless the table's model is itself a QStandardItemModel, so a proxy put
// between the two would break the helpers that work on items.
QStandardItemModel* modelOf(AddVideoFileListDlg* dialog)
{
    return qobject_cast<QStandardItemModel*>(tableOf(dialog)->model());
}

// The button is taken by its standard role, so its text and language do not matter.
QPushButton* okOf(AddVideoFileListDlg* dialog)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// Names come in the model's row order, top to bottom. The column is 1 for lists with tick boxes in
// column 0, and 0 for the read-only list.
QStringList shownNames(AddVideoFileListDlg* dialog, int column)
{
    QStringList names;
    QStandardItemModel* model = modelOf(dialog);
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->item(row, column)->text();
    return names;
}

// Runs the framed dialog, doing act inside its modal loop; exec()'s result.
int runFramed(OvDialogContainer<AddVideoFileListDlg>& dialog, const std::function<void(AddVideoFileListDlg*)>& act)
{
    // The zero timer is queued before exec() and fires once the modal loop runs. act has to close
    // the dialog, because nothing else does and exec() would not return. That is also why
    // capturing act and dialog by reference works.
    QTimer::singleShot(0, &dialog, [&]() { act(dialog.m_pContent); });
    return dialog.exec();
}

} // namespace

// Each test keeps its dialogs and the lists it hands over on its own stack, so no init or cleanup
// is needed. The lists are declared before the dialog that takes their address, and so outlive it.
class tst_AddVideoFileListDlg : public QObject
{
    Q_OBJECT

private slots:
    void fileListWritesBackTheTickedPaths_data();
    void fileListWritesBackTheTickedPaths();
    void cancelWritesNothing();
    void readOnlyListOnlyAccepts();
    void targetListsGiveTheirKeys();
    void headerBoxFollowsTheRows();
};

void tst_AddVideoFileListDlg::fileListWritesBackTheTickedPaths_data()
{
    QTest::addColumn<bool>("withNames");
    // These are row numbers of the table, not positions in the path list: row 0 is the last path,
    // /m/c.
    QTest::addColumn<QList<int>>("untick");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<bool>("okEnabled");
    // The table lists the paths last first, and writes them back in its own order.
    QTest::addRow("all kept") << false << QList<int>{} << QStringList{"/m/c", "/m/b", "/m/a"}
                              << QStringList{"/m/c", "/m/b", "/m/a"} << true;
    // Rows are c, b, a, so unticking row 1 drops /m/b and leaves /m/c, /m/a.
    QTest::addRow("one left out") << false << QList<int>{1} << QStringList{"/m/c", "/m/b", "/m/a"}
                                  << QStringList{"/m/c", "/m/a"} << true;
    // A path the map does not name shows no name, yet comes back.
    QTest::addRow("named") << true << QList<int>{2} << QStringList{"", "Bee", "Ay"} << QStringList{"/m/c", "/m/b"}
                           << true;
    // With nothing ticked OK cannot be pressed: the list stays as it was.
    QTest::addRow("none ticked") << false << QList<int>{0, 1, 2} << QStringList{"/m/c", "/m/b", "/m/a"}
                                 << QStringList{"/m/a", "/m/b", "/m/c"} << false;
}

void tst_AddVideoFileListDlg::fileListWritesBackTheTickedPaths()
{
    QFETCH(bool, withNames);
    QFETCH(QList<int>, untick);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, written);
    QFETCH(bool, okEnabled);
    QStringList paths{"/m/a", "/m/b", "/m/c"};
    QMap<QString, QString> names{{"/m/a", "Ay"}, {"/m/b", "Bee"}};
    OvDialogContainer<AddVideoFileListDlg> dialog(nullptr, true);
    if (withNames)
        dialog.m_pContent->setFileListWithNames(&paths, &names);
    else
        dialog.m_pContent->setFileList(&paths);
    // The tester watches the model from here on and reports a broken model rule as a test failure,
    // so it also covers the unticking below.
    QAbstractItemModelTester tester(modelOf(dialog.m_pContent));
    // Checked before the dialog runs, so the setter itself has to fill the table.
    QCOMPARE(shownNames(dialog.m_pContent, 1), shown);
    bool enabled = true;
    const int result = runFramed(dialog, [&](AddVideoFileListDlg* content) {
        for (int row : untick)
            modelOf(content)->item(row, 0)->setCheckState(Qt::Unchecked);
        // The state is kept and compared after exec(). A failing QCOMPARE in here would only leave
        // the lambda, with the dialog still open.
        enabled = okOf(content)->isEnabled();
        // Clicking a disabled button does nothing, so the dialog is rejected instead to end the
        // modal loop.
        if (enabled)
            okOf(content)->click();
        else
            content->reject();
    });
    QCOMPARE(enabled, okEnabled);
    QCOMPARE(result, okEnabled ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The order tells whether a write took place: an accepted list comes back reversed, a rejected
    // one still starts with /m/a.
    QCOMPARE(paths, written);
}

void tst_AddVideoFileListDlg::cancelWritesNothing()
{
    QStringList paths{"/m/a", "/m/b"};
    OvDialogContainer<AddVideoFileListDlg> dialog(nullptr, true);
    dialog.m_pContent->setFileList(&paths);
    const int result = runFramed(dialog, [](AddVideoFileListDlg* content) {
        // Row 0 is /m/b, so a write on cancel would leave only /m/a. Without this change the test
        // would prove less.
        modelOf(content)->item(0, 0)->setCheckState(Qt::Unchecked);
        content->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(paths, (QStringList{"/m/a", "/m/b"}));
}

void tst_AddVideoFileListDlg::readOnlyListOnlyAccepts()
{
    OvDialogContainer<AddVideoFileListDlg> dialog(nullptr, true);
    dialog.m_pContent->setTip(QStringLiteral("upper"));
    dialog.m_pContent->setTip2(QStringLiteral("lower"));
    // The names go in as a temporary list, not by pointer, so the dialog has nothing to write back
    // to.
    dialog.m_pContent->setReadOnlyFileList({"one.avi", "two.avi"});
    QCOMPARE(shownNames(dialog.m_pContent, 0), (QStringList{"two.avi", "one.avi"}));
    QVERIFY(!modelOf(dialog.m_pContent)->item(0, 0)->isCheckable());
    QString tips;
    const int result = runFramed(dialog, [&](AddVideoFileListDlg* content) {
        // Joining both labels with a bar lets one comparison show a missing text as well as two
        // swapped ones.
        tips = content->findChild<QLabel*>(QStringLiteral("lblTip"))->text() + QLatin1Char('|')
               + content->findChild<QLabel*>(QStringLiteral("lblTip_2"))->text();
        okOf(content)->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(tips, QStringLiteral("upper|lower"));
}

void tst_AddVideoFileListDlg::targetListsGiveTheirKeys()
{
    // A QMap is walked in key order, so Road, Quiet and Gym keep that order in the table, unlike
    // the file lists, which are reversed.
    QMap<int, QString> lists{{0, "Road"}, {1, "Quiet"}, {2, "Gym"}};
    QList<int> chosen;
    OvDialogContainer<AddVideoFileListDlg> dialog(nullptr, true);
    dialog.m_pContent->setTargetLists(&lists, &chosen);
    QCOMPARE(shownNames(dialog.m_pContent, 1), (QStringList{"Road", "Quiet", "Gym"}));
    const int result = runFramed(dialog, [](AddVideoFileListDlg* content) {
        // The rows start unticked. Keys and row numbers coincide here, so ticking rows 0 and 2
        // gives the keys 0 and 2.
        modelOf(content)->item(0, 0)->setCheckState(Qt::Checked);
        modelOf(content)->item(2, 0)->setCheckState(Qt::Checked);
        okOf(content)->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(chosen, (QList<int>{0, 2}));
}

// No event loop runs in this test, so the header and the OK button have to follow each item change
// directly, not through a queued call.
void tst_AddVideoFileListDlg::headerBoxFollowsTheRows()
{
    QStringList paths{"/m/a", "/m/b", "/m/c"};
    AddVideoFileListDlg dialog;
    dialog.setFileList(&paths);
    auto* header = dialog.findChild<CheckBoxHeader*>(QStringLiteral("CheckBoxHeader"));
    QVERIFY(header);
    QCOMPARE(header->checkState(), Qt::Checked);
    QStandardItemModel* model = modelOf(&dialog);
    model->item(0, 0)->setCheckState(Qt::Unchecked);
    // One of three rows is off, which is neither all nor none; only when the other two go off as
    // well does the box turn unchecked.
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    model->item(1, 0)->setCheckState(Qt::Unchecked);
    model->item(2, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::Unchecked);
    QVERIFY(!okOf(&dialog)->isEnabled());
    // The header's box checks every row again.
    emit header->checkStateChanged(Qt::Checked);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->item(row, 0)->checkState(), Qt::Checked);
    // Emitting the signal does not set the header's own state, so this value has to come back from
    // the rows.
    QCOMPARE(header->checkState(), Qt::Checked);
    QVERIFY(okOf(&dialog)->isEnabled());

    // An empty list with names shows a checked, disabled box; targets start unchecked.
    QStringList none;
    QMap<QString, QString> names;
    AddVideoFileListDlg empty;
    empty.setFileListWithNames(&none, &names);
    auto* emptyHeader = empty.findChild<CheckBoxHeader*>(QStringLiteral("CheckBoxHeader"));
    QCOMPARE(emptyHeader->checkState(), Qt::Checked);
    // With no rows there is nothing to tick, so the box is disabled.
    QVERIFY(!emptyHeader->isEnabled());
    QMap<int, QString> lists{{0, "One"}, {1, "Two"}};
    QList<int> chosen;
    AddVideoFileListDlg targets;
    targets.setTargetLists(&lists, &chosen);
    QCOMPARE(targets.findChild<CheckBoxHeader*>(QStringLiteral("CheckBoxHeader"))->checkState(), Qt::Unchecked);
}

QTEST_MAIN(tst_AddVideoFileListDlg)
#include "tst_AddVideoFileListDlg.moc"
