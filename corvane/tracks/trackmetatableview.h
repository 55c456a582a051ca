#pragma once

#include <QTableView>

// The table of the track table page (and of the My Cache page). A right click on a row
// that is not selected makes it the selection first, so the menu acts on that row; the
// check box and type columns never sort.
class trackmetatableview : public QTableView
{
    Q_OBJECT
public:
    explicit trackmetatableview(QWidget* parent = nullptr);

    // Replaces the header's sorting connection: call after setHorizontalHeader and
    // setSortingEnabled(true).
    void takeOverSorting();

public slots:
    // Columns 0 and 1: the sort indicator is hidden and nothing is sorted; any other
    // column is sorted in the header's current order, with the indicator shown.
    void sortByColumn(int column);

protected:
    bool viewportEvent(QEvent* event) override;
};
