#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class SelectDeviceDialog;
}

// Asks which one of several connected devices receives a copy: a short prompt and the
// device names, each with a check box, of which exactly one can be ticked. The dialog
// only reports the positions of the ticked names in the list it was given; OK stays
// disabled until a name is ticked.
class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDeviceDialog(QWidget* parent = nullptr);
    ~SelectDeviceDialog() override;

    // One unticked row per name, in order; result is the caller's and receives the
    // positions of the ticked names when OK is clicked.
    void setDevices(const QStringList& names, QList<int>* result);
    // Takes the row of the name at that position of the list away (its device has left);
    // the other rows keep their positions.
    void removeDevice(int position);

    // Installs this dialog as the device model's choice of target devices. Run once at
    // start-up, when the library is loaded.
    static void installHooks();

public slots:
    void m_standardItemChanged(QStandardItem* item);
    void onButtonBoxClicked(QAbstractButton* button);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateOkButton();

    std::unique_ptr<Ui::SelectDeviceDialog> m_ui;
    QStandardItemModel* m_pModel = nullptr;
    QList<int>* m_pResult = nullptr;
};
