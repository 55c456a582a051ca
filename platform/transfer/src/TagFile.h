#ifndef TRANSFER_TAGFILE_H
#define TRANSFER_TAGFILE_H

#include <QByteArray>
#include <QString>

// The tags of one media file as TagLib reads and writes them.
struct TagData
{
    QString title, artist, album, genre, albumArtist, composer, grouping, comments;
    QString sortName, sortArtist, sortAlbum, sortAlbumArtist, sortComposer, lyrics;
    QString encodedWith, id3Version;
    int year = 0, trackNumber = 0, trackCount = 0, discNumber = 0, discCount = 0, bpm = 0;
    bool compilation = false;
    QByteArray artwork; // encoded picture, empty when none
};

namespace TagFile {

// False when TagLib cannot open the file; tags may be empty for a file without any.
bool read(const QString& path, TagData* out);
enum ArtworkChange {
    KeepArtwork,
    ReplaceArtwork,
    RemoveArtwork
};
// Writes every text and number of tags; artwork as asked.
bool write(const QString& path, const TagData& tags, ArtworkChange artwork);

} // namespace TagFile

#endif
