#pragma once

#include <QTableView>

// The review table: icons stand in the middle of their cells, and a header too narrow
// for its text shows it cut with an ellipsis.
class dredittableview : public QTableView
{
    Q_OBJECT

public:
    explicit dredittableview(QWidget* parent = nullptr);

    // The width the cells of a column need, without its header.
    int cellsWidth(int column) const { return sizeHintForColumn(column); }

    // The width a header label of a section this wide may take before it is cut.
    static int labelRoom(int sectionWidth, const QFontMetrics& metrics, const QStyle* style, const QWidget* header);

    // Whether the header of the column shows its label cut short.
    bool isLabelCut(int column) const;

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
};
