#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>

class DndListWidget;
class DndTableWidget;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QModelIndex;
class QTableWidgetItem;
class QToolButton;
struct CsvFieldMatch;

// Lets the user correct the device library's matching of a CSV file's columns to device
// contact fields before an import: a table of the columns with the field matched to each
// and a list of the fields still free, edited by drag and drop and by the rows' check
// boxes. Every change is written at once into the library's matching records.
class DndDlg : public QDialog
{
    Q_OBJECT
public:
    explicit DndDlg(QWidget* parent = nullptr);
    ~DndDlg() override;

    // Fills the dialog once, before it runs.
    void setMatchData(CsvFieldMatch* first, const QString& filePath);

    DndTableWidget* table() const { return m_table; }
    DndListWidget* fieldList() const { return m_list; }

signals:
    void unmarkData(const QString& name);

public slots:
    void onTableItemChanged(QTableWidgetItem* item);
    void onTableDataChanged(const QString& name);
    void viewTableShowToolTip(const QModelIndex& index);
    void viewListShowToolTip(const QModelIndex& index);
    void onBtnHelpInfoClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QString fileInfoText() const;

    QFrame* m_work = nullptr;
    QFrame* m_message = nullptr;
    QLabel* m_fileName = nullptr;
    QLabel* m_fileInfo = nullptr;
    QToolButton* m_help = nullptr;
    QLabel* m_otherText = nullptr;
    DndTableWidget* m_table = nullptr;
    DndListWidget* m_list = nullptr;
    QFrame* m_buttonFrame = nullptr;
    QDialogButtonBox* m_buttons = nullptr;

    QStringList m_freeNames;
    QHash<QString, const char*> m_lookup;
    QString m_filePath;
    int m_rows = -1; // -1 until filled
    int m_matched = 0;
};
