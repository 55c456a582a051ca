// Tag writes as the library makes them, for device tracks and cache files alike: a file
// either ends up tagged within the size bound, or exactly as it was, and no temporary
// file is left behind. The first byte picks the type (its two high bits: replace or remove
// the artwork), the next line is the new title.
#include "FuzzSupport.h"

#include "TagFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char* const kTypes[] = {"mp3", "m4a", "mp4", "m4b", "flac", "ogg", "wav", "aiff", "m4r", "mpc"};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype eol = qMin<qsizetype>(all.indexOf('\n') < 0 ? 0 : all.indexOf('\n'), 256);
    const QString title = QString::fromUtf8(all.left(eol));
    const QByteArray original = all.mid(eol + 1);
    const QString folder = FuzzSupport::scratch() + QStringLiteral("/write");
    QDir(folder).removeRecursively();
    const QString path = folder + QStringLiteral("/input.")
                         + QLatin1String(kTypes[(data[0] & 0x3f) % (sizeof kTypes / sizeof *kTypes)]);
    FuzzSupport::writeFile(path, original);

    TagData tags;
    TagFile::read(path, &tags);
    tags.title = title;
    tags.artist = title.left(8);
    tags.year = int(data[0]) * 9;
    tags.trackNumber = int(size % 40);
    TagFile::ArtworkChange change = TagFile::KeepArtwork;
    if (data[0] & 0x80) {
        change = TagFile::ReplaceArtwork;
        tags.artwork = original.left(512);
    } else if (data[0] & 0x40) {
        change = TagFile::RemoveArtwork;
    }
    const TagFile::WriteResult result = TagFile::write(path, tags, change);
    const QByteArray after = FuzzSupport::readFile(path);
    if (result == TagFile::Written)
        FuzzSupport::require(after.size() <= TagFile::sizeBound(original.size(), tags, change),
                             "a tagged file grew past its bound");
    else
        FuzzSupport::require(after == original, "a failed tag write changed the file");
    FuzzSupport::require(QDir(folder).entryList(QDir::Files | QDir::Hidden).size() == 1,
                         "a tag write left a file behind");
    if (result == TagFile::Written) {
        TagData again;
        FuzzSupport::require(TagFile::read(path, &again), "a file tagged by the library cannot be read");
    }
    return 0;
}
