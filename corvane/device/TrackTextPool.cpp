#include "device/TrackTextPool.h"

QString TrackTextPool::shared(const QString& text)
{
    if (text.isEmpty())
        return text;
    const auto found = m_texts.constFind(text);
    if (found != m_texts.constEnd())
        return *found;
    m_texts.insert(text);
    return text;
}

qsizetype TrackTextPool::size() const { return m_texts.size(); }
