#ifndef TRANSFER_TAGFILE_H
#define TRANSFER_TAGFILE_H

#include <QByteArray>
#include <QString>

struct StreamFacts;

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

// Files are opened by the caller or checked here to be regular files (a FIFO is refused
// before anything waits on it), and TagLib works on the opened file, never on a path.
namespace TagFile {

// Reads the tags of the file open at fd; the extension of typeName tells its format.
// False when TagLib cannot read the file; tags may be empty for a file without any.
bool read(int fd, const QString& typeName, TagData* out);
// The same, with the file's stream facts in one reading of it: TagLib's own audio
// properties give them for an MPEG audio file whose name and content agree (its first
// frame right after its tag), MediaProbe for every other file. facts is filled whether or
// not TagLib reads the tags.
bool read(int fd, const QString& typeName, TagData* out, StreamFacts* facts);
// Same for a local file by path (links followed, anything but a regular file refused).
bool read(const QString& path, TagData* out);

enum ArtworkChange {
    KeepArtwork,
    ReplaceArtwork,
    RemoveArtwork
};
enum WriteResult {
    Written,
    NotTaggable, // TagLib cannot tag this file; it is left as it is
    Failed       // refused or failed, or the save changed no byte; the file is left as it is
};
// Writes every text and number of tags, artwork as asked, into the file name of the
// folder open at folderFd. A copy beside the file is tagged and put in its place only when
// the save succeeded within sizeBound(), so a crafted file cannot grow without end and a
// failed write leaves the original untouched. singleLinkOnly refuses a file with more than
// one hard link (another name of it may lie outside the folder).
WriteResult writeInFolder(int folderFd, const QString& name, const TagData& tags, ArtworkChange artwork,
                          bool singleLinkOnly);
// Same for a local file by path.
WriteResult write(const QString& path, const TagData& tags, ArtworkChange artwork);

// The largest size a tagged file may reach: the original size plus room for the new tags.
qint64 sizeBound(qint64 originalSize, const TagData& tags, ArtworkChange artwork);

} // namespace TagFile

#endif
