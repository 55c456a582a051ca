// The CSV column matching dialog: what it shows of the library's proposal and how each
// drop, drag end and check box writes the matching records in place.
#include "pim/contacts/csv/DndDlg.h"
#include "pim/contacts/csv/DndListWidget.h"
#include "pim/contacts/csv/DndTableWidget.h"

#include <transfer/PimRecords.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <list>
#include <string>

namespace {

// A matching as the library hands it out: columns with an optional proposed field.
class Matching
{
public:
    Matching(std::initializer_list<std::pair<const char*, const char*>> columns)
    {
        for (const auto& c : columns) {
            m_names.emplace_back(c.first);
            m_nodes.push_back(CsvFieldMatch{m_names.back().data(), c.second, nullptr});
        }
        for (auto it = m_nodes.begin(); it != m_nodes.end(); ++it) {
            auto next = std::next(it);
            it->next = next == m_nodes.end() ? nullptr : &*next;
        }
    }
    CsvFieldMatch* first() { return m_nodes.empty() ? nullptr : &m_nodes.front(); }
    CsvFieldMatch& at(int i) { return *std::next(m_nodes.begin(), i); }
    QString field(int i) { return QString::fromUtf8(at(i).deviceField ? at(i).deviceField : ""); }

private:
    std::list<std::string> m_names;
    std::list<CsvFieldMatch> m_nodes;
};

int fieldCount()
{
    int n = 0;
    while (deviceContactFieldNames[n])
        ++n;
    return n;
}

QStringList listNames(DndListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->rowCount(); ++row)
        names << list->item(row, 0)->data(Qt::UserRole).toString();
    return names;
}

int rowY(QTableWidget* table, int row) { return table->visualItemRect(table->item(row, 1)).center().y(); }

} // namespace

class tst_DndDlg : public QObject
{
    Q_OBJECT

private slots:
    void showsTheProposal();
    void nothingMatchedListsEveryField();
    void dropFromTheListMatchesARow_data();
    void dropFromTheListMatchesARow();
    void dragBetweenRowsSwaps();
    void dragBackToTheListUnmatches();
    void uncheckingGivesTheFieldBack();
    void checkingAnUnmatchedRowMatchesNothing();
    void dropBelowTheLastRowChangesNothing();
    void aFieldProposedTwiceLeavesTheListOnce();
    void dropEventsCarryTheFieldName_data();
    void dropEventsCarryTheFieldName();
};

void tst_DndDlg::showsTheProposal()
{
    Matching m{{"First Name", "first name"}, {"   ", "notes"}, {"Surname", "last name"}, {"Hobby", nullptr}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QStringLiteral("/tmp/friends.export.csv"));
    DndTableWidget* table = dialog.table();
    // The blank column gets no row and keeps what the library proposed.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(m.field(1), QStringLiteral("notes"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("First Name"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("first name"));
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(2, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.fieldList()->rowCount(), fieldCount() - 2);
    QVERIFY(!listNames(dialog.fieldList()).contains(QStringLiteral("last name")));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblFileName"))->text(), QStringLiteral("File:friends"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblFileInfo"))
                    ->text()
                    .startsWith(QStringLiteral("There are 3 fields in the csv file and match with 2 fields")));
}

void tst_DndDlg::nothingMatchedListsEveryField()
{
    Matching m{{"Alpha", nullptr}, {"Beta", nullptr}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    for (int row = 0; row < 2; ++row)
        QCOMPARE(dialog.table()->item(row, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.fieldList()->rowCount(), 61);
    QCOMPARE(fieldCount(), 61);
}

void tst_DndDlg::dropFromTheListMatchesARow_data()
{
    QTest::addColumn<bool>("rowMatched");
    QTest::addRow("unmatched row") << false;
    QTest::addRow("matched row: its field goes back") << true;
}

void tst_DndDlg::dropFromTheListMatchesARow()
{
    QFETCH(bool, rowMatched);
    Matching m{{"Col", rowMatched ? "home phone" : nullptr}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.show();
    DndTableWidget* table = dialog.table();
    DndListWidget* list = dialog.fieldList();
    const QString info = dialog.findChild<QLabel*>(QStringLiteral("lblFileInfo"))->text();
    const int before = list->rowCount();
    QTableWidgetItem* dragged = list->item(3, 0);
    const QString name = dragged->data(Qt::UserRole).toString();

    QVERIFY(table->dropFieldName(name, false, rowY(table, 0)));
    list->finishDrag(dragged, Qt::MoveAction);

    QCOMPARE(m.field(0), name);
    // The record holds the dialog's own string, which lives as long as the program.
    bool own = false;
    for (const char* const* f = deviceContactFieldNames; *f; ++f)
        own = own || *f == m.at(0).deviceField;
    QVERIFY(own);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
    QVERIFY(!listNames(list).contains(name));
    // The field the row held goes back to the list.
    QCOMPARE(listNames(list).count(QStringLiteral("home phone")), 1);
    QCOMPARE(list->rowCount(), before - 1 + (rowMatched ? 1 : 0));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblFileInfo"))->text(), info);
}

void tst_DndDlg::dragBetweenRowsSwaps()
{
    Matching m{{"A", "home email"}, {"B", "work email"}, {"C", "pager"}};
    // "work email" is not a device field: the library's proposal names its own.
    m.at(1).deviceField = "other email";
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.show();
    DndTableWidget* table = dialog.table();
    const int free = dialog.fieldList()->rowCount();
    table->beginDrag();
    QVERIFY(table->dropFieldName(QStringLiteral("home email"), true, rowY(table, 1)));
    table->finishDrag(table->item(0, 2), Qt::MoveAction);
    QCOMPARE(m.field(0), QStringLiteral("other email"));
    QCOMPARE(m.field(1), QStringLiteral("home email"));
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(dialog.fieldList()->rowCount(), free);
}

void tst_DndDlg::dragBackToTheListUnmatches()
{
    Matching m{{"A", "pager"}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.show();
    DndTableWidget* table = dialog.table();
    table->beginDrag();
    dialog.fieldList()->insertFieldName(QStringLiteral("pager"), false, QPoint(-1, -1));
    table->finishDrag(table->item(0, 2), Qt::MoveAction);
    QVERIFY(!m.at(0).deviceField);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(listNames(dialog.fieldList()).count(QStringLiteral("pager")), 1);
    QCOMPARE(listNames(dialog.fieldList()).last(), QStringLiteral("pager"));
}

void tst_DndDlg::uncheckingGivesTheFieldBack()
{
    Matching m{{"A", "birthday"}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.table()->item(0, 0)->setCheckState(Qt::Unchecked);
    QVERIFY(!m.at(0).deviceField);
    QVERIFY(dialog.table()->item(0, 2)->text().isEmpty());
    QCOMPARE(listNames(dialog.fieldList()).count(QStringLiteral("birthday")), 1);
}

void tst_DndDlg::checkingAnUnmatchedRowMatchesNothing()
{
    Matching m{{"A", nullptr}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.table()->item(0, 0)->setCheckState(Qt::Checked);
    QVERIFY(!m.at(0).deviceField);
    QCOMPARE(dialog.fieldList()->rowCount(), 61);
}

void tst_DndDlg::dropBelowTheLastRowChangesNothing()
{
    Matching m{{"A", nullptr}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.show();
    DndTableWidget* table = dialog.table();
    const int below = table->visualItemRect(table->item(0, 1)).bottom() + 40;
    QVERIFY(below < table->viewport()->height());
    QVERIFY(!table->dropFieldName(QStringLiteral("pager"), false, below));
    QVERIFY(!m.at(0).deviceField);
    QCOMPARE(dialog.fieldList()->rowCount(), 61);
}

void tst_DndDlg::aFieldProposedTwiceLeavesTheListOnce()
{
    Matching m{{"Phone 1", "home phone"}, {"Phone 2", "home phone"}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    QCOMPARE(dialog.fieldList()->rowCount(), 60);
    QVERIFY(!listNames(dialog.fieldList()).contains(QStringLiteral("home phone")));
}

void tst_DndDlg::dropEventsCarryTheFieldName_data()
{
    QTest::addColumn<bool>("onTable");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("belowRows");
    QTest::addColumn<bool>("accepted");
    const QString text = QStringLiteral("text/plain");
    const QString other = QStringLiteral("application/octet-stream");
    QTest::addRow("text onto a table row") << true << text << false << true;
    QTest::addRow("text below the table's rows") << true << text << true << false;
    QTest::addRow("text onto the list") << false << text << false << true;
    QTest::addRow("other data onto a table row") << true << other << false << false;
    QTest::addRow("other data onto the list") << false << other << false << false;
}

// The drag events as a drag from another widget delivers them: only a field name as text
// is taken, and the drop lands where the table or list puts it.
void tst_DndDlg::dropEventsCarryTheFieldName()
{
    QFETCH(bool, onTable);
    QFETCH(QString, format);
    QFETCH(bool, belowRows);
    QFETCH(bool, accepted);
    Matching m{{"A", nullptr}};
    DndDlg dialog;
    dialog.setMatchData(m.first(), QString());
    dialog.show();
    DndTableWidget* table = dialog.table();
    DndListWidget* list = dialog.fieldList();
    QTableWidget* target = onTable ? static_cast<QTableWidget*>(table) : list;
    const QRect row = onTable ? table->visualItemRect(table->item(0, 1)) : list->visualItemRect(list->item(0, 0));
    const QPoint pos(row.center().x(), belowRows ? row.bottom() + 40 : row.center().y());
    QVERIFY(pos.y() < target->viewport()->height());
    const QString name = QStringLiteral("pager");
    QMimeData mime;
    mime.setData(format, name.toUtf8());
    const bool text = format == QStringLiteral("text/plain");

    QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    QCOMPARE(enter.isAccepted(), text);
    QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &move);
    QCOMPARE(move.isAccepted(), text);
    QDropEvent drop(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(drop.dropAction(), Qt::MoveAction);

    QCOMPARE(table->item(0, 2)->data(Qt::UserRole).toString(), onTable && accepted ? name : QString());
    QCOMPARE(listNames(list).count(name), !onTable && accepted ? 2 : 1);
    if (!onTable && accepted)
        QCOMPARE(list->item(0, 0)->data(Qt::UserRole).toString(), name);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tst_DndDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DndDlg.moc"
