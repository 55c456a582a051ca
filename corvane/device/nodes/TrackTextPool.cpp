#include "device/nodes/TrackTextPool.h"

#include <QHashFunctions>

QString TrackTextPool::shared(const QString& text)
{
    if (text.isEmpty())
        return text;
    // The process's random seed keeps texts from a device from being made to collide.
    const auto found = m_texts.insert(Entry{qHash(text, QHashSeed::globalSeed()), text});
    return found->text;
}
