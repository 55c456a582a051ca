// Tags of a media file read through the library's tag handles, as the cache source and
// the tag editor read local files. The first byte picks the file type.
#include "FuzzSupport.h"

#include <transfer/TagInfo.h>

#include <cstring>

namespace {

// The first byte is taken modulo the 12 entries, so each byte value names a type: 14 gives index
// 2, "mp4".
const char* const kTypes[] = {"mp3", "m4a", "mp4", "m4b", "flac", "ogg", "wav", "aiff", "wma", "ape", "opus", "m4v"};

// A null text is accepted as a missing tag. For others strlen walks to the terminator, so a text
// without one is read beyond its end.
void touch(const char* text)
{
    if (text)
        FuzzSupport::require(std::strlen(text) < (size_t(1) << 30), "a tag text without end");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = FuzzSupport::scratch() + QStringLiteral("/input.")
                         + QLatin1String(kTypes[data[0] % (sizeof kTypes / sizeof *kTypes)]);
    // An input of one byte leaves an empty file, which the reader has to cope with too.
    FuzzSupport::writeFile(path, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const QByteArray name = QFile::encodeName(path);
    const int handle = loadID3Info(name.constData());
    // Zero or a negative handle means nothing was opened, so there is nothing to free.
    if (handle <= 0)
        return 0;
    for (auto* getter : {gettitle, getalbum, getartist, getgenre, getalbumartist, getgrouping, getcomposer, getcomments,
                         getsortName, getsortArtist, getsortAlbum, getsortAlbumArtist, getsortComposer, getlyrics,
                         getFileKind, getVideoFormat, getchannel, getID3Version, getencodedwith})
        touch(getter(handle));
    for (auto* getter :
         {getyear, gettrack_nr, gettracks, getcdnr, getcds, getbpm, getcompilation, getDuration, getaduio_or_video,
          getAudioBitRate, getSampleRate, getVideoBitRate, getFrameWith, getFrameHight})
        getter(handle);
    FuzzSupport::require(getfilesize(handle) >= 0, "a negative file size");
    const unsigned char* pixels = getartworkbuf(handle);
    const int width = getartworkwidth(handle);
    const int height = getartworkheight(handle);
    if (pixels) {
        FuzzSupport::require(width > 0 && height > 0 && width <= 4096 && height <= 4096, "artwork out of bounds");
        // Being volatile, the sum keeps the compiler from dropping the pixel reads.
        volatile unsigned sum = 0;
        // Three bytes belong to each pixel, and each 97th byte is read: a 10 by 10 picture has 300
        // bytes, read at 0, 97, 194 and 291. With both sides at most 4096 the product fits an int.
        for (int i = 0; i < width * height * 3; i += 97)
            sum = sum + pixels[i];
    }
    freeID3Info(handle);
    return 0;
}
