#pragma once

#include <QSet>
#include <QString>

// One copy of each text that many tracks repeat (artists, albums, genres), lent to the
// tracks of a list while it is built: they then share one string instead of each
// keeping its own. It holds its texts only while it lives, so it costs nothing after
// the build; a track that reads its texts again later keeps its own copies.
class TrackTextPool
{
public:
    // The pooled equal of text; text itself is pooled when no equal is yet.
    QString shared(const QString& text);
    qsizetype size() const;

private:
    QSet<QString> m_texts;
};
