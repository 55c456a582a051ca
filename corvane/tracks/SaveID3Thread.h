#pragma once

#include <QString>
#include <QThread>

class IIPod;
class ITrackMetadata;

// What the track information editor writes, taken from its widgets on the GUI thread
// before the write starts.
struct ID3WriteValues
{
    QString name;
    QString artist;
    QString albumArtist;
    QString album;
    QString grouping;
    QString composer;
    QString comments;
    // The genre as stored in tags: a listed genre by its untranslated name.
    QString genre;
    int year = 0;
    int trackNumber = 0;
    int trackCount = 0;
    int discNumber = 0;
    int discCount = 0;
    int bpm = 0;
    bool compilation = false;
    // The Sorting tab was current: its mirrored fields are written once more.
    bool sortingTab = false;
    QString sortingName;
    QString sortingArtist;
    QString sortingAlbum;
    QString sortingAlbumArtist;
    QString sortingComposer;
    QString sortName;
    QString sortArtist;
    QString sortAlbum;
    QString sortAlbumArtist;
    QString sortComposer;
    QString lyrics;
    // Pending artwork change of a device track: a picture file to embed, or removal.
    QString artworkFile;
    bool artworkDeleted = false;
};

// Writes one track's tags off the GUI thread: a device track through its metadata object,
// then the device's commit when the track reports a change (a save is whole or not at
// all: a picture the library refuses is found before any value is set); a file of the cache folder
// through its tag handle, written into the file and read back. The thread owns copies of
// everything it writes, so the editor may go while it runs without being reached.
class SaveID3Thread : public QThread
{
    Q_OBJECT
public:
    // Device track: metadata and its device. Cache file: the file's path and open tag handle.
    SaveID3Thread(ITrackMetadata* metadata, IIPod* device, const QString& filePath, int tagHandle,
                  const ID3WriteValues& values, QObject* parent = nullptr);

    // After the thread ended: whether every value reached the track.
    bool succeeded() const { return m_bSucceeded; }
    // Whether the device library refused the picture of artworkFile; nothing was written then.
    bool artworkRefused() const { return m_bArtworkRefused; }
    // For a cache file: the handle to keep using (the one the write was read back with).
    int tagHandle() const { return m_nTagHandle; }
    // Whether the device's commit steps ran (the track reported a change).
    bool deviceCommitted() const { return m_bDeviceCommitted; }

protected:
    void run() override;

private:
    bool writeDeviceTrack();
    bool writeCacheFile();

    ITrackMetadata* m_pMetadata = nullptr;
    IIPod* m_pDevice = nullptr;
    QString m_filePath;
    int m_nTagHandle = 0;
    ID3WriteValues m_values;
    bool m_bSucceeded = false;
    bool m_bDeviceCommitted = false;
    bool m_bArtworkRefused = false;
};
