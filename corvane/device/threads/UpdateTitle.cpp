#include "device/threads/UpdateTitle.h"

#include <transfer/IIPod.h>
#include <transfer/ITrackMetadata.h>

UpdateTitle::UpdateTitle(ITrackMetadata* track, IIPod* device, const QString& title)
    : m_pTrack(track)
    , m_pDevice(device)
    , m_title(title.toUtf8())
{
}

bool UpdateTitle::run()
{
    if (!m_pTrack || !m_pDevice)
        return false;
    m_pTrack->setTitle(m_title.constData());
    // A new title always changes the tags, so a commit that reports no change means
    // the file was not written. The device commits run in any case so that the
    // device's databases stay in step with whatever the track record holds now.
    const bool tagsWritten = m_pTrack->commitTags() != 0;
    const bool step2 = m_pDevice->commitStep2() == 0;
    const bool step1 = m_pDevice->commitStep1() == 0;
    const bool step3 = m_pDevice->commitStep3() == 0;
    return tagsWritten && step2 && step1 && step3;
}
