#include "convert/ringtone/RingtonePageCommands.h"

#include "convert/ringtone/RingtoneMakerForm.h"

#include <QWidget>

RingtonePageCommands::RingtonePageCommands(QWidget* window)
    : QObject(window)
{
}

void RingtonePageCommands::setPage(RingtoneMakerForm* page)
{
    if (m_page || !page)
        return;
    m_page = page;
    if (!m_dvdRomDrive.isEmpty())
        page->setDVDRomDrive(m_dvdRomDrive);
}

void RingtonePageCommands::dropOnRingtone(const QStringList& files)
{
    if (!m_page)
        return;
    m_page->focusVideoView();
    m_page->onFfVideoViewFileDropped(files);
}

void RingtonePageCommands::setDVDRomDrive(const QString& drive)
{
    m_dvdRomDrive = drive;
    if (m_page)
        m_page->setDVDRomDrive(drive);
}

void RingtonePageCommands::onDiscMoveComplete(uint unitMask)
{
    if (m_page)
        m_page->onDiscMoveComplete(unitMask);
}

void RingtonePageCommands::removeSelected()
{
    if (m_page)
        m_page->onActRemove();
}

void RingtonePageCommands::renameSelected()
{
    if (m_page)
        m_page->onActRename();
}

void RingtonePageCommands::clearAll()
{
    if (m_page)
        m_page->onActRemoveAll();
}

void RingtonePageCommands::showProperties()
{
    if (m_page)
        m_page->onActProperty();
}

bool RingtonePageCommands::canRemove() const { return m_page && m_page->isRemoveCanPerformed(); }

bool RingtonePageCommands::canRename() const { return m_page && m_page->isRenameCanPerformed(); }

bool RingtonePageCommands::canClearAll() const { return m_page && m_page->itemCount() > 0; }

bool RingtonePageCommands::canShowProperties() const { return m_page && m_page->isPropertyCanPerformed(); }
