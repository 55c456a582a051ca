/*
 * Writes one set of tag values to a track on a worker thread, then reads the file back and
 * compares. run() takes the device route when there is a metadata object and the cache file route
 * when there is only a path. Both routes walk the same row tables through writeRows(), each with
 * its own setters, and end in readBackMatches(). The outcome is left in members, which the
 * accessors are meant to read once the thread has ended.
 */
#include "tracks/SaveID3Thread.h"

#include "device/log/Logging.h"

#include <transfer/IIPod.h>
#include <transfer/ITrackMetadata.h>
#include <transfer/TagInfo.h>

#include <QByteArray>

namespace {

// The rows of the write table, in their order, as (text or number) setters of either kind.
struct TextRow
{
    // Both setters of a row count as successful when they return 0; read is used on file handles
    // alone, on either route.
    int (ITrackMetadata::*device)(const char*);
    int (*file)(int, const char*);
    const char* (*read)(int);
    QString ID3WriteValues::*value;
};

// The compilation flag has no row of this kind; writeRows() passes it to a callback of its own.
struct NumberRow
{
    int (ITrackMetadata::*device)(int);
    int (*file)(int, int);
    int (*read)(int);
    int ID3WriteValues::*value;
};

// Each row ties one value to its device setter, file setter and file getter, so a tag added here
// is written on both routes and compared afterwards without further code.
const TextRow kLeadingTexts[] = {
        {&ITrackMetadata::setTitle, settitle, gettitle, &ID3WriteValues::name},
        {&ITrackMetadata::setArtist, setartist, getartist, &ID3WriteValues::artist},
        {&ITrackMetadata::setAlbumArtist, setalbumartist, getalbumartist, &ID3WriteValues::albumArtist},
        {&ITrackMetadata::setAlbum, setalbum, getalbum, &ID3WriteValues::album},
        {&ITrackMetadata::setGrouping, setgrouping, getgrouping, &ID3WriteValues::grouping},
        {&ITrackMetadata::setComposer, setcomposer, getcomposer, &ID3WriteValues::composer},
        {&ITrackMetadata::setComments, setcomments, getcomments, &ID3WriteValues::comments},
        {&ITrackMetadata::setGenre, setgenre, getgenre, &ID3WriteValues::genre},
};

// A 0 is not skipped: it goes to the setter like any other number and must read back as 0.
const NumberRow kNumbers[] = {
        {&ITrackMetadata::setYear, setyear, getyear, &ID3WriteValues::year},
        {&ITrackMetadata::setTrackNumber, settrack_nr, gettrack_nr, &ID3WriteValues::trackNumber},
        {&ITrackMetadata::setTrackCount, settracks, gettracks, &ID3WriteValues::trackCount},
        {&ITrackMetadata::setDiscNumber, setcdnr, getcdnr, &ID3WriteValues::discNumber},
        {&ITrackMetadata::setDiscCount, setcds, getcds, &ID3WriteValues::discCount},
        {&ITrackMetadata::setBpm, setbpm, getbpm, &ID3WriteValues::bpm},
};

// Written again from the Sorting tab when it is current; the same values as rows 1, 2, 4,
// 3 and 6, since the editor mirrors them.
const TextRow kSortingMirrors[] = {
        {&ITrackMetadata::setTitle, settitle, gettitle, &ID3WriteValues::sortingName},
        {&ITrackMetadata::setArtist, setartist, getartist, &ID3WriteValues::sortingArtist},
        {&ITrackMetadata::setAlbum, setalbum, getalbum, &ID3WriteValues::sortingAlbum},
        {&ITrackMetadata::setAlbumArtist, setalbumartist, getalbumartist, &ID3WriteValues::sortingAlbumArtist},
        {&ITrackMetadata::setComposer, setcomposer, getcomposer, &ID3WriteValues::sortingComposer},
};

// Written whether or not the Sorting tab was current, unlike the mirrors above.
const TextRow kTrailingTexts[] = {
        {&ITrackMetadata::setSortName, setsortName, getsortName, &ID3WriteValues::sortName},
        {&ITrackMetadata::setSortArtist, setsortArtist, getsortArtist, &ID3WriteValues::sortArtist},
        {&ITrackMetadata::setSortAlbum, setsortAlbum, getsortAlbum, &ID3WriteValues::sortAlbum},
        {&ITrackMetadata::setSortAlbumArtist, setsortAlbumArtist, getsortAlbumArtist, &ID3WriteValues::sortAlbumArtist},
        {&ITrackMetadata::setSortComposer, setsortComposer, getsortComposer, &ID3WriteValues::sortComposer},
        {&ITrackMetadata::setLyrics, setlyrics, getlyrics, &ID3WriteValues::lyrics},
};

// Calls write for every row of the table in order; false when any write failed.
template <typename WriteText, typename WriteNumber, typename WriteFlag>
bool writeRows(const ID3WriteValues& values, WriteText writeText, WriteNumber writeNumber, WriteFlag writeFlag)
{
    // The call stands to the left of && throughout, so a failed row does not keep the later ones
    // from being written, while ok stays false once it is false.
    bool ok = true;
    for (const TextRow& row : kLeadingTexts)
        ok = writeText(row, values.*row.value) && ok;
    for (const NumberRow& row : kNumbers)
        ok = writeNumber(row, values.*row.value) && ok;
    ok = writeFlag(values.compilation) && ok;
    // These rows set the same tags as the leading ones and come later, so their values win.
    // readBackMatches() compares with the leading values: name "A" with sortingName "B" would
    // leave "B" in the file and fail the save.
    if (values.sortingTab) {
        for (const TextRow& row : kSortingMirrors)
            ok = writeText(row, values.*row.value) && ok;
    }
    for (const TextRow& row : kTrailingTexts)
        ok = writeText(row, values.*row.value) && ok;
    return ok;
}

// A null from the library becomes a null QString, which Qt treats as equal to an empty one, so an
// absent tag matches a value left empty.
QString fileText(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Whether the file read through the handle holds the values written.
bool readBackMatches(int handle, const ID3WriteValues& values)
{
    // The mirrors need no comparison of their own, as they share their tags with the leading rows.
    // The compilation flag is not compared either; its setter's result alone counts.
    bool same = true;
    const auto compare = [&](const TextRow& row) {
        if (fileText(row.read(handle)) != values.*row.value)
            same = false;
    };
    for (const TextRow& row : kLeadingTexts)
        compare(row);
    for (const TextRow& row : kTrailingTexts)
        compare(row);
    for (const NumberRow& row : kNumbers) {
        if (row.read(handle) != values.*row.value)
            same = false;
    }
    return same;
}

} // namespace

// The values are copied, but the metadata object and the device are kept as plain pointers and
// have to outlive the run.
SaveID3Thread::SaveID3Thread(ITrackMetadata* metadata, IIPod* device, const QString& filePath, int tagHandle,
                             const ID3WriteValues& values, QObject* parent)
    : QThread(parent)
    , m_pMetadata(metadata)
    , m_pDevice(device)
    , m_filePath(filePath)
    , m_nTagHandle(tagHandle)
    , m_values(values)
{
}

// With metadata but no device, or with neither metadata nor a path, nothing is written and
// succeeded() stays false.
void SaveID3Thread::run()
{
    if (m_pMetadata)
        m_bSucceeded = m_pDevice && writeDeviceTrack();
    else if (!m_filePath.isEmpty())
        m_bSucceeded = writeCacheFile();
}

bool SaveID3Thread::writeDeviceTrack()
{
    ITrackMetadata* track = m_pMetadata;
    // The picture goes first: the library checks it as it takes it (a picture file within
    // its size limit), and a refused one must not leave the texts written without it.
    if (!m_values.artworkFile.isEmpty() && track->setArtworkFile(m_values.artworkFile.toUtf8().constData()) != 0) {
        // Lets the caller tell a refused picture from the other failures, which also leave
        // succeeded() false.
        m_bArtworkRefused = true;
        qCWarning(lcCorvaneTracks, "tag save of a device track refused: the library does not take its picture");
        return false;
    }
    const bool written = writeRows(
            m_values,
            [track](const TextRow& row, const QString& text) {
                // constData() points into a temporary QByteArray that lives to the end of this
                // statement, so the pointer is good for the setter call and no longer.
                return (track->*row.device)(text.toUtf8().constData()) == 0;
            },
            [track](const NumberRow& row, int value) { return (track->*row.device)(value) == 0; },
            [track](bool flag) { return track->setCompilation(flag ? 1 : 0) == 0; });
    // Stays true when there is no removal to do. A new picture takes precedence: with both a file
    // and the deleted flag set, deleteArtwork() is not called.
    bool artwork = true;
    if (m_values.artworkFile.isEmpty() && m_values.artworkDeleted)
        artwork = track->deleteArtwork() == 0;
    // A result other than 0 is taken as a change to the track, and only then do the device's
    // commit steps run; finishCommit() is called either way.
    const int changed = track->commit();
    track->finishCommit();
    bool committed = true;
    if (changed != 0) {
        // The iTunes database, the device database, then the file catalogue.
        const bool step2 = m_pDevice->commitStep2() == 0;
        // The call order is 2, 1, 3, not that of the names. Each result is stored before they are
        // joined, so a failed step does not hold back the next.
        const bool step1 = m_pDevice->commitStep1() == 0;
        const bool step3 = m_pDevice->commitStep3() == 0;
        committed = step2 && step1 && step3;
        // Says that the steps ran, not that they succeeded.
        m_bDeviceCommitted = true;
    }
    // What the device reports is not taken on trust: the file itself must hold the new tags.
    bool inFile = false;
    wchar_t buffer[1024] = {};
    if (track->devicePath(buffer, 1023)) {
        const QByteArray path = QString::fromWCharArray(buffer).toUtf8();
        // Handle 0 means that the file could not be opened; inFile then stays false and the save
        // counts as failed even if every setter succeeded.
        if (const int handle = loadID3Info(path.constData())) {
            inFile = readBackMatches(handle, m_values);
            freeID3Info(handle);
        }
    }
    if (!written || !artwork || !committed || !inFile)
        qCWarning(lcCorvaneTracks, "tag save of a device track failed (values %d, artwork %d, commit %d, file %d)",
                  written, artwork, committed, inFile);
    return written && artwork && committed && inFile;
}

bool SaveID3Thread::writeCacheFile()
{
    const int handle = m_nTagHandle;
    if (handle == 0)
        return false;
    const bool written = writeRows(
            m_values,
            [handle](const TextRow& row, const QString& text) {
                return row.file(handle, text.toUtf8().constData()) == 0;
            },
            [handle](const NumberRow& row, int value) { return row.file(handle, value) == 0; },
            [handle](bool flag) { return setcompilation(handle, flag) == 0; });
    // Opening the file again writes the handle's changes into it; what the new handle reads
    // is what the file now holds.
    const QByteArray path = m_filePath.toUtf8();
    // The old handle is still open here, and a failure returns before it is freed, so tagHandle()
    // goes on giving the caller a usable value.
    const int reread = loadID3Info(path.constData());
    if (reread == 0)
        return false;
    // From here the handle given to the constructor is dead; the caller has to go on with
    // tagHandle().
    freeID3Info(handle);
    m_nTagHandle = reread;
    // A failed setter skips the read-back, and the warning below then covers that case too.
    const bool same = written && readBackMatches(reread, m_values);
    if (!same)
        qCWarning(lcCorvaneTracks, "the tags read back from a cache file differ from those written");
    return same;
}
