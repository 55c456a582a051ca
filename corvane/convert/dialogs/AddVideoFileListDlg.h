#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QPushButton;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class AddVideoFileListDlg;
}

// A list with a check column that the device controller shows on the road of an import:
// the files that need conversion (the user unticks those not to convert), the items whose
// output profile a device refuses (read only), and the custom lists tracks may be added
// to. Each dialog is filled by one setter and run once; the caller sets its title.
class AddVideoFileListDlg : public QDialog
{
    Q_OBJECT

public:
    // Installs this dialog as the device model's list of files to convert before an
    // import and of items whose profile a device refuses. Run once at start-up, when the
    // library is loaded.
    static void installHooks();

    // The role of the name column that holds a row's path or list key.
    static constexpr int PathRole = Qt::UserRole + 1;

    explicit AddVideoFileListDlg(QWidget* parent = nullptr);
    ~AddVideoFileListDlg() override;

    // One ticked row per path; OK writes the still-ticked paths back into paths.
    void setFileList(QStringList* paths);
    // The same, showing each path's name from names (empty when it has none).
    void setFileListWithNames(QStringList* paths, QMap<QString, QString>* names);
    // One unticked row per list; OK appends the keys of the ticked rows to selected.
    void setTargetLists(QMap<int, QString>* lists, QList<int>* selected);
    // Names without check boxes; OK only accepts.
    void setReadOnlyFileList(const QStringList& names);
    void setTip(QString text);
    void setTip2(QString text);

    // Runs the dialog over the lists and returns the keys the user ticked, empty when
    // cancelled; the device controller asks through it for the lists tracks go to.
    static QList<int> pickTargetLists(QWidget* parent, const QMap<int, QString>& lists, const QString& title,
                                      const QString& tip);
    static void installTargetListsPicker();

public slots:
    void onExport();
    void onActCheckAll();
    void onActUncheckAll();
    void SetAllCheckBoxState(Qt::CheckState state);
    void m_standardItemChanged(QStandardItem* item);
    // The header's check box: Checked when every row is, PartiallyChecked when some are.
    void OnUpdateHeaderCheckState(int checked, int total, bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    enum ListMode {
        NoList = 0,
        FileListMode = 1,
        TargetListMode = 2
    };
    void fillFileList(QStringList* paths, const QMap<QString, QString>* names);
    void setAllRows(Qt::CheckState state);
    void retranslate();

    std::unique_ptr<Ui::AddVideoFileListDlg> m_ui;
    QStringList* m_pOutputPaths = nullptr;
    QList<int>* m_pOutputKeys = nullptr;
    int m_nFillCount = 0;
    QStandardItemModel* m_pModel = nullptr;
    int m_nMode = NoList;
    QPushButton* m_pOkButton = nullptr;
    bool m_bReadOnly = false;
};
