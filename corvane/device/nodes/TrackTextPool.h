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

private:
    // A text with its hash: probing a bucket compares the hashes first, so a lookup
    // seldom reads another string's characters.
    struct Entry
    {
        size_t hash;
        QString text;
        friend bool operator==(const Entry& a, const Entry& b) { return a.hash == b.hash && a.text == b.text; }
        friend size_t qHash(const Entry& entry, size_t seed) { return entry.hash ^ seed; }
    };

    QSet<Entry> m_texts;
};
