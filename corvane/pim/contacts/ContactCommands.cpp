#include "pim/contacts/ContactCommands.h"

#include "pim/contacts/ContactView.h"

#include <QLayout>
#include <QVBoxLayout>

ContactCommands::ContactCommands(QObject* parent)
    : QObject(parent)
{
}

ContactCommands::~ContactCommands() = default;

ContactView* ContactCommands::addContactPage(QWidget* page)
{
    if (!page)
        return nullptr;
    QLayout* layout = page->layout();
    if (!layout)
        layout = new QVBoxLayout(page);
    m_view = new ContactView(page);
    layout->addWidget(m_view);
    return m_view;
}

bool ContactCommands::showContacts(IIPod* device, IIPodPlaylist* list, BackupContactReader* reader,
                                   const QString& backupFolder)
{
    if (!m_view)
        return false;
    if (!backupFolder.isEmpty())
        return m_view->openBackup(reader, backupFolder);
    return m_view->loadDevice(device, list);
}

void ContactCommands::clearPage()
{
    if (m_view)
        m_view->clear();
}
