#include "pim/command/PimListCommand.h"

#include "device/controller/DeviceModel.h"
#include "pim/contacts/ContactModel.h"
#include "pim/messages/SmsChartModel.h"

#include <QCoreApplication>

PimListCommand::PimListCommand(DeviceModel* model)
    : ContactListCommand(model)
{
    m_pSmsChartModel = new SmsChartModel(model);
    m_pContactModel = new ContactModel(model);
    connect(m_pContactModel, &ContactModel::itemChanged, this, &ContactListCommand::contactsChanged);
    connect(m_pContactModel, &ContactModel::modelSourceChanged, this, &ContactListCommand::contactsChanged);
}

PimListCommand::~PimListCommand()
{
    delete m_pSmsChartModel;
    m_pSmsChartModel = nullptr;
    delete m_pContactModel;
    m_pContactModel = nullptr;
}

int PimListCommand::contactCount() const { return m_pContactModel->contactCount(); }
int PimListCommand::checkedContactCount() const { return m_pContactModel->checkedCount(); }
int PimListCommand::checkedContactRows() const { return int(m_pContactModel->checkedIndexes().size()); }
void PimListCommand::saveCheckStates() { m_pContactModel->saveCheckStates(); }
void PimListCommand::setAllCheckState(Qt::CheckState state) { m_pContactModel->setAllCheckState(state); }
void PimListCommand::setSelectedCheckState(Qt::CheckState state) { m_pContactModel->setSelectedCheckState(state); }
bool PimListCommand::setContactFilter(const QString& text) { return m_pContactModel->setContactFilter(text); }
bool PimListCommand::setDisplayOrder(int order) { return ContactModel::setDisplayOrder(order); }
bool PimListCommand::setSortOrder(int order) { return ContactModel::setSortOrder(order); }

void PimListCommand::playAttachment(bool next)
{
    next ? m_pSmsChartModel->playNext() : m_pSmsChartModel->playPrevious();
}

void PimListCommand::registerWithDeviceModel()
{
    DeviceModel::registerCommand([](DeviceModel* model) { return new PimListCommand(model); });
}

namespace {
void registerPimLists() { PimListCommand::registerWithDeviceModel(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerPimLists)
