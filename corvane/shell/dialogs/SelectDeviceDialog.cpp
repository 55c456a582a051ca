#include "shell/dialogs/SelectDeviceDialog.h"
#include "ui_SelectDeviceDialog.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"
#include "device/nodes/AppleDevice.h"
#include "tracks/SingleTickTable.h"

#include <OvDialogContainer.h>

#include <transfer/IIPod.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QStandardItemModel>

SelectDeviceDialog::SelectDeviceDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SelectDeviceDialog>())
{
    m_ui->setupUi(this);
    retranslate();
    SingleTickTable::setUp(m_ui->tableView);
    m_ui->tableView->setShowGrid(false);

    m_pModel = new QStandardItemModel(this);
    m_ui->tableView->setModel(m_pModel);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &SelectDeviceDialog::m_standardItemChanged);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &SelectDeviceDialog::onButtonBoxClicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateOkButton();
}

SelectDeviceDialog::~SelectDeviceDialog() = default;

void SelectDeviceDialog::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->lblText->setText(tr("Please select one target device you want to transfer files to:"));
}

void SelectDeviceDialog::setDevices(const QStringList& names, QList<int>* result)
{
    m_pResult = result;
    QList<QPair<QString, int>> rows;
    for (int position = 0; position < names.size(); ++position)
        rows.append({names.at(position), position});
    SingleTickTable::fill(m_ui->tableView, m_pModel, rows, tr("List Name"));
    updateOkButton();
}

void SelectDeviceDialog::removeDevice(int position)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QStandardItem* name = m_pModel->item(row, 1);
        if (name && name->data(SingleTickTable::ValueRole).toInt() == position) {
            m_pModel->removeRow(row);
            break;
        }
    }
    updateOkButton();
}

void SelectDeviceDialog::m_standardItemChanged(QStandardItem* item)
{
    disconnect(m_pModel, &QStandardItemModel::itemChanged, this, &SelectDeviceDialog::m_standardItemChanged);
    SingleTickTable::tickOnly(m_pModel, item);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &SelectDeviceDialog::m_standardItemChanged);
    updateOkButton();
}

void SelectDeviceDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (m_ui->buttonBox->standardButton(button) != QDialogButtonBox::Ok || !m_pModel || m_pModel->rowCount() == 0)
        return;
    if (m_pResult)
        m_pResult->append(SingleTickTable::tickedValues(m_pModel));
    accept();
}

// A highlighted row is not a choice: without a tick there is nothing to accept.
void SelectDeviceDialog::updateOkButton()
{
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(SingleTickTable::hasTickedRow(m_pModel));
}

void SelectDeviceDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SelectDeviceDialog::installHooks()
{
    DeviceModelHooks::instance().chooseDevices = [](DeviceModel* model, QWidget* parent, const QString& title,
                                                    const QStringList& names,
                                                    const QList<QPointer<AppleDevice>>& guarded) {
        QList<int> chosen;
        OvDialogContainer<SelectDeviceDialog> dialog(parent, true);
        dialog.m_pContent->setWindowTitle(title);
        dialog.setModal(true);
        dialog.m_pContent->setDevices(names, &chosen);
        // A device that leaves while the question is open leaves the list.
        const QMetaObject::Connection leaving =
                connect(model, &DeviceModel::deviceLeaving, dialog.m_pContent, [&guarded, &dialog](IIPod* device) {
                    for (int position = 0; position < guarded.size(); ++position) {
                        if (guarded.at(position) && guarded.at(position)->iPod() == device)
                            dialog.m_pContent->removeDevice(position);
                    }
                });
        dialog.exec();
        disconnect(leaving);
        return chosen;
    };
}

namespace {
void installSelectDeviceHooks() { SelectDeviceDialog::installHooks(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installSelectDeviceHooks)
