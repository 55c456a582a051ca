#ifndef TRANSFER_ITRACKMETADATA_H
#define TRANSFER_ITRACKMETADATA_H

#include <transfer/TransferGlobal.h>

// One media item of a device. Text getters fill a caller buffer of `len` wide characters
// and return true when there is a text. Setters take UTF-8 and change the record; commit()
// writes the tags into the file and returns non-zero when the device must be committed.
class TRANSFER_EXPORT ITrackMetadata
{
public:
    virtual long long id() = 0;
    virtual int mediaKind() = 0;
    virtual bool fileName(wchar_t* buffer, int len) = 0;
    // Absolute local path of the media file inside the device folder.
    virtual bool devicePath(wchar_t* buffer, int len) = 0;
    virtual long long fileSize() = 0;
    virtual int duration() = 0; // milliseconds

    virtual bool title(wchar_t* buffer, int len) = 0;
    virtual bool album(wchar_t* buffer, int len) = 0;
    virtual bool artist(wchar_t* buffer, int len) = 0;
    virtual bool genre(wchar_t* buffer, int len) = 0;
    virtual bool composer(wchar_t* buffer, int len) = 0;
    virtual bool albumArtist(wchar_t* buffer, int len) = 0;
    virtual bool grouping(wchar_t* buffer, int len) = 0;
    virtual bool comments(wchar_t* buffer, int len) = 0;
    virtual bool format(wchar_t* buffer, int len) = 0;
    virtual bool kindText(wchar_t* buffer, int len) = 0;
    virtual bool id3Version(wchar_t* buffer, int len) = 0;
    virtual bool encodedWith(wchar_t* buffer, int len) = 0;
    virtual bool lyrics(wchar_t* buffer, int len) = 0;
    virtual bool sortName(wchar_t* buffer, int len) = 0;
    virtual bool sortArtist(wchar_t* buffer, int len) = 0;
    virtual bool sortAlbum(wchar_t* buffer, int len) = 0;
    virtual bool sortAlbumArtist(wchar_t* buffer, int len) = 0;
    virtual bool sortComposer(wchar_t* buffer, int len) = 0;
    virtual bool channels(wchar_t* buffer, int len) = 0;

    virtual int lastPlayed() = 0;   // seconds since 1970 UTC, 0 never
    virtual int dateModified() = 0; // seconds since 1970 UTC
    virtual int playCount() = 0;
    virtual int compilation() = 0;
    virtual int bpm() = 0;
    virtual int discNumber() = 0;
    virtual int discCount() = 0;
    virtual int trackNumber() = 0;
    virtual int trackCount() = 0;
    virtual int year() = 0;
    virtual int sampleRate() = 0;   // Hz
    virtual int audioBitRate() = 0; // kbps
    virtual int videoBitRate() = 0; // kbps
    virtual int frameHeight() = 0;
    virtual int frameWidth() = 0;
    virtual int mediaClass() = 0; // 0 audio, 1 video, 2 other

    virtual int setTitle(const char* utf8) = 0;
    virtual int setArtist(const char* utf8) = 0;
    virtual int setAlbumArtist(const char* utf8) = 0;
    virtual int setAlbum(const char* utf8) = 0;
    virtual int setGrouping(const char* utf8) = 0;
    virtual int setComposer(const char* utf8) = 0;
    virtual int setComments(const char* utf8) = 0;
    virtual int setGenre(const char* utf8) = 0;
    virtual int setYear(int value) = 0;
    virtual int setTrackNumber(int value) = 0;
    virtual int setTrackCount(int value) = 0;
    virtual int setDiscNumber(int value) = 0;
    virtual int setDiscCount(int value) = 0;
    virtual int setBpm(int value) = 0;
    virtual int setCompilation(int value) = 0;
    virtual int setSortName(const char* utf8) = 0;
    virtual int setSortArtist(const char* utf8) = 0;
    virtual int setSortAlbum(const char* utf8) = 0;
    virtual int setSortAlbumArtist(const char* utf8) = 0;
    virtual int setSortComposer(const char* utf8) = 0;
    virtual int setLyrics(const char* utf8) = 0;

    // Artwork to embed at the next commit (a local picture file), or removal of it.
    virtual int setArtworkFile(const char* utf8Path) = 0;
    virtual int deleteArtwork() = 0;
    // Library-allocated pixels (null = none): 4 bytes per pixel (RGB32) for ePub items,
    // else 3 bytes per pixel (RGB888) with width * 3 a multiple of 4. Freed with freeArtwork
    // (null accepted).
    virtual bool artwork(unsigned char** pixels, int* width, int* height) = 0;
    virtual void freeArtwork(unsigned char* pixels) = 0;

    // Writes changed tags and artwork into the file: non-zero when something changed
    // (the device's commit steps should follow).
    virtual int commit() = 0;
    virtual void finishCommit() = 0;
    // Same as commit(), under the name the title editor uses.
    int commitTags() { return commit(); }

protected:
    ~ITrackMetadata() = default;
};

#endif
