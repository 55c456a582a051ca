#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class QAbstractButton;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class SingleSelectListDlg;
}

// Lets the user tick exactly one target (a device, a playlist or a photo album) out of
// a list of ids and names; an accepted dialog appends the ticked id to the caller's list.
class SingleSelectListDlg : public QDialog
{
    Q_OBJECT
public:
    // The role of the name column that holds the id.
    static constexpr int IdRole = Qt::UserRole + 1;

    explicit SingleSelectListDlg(QWidget* parent);
    ~SingleSelectListDlg() override;

    void setTip(QString text);
    // One unticked row per entry, in key order; selected is the caller's and receives
    // the ticked id when the dialog is accepted.
    void setItems(const QMap<int, QString>& items, QList<int>* selected);

public slots:
    void m_standardItemChanged(QStandardItem* item);
    void onButtonBoxClicked(QAbstractButton* button);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateOkButton();

    std::unique_ptr<Ui::SingleSelectListDlg> m_ui;
    QStandardItemModel* m_pModel = nullptr;
    QList<int>* m_pSelected = nullptr;
    QString m_tip;
};
