// The global functions of the device library.
#include <transfer/IPodBase.h>

#include "ITunesSim.h"
#include "Library.h"
#include "MediaProbe.h"
#include "Pictures.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "SimMedium.h"
#include "TagFile.h"
#include "TextUtil.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {
// Guards only the s_medium pointer and is held for short steps, not while the medium works. It is
// separate from the registry mutex below, so looking up a device does not wait for library start
// or stop.
std::mutex s_libraryMutex;
SimMedium* s_medium = nullptr;
} // namespace

namespace Library {

// Guards s_devices. ownerOf() holds it while it calls ownsObject() on the devices, so a device
// cannot leave the registry in the middle of that walk. std::mutex is not recursive, so
// ownsObject() must not call back into these functions.
static std::mutex s_registryMutex;
static QSet<const void*> s_devices;

void registerDevice(SimDevice* device)
{
    std::lock_guard<std::mutex> lock(s_registryMutex);
    // The key is the address of the IIPod base, the pointer type the application holds. It may
    // differ from the SimDevice address, so the cast has to come before the conversion to void*,
    // and the lookups must undo both steps in reverse order.
    s_devices.insert(static_cast<const IIPod*>(device));
}

void unregisterDevice(SimDevice* device)
{
    std::lock_guard<std::mutex> lock(s_registryMutex);
    s_devices.remove(static_cast<const IIPod*>(device));
}

SimDevice* ownerOf(const void* object)
{
    std::lock_guard<std::mutex> lock(s_registryMutex);
    for (const void* d : std::as_const(s_devices)) {
        auto* device = static_cast<SimDevice*>(static_cast<IIPod*>(const_cast<void*>(d)));
        if (device->ownsObject(object))
            return device;
    }
    return nullptr;
}

SimDevice* findDevice(const void* device)
{
    std::lock_guard<std::mutex> lock(s_registryMutex);
    if (!device || !s_devices.contains(device))
        return nullptr;
    return static_cast<SimDevice*>(static_cast<IIPod*>(const_cast<void*>(device)));
}

} // namespace Library

int _Initialize_IPodBase(const IPodBaseCallbacks_st* callbacks)
{
    std::lock_guard<std::mutex> lock(s_libraryMutex);
    // A second call reports success but keeps the existing medium; the callbacks given then are
    // not taken over.
    if (s_medium)
        return 1;
    // Without callbacks the medium gets a value-initialized struct.
    IPodBaseCallbacks_st copy{};
    if (callbacks)
        copy = *callbacks;
    s_medium = new SimMedium(copy);
    return 1;
}

IIPodMedium* _GetIPodMedium()
{
    std::lock_guard<std::mutex> lock(s_libraryMutex);
    return s_medium;
}

void _Uninitialize_IPodBase()
{
    // The mutex is taken twice and released in between because a listener that calls
    // _GetIPodMedium() needs it too; holding it across shutdown() would deadlock when shutdown
    // waits for that listener. The global is cleared before the delete, so later callers get null
    // rather than a dead medium.
    SimMedium* medium = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_libraryMutex);
        medium = s_medium;
    }
    if (!medium)
        return;
    // Shut down before forgetting the medium: a listener still running may ask for it.
    medium->shutdown();
    {
        std::lock_guard<std::mutex> lock(s_libraryMutex);
        s_medium = nullptr;
    }
    delete medium;
}

bool _isiTunesExist() { return ITunesSim::exists(); }

const char* _itunesVersion() { return ITunesSim::version(); }

const char* _DLLVersion() { return "1.0.0"; }

long long fileSize(const char* utf8Path)
{
    const QFileInfo fi(TextUtil::fromUtf8(utf8Path));
    // -1 keeps a missing file or a folder apart from an empty file, which gives 0.
    return fi.isFile() ? fi.size() : -1;
}

static bool isPicture(const QString& ext)
{
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("tiff"),
                                         QStringLiteral("tif")};
    return pictures.contains(ext);
}

// Whether the file holds a picture Qt can read, decided from its header alone.
static bool isReadablePicture(const QString& path)
{
    QFile file;
    return SafePath::openLocalFile(path, &file) && QImageReader(&file).canRead();
}

// Results as the code uses them: 0 when the file fits the device as it is, 1 when there is no live
// device or the kind of file is unsuitable, 2 when its streams are known but codec, frame size or
// extension does not fit, 19 when there is no such file. The file is tested first, so a missing
// one gives 19 even with a null device.
int isneedconvert(const char* utf8Path, IIPod* ipod)
{
    const QString path = TextUtil::fromUtf8(utf8Path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 19;
    SimDevice* device = Library::findDevice(ipod);
    if (!device || !device->isAlive())
        return 1;
    const DeviceConfig c = device->config();
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("epub") || ext == QLatin1String("pdf"))
        return c.books ? 0 : 1;
    if (isPicture(ext))
        return (c.photoAlbums || c.camera || c.video) && isReadablePicture(path) ? 0 : 1;
    const StreamFacts facts = MediaProbe::probe(path);
    if (!facts.ok || (!facts.hasAudio && !facts.hasVideo))
        return 1;
    if (ext == QLatin1String("m4r"))
        return c.ringtones && facts.audioCodec == QLatin1String("aac") && !facts.hasVideo ? 0 : 1;
    static const QStringList audioCodecs = {QStringLiteral("aac"),       QStringLiteral("mp3"),
                                            QStringLiteral("alac"),      QStringLiteral("pcm_s16le"),
                                            QStringLiteral("pcm_s16be"), QStringLiteral("pcm_s24le"),
                                            QStringLiteral("pcm_s24be")};
    static const QStringList audioExts = {QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("wav"),
                                          QStringLiteral("aiff"), QStringLiteral("aif")};
    static const QStringList videoExts = {QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov")};
    if (facts.hasVideo) {
        if (!c.video)
            return 2;
        const bool codecOk = facts.videoCodec == QLatin1String("h264") || facts.videoCodec == QLatin1String("mpeg4");
        // An invalid maxVideo means no limit. Width and height are compared separately, without
        // regard to rotation: with a limit of 1280x720, a 720x1280 video fails on its height and
        // the result is 2.
        const bool sizeOk =
                !c.maxVideo.isValid() || (facts.width <= c.maxVideo.width() && facts.height <= c.maxVideo.height());
        const bool audioOk = !facts.hasAudio || facts.audioCodec == QLatin1String("aac");
        return codecOk && sizeOk && audioOk && videoExts.contains(ext) ? 0 : 2;
    }
    // Audio alone may also sit in a video container: AAC in an .mp4 gives 0, while a codec outside
    // the list gives 2 whatever the extension.
    return audioCodecs.contains(facts.audioCodec) && (audioExts.contains(ext) || videoExts.contains(ext)) ? 0 : 2;
}

int isValidProfile(const void* profile, IIPod* ipod)
{
    SimDevice* device = Library::findDevice(ipod);
    if (!profile || !device || !device->isAlive())
        return -1;
    ConversionProfile_st p;
    // The profile arrives as an untyped pointer and must have sizeof p readable bytes. Working on
    // a copy lets the extension be terminated without touching the caller's memory, even if the
    // caller filled the whole array.
    std::memcpy(&p, profile, sizeof p);
    p.extension[sizeof p.extension - 1] = '\0';
    const QString ext = QString::fromUtf8(p.extension).toLower();
    const DeviceConfig c = device->config();
    static const QStringList audio = {QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("wav"),
                                      QStringLiteral("aiff"), QStringLiteral("m4b")};
    static const QStringList video = {QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov")};
    if (ext == QLatin1String("m4r"))
        return c.ringtones ? 1 : 0;
    if (audio.contains(ext))
        return 1;
    if (video.contains(ext)) {
        if (!c.video)
            return 0;
        if (c.maxVideo.isValid() && (p.width > c.maxVideo.width() || p.height > c.maxVideo.height()))
            return 0;
        return 1;
    }
    return 0;
}

int getArtworkForVideo(const char* utf8Path, unsigned char** data, int* length, int* width, int* height)
{
    // Outputs are cleared before the first return, so a failing call leaves null and zeros behind.
    // Only data is required; the other three may be null.
    if (data)
        *data = nullptr;
    if (length)
        *length = 0;
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    const QString path = TextUtil::fromUtf8(utf8Path);
    if (!data || !QFileInfo(path).isFile())
        return 0;
    QByteArray bytes;
    QImage image;
    TagData tags;
    // Embedded artwork is handed out in its stored encoding, but only if it is within the size
    // limit and really decodes. The decoded image serves just for the width and height.
    if (TagFile::read(path, &tags) && !tags.artwork.isEmpty() && tags.artwork.size() <= Pictures::kMaxBytes) {
        image = Pictures::decode(tags.artwork, Pictures::wholeBox());
        if (!image.isNull())
            bytes = tags.artwork;
    }
    if (bytes.isEmpty()) {
        image = MediaProbe::posterFrame(path);
        if (image.isNull())
            return 0;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 85);
    }
    // Must come from malloc, since the caller gives the buffer back through freeVideoArtwork(),
    // which calls free(). Passing the null of a failed call there is harmless.
    auto* out = static_cast<unsigned char*>(std::malloc(size_t(bytes.size())));
    if (!out)
        return 0;
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    *data = out;
    if (length)
        *length = int(bytes.size());
    if (width)
        *width = image.width();
    if (height)
        *height = image.height();
    return 1;
}

void freeVideoArtwork(unsigned char* data) { std::free(data); }
