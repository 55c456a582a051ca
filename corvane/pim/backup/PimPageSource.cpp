#include "pim/backup/PimPageSource.h"

#include "pim/backup/Attachment.h"

#include <transfer/IIPodPlaylist.h>
#include <transfer/PimData.h>

PimPageSource::PimPageSource(int kind)
    : m_kind(kind)
{
}

PimPageSource::~PimPageSource() { clear(); }

void* PimPageSource::currentRoot() const
{
    if (m_fromBackup) {
        void* root = nullptr;
        if (m_reader)
            m_reader->root(&root);
        return root;
    }
    return m_source ? m_source->root() : nullptr;
}

void PimPageSource::clear()
{
    if (m_fromBackup && m_reader)
        m_reader->close();
    else if (m_source)
        m_source->release();
    m_source = nullptr;
    m_reader = nullptr;
    m_fromBackup = false;
}

bool PimPageSource::openBackup(BackupContactReader* reader, const QString& folder)
{
    clear();
    if (!reader)
        return false;
    m_reader = reader;
    m_fromBackup = true;
    void* root = nullptr;
    return reader->open(folder.toUtf8().constData(), &root, m_kind);
}

bool PimPageSource::loadDevice(IIPodPlaylist* playlistObject, QObject* waitParent)
{
    clear();
    if (!playlistObject)
        return false;
    {
        Attachment loader(waitParent);
        loader.loadSmsAndContacts(playlistObject);
    }
    PimDataSource** holder = playlistObject->dataSource();
    if (!holder || !*holder)
        return false;
    m_source = *holder;
    m_fromBackup = false;
    return true;
}
