#include "TagFile.h"

#include "MediaProbe.h"
#include "Mp4AudioFacts.h"
#include "SafePath.h"
#include "UniqueFd.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegproperties.h>
#include <taglib/oggfile.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TagFile {

namespace {

// Thrown out of TagLib when a save would make the file larger than allowed; TagLib's own
// loops (offset tables rewritten entry by entry) would otherwise keep writing.
struct SizeLimitReached
{};

// A TagLib stream over a descriptor the library opened and checked. It names the file for
// TagLib's choice of format and, when writable, refuses to grow it past a bound.
class TagStream : public TagLib::FileStream
{
public:
    TagStream(int fd, const QByteArray& name, bool readOnly, qint64 bound = -1)
        : TagLib::FileStream(fd, readOnly)
        , m_name(name)
        , m_bound(bound)
    {
    }
    TagLib::FileName name() const override { return m_name.constData(); }
    void writeBlock(const TagLib::ByteVector& data) override
    {
        if (m_bound >= 0 && qint64(tell()) + qint64(data.size()) > m_bound)
            throw SizeLimitReached();
        TagLib::FileStream::writeBlock(data);
    }
    void insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace) override
    {
        if (m_bound >= 0 && qint64(length()) + qint64(data.size()) - qint64(replace) > m_bound)
            throw SizeLimitReached();
        TagLib::FileStream::insert(data, start, replace);
    }

private:
    QByteArray m_name;
    qint64 m_bound;
};

} // namespace

static QString qs(const TagLib::String& s) { return QString::fromStdWString(s.toWString()); }

static TagLib::String ts(const QString& s) { return TagLib::String(s.toUtf8().constData(), TagLib::String::UTF8); }

static QString first(const TagLib::PropertyMap& map, const char* key)
{
    const auto it = map.find(key);
    return it == map.end() || it->second.isEmpty() ? QString() : qs(it->second.front());
}

static void splitPair(const QString& text, int* a, int* b)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    *a = parts.value(0).trimmed().toInt();
    *b = parts.size() > 1 ? parts.value(1).trimmed().toInt() : 0;
}

static QByteArray bytes(const TagLib::ByteVector& v) { return QByteArray(v.data(), int(v.size())); }

static const char* mimeOf(const QByteArray& picture)
{
    return picture.startsWith("\x89PNG") ? "image/png" : "image/jpeg";
}

// The text tags that are read and written under one property name each.
struct TextTag
{
    const char* key;
    QString TagData::*field;
};

static const TextTag kTextTags[] = {
        {"TITLE", &TagData::title},
        {"ARTIST", &TagData::artist},
        {"ALBUM", &TagData::album},
        {"GENRE", &TagData::genre},
        {"ALBUMARTIST", &TagData::albumArtist},
        {"COMPOSER", &TagData::composer},
        {"COMMENT", &TagData::comments},
        {"TITLESORT", &TagData::sortName},
        {"ARTISTSORT", &TagData::sortArtist},
        {"ALBUMSORT", &TagData::sortAlbum},
        {"ALBUMARTISTSORT", &TagData::sortAlbumArtist},
        {"COMPOSERSORT", &TagData::sortComposer},
        {"LYRICS", &TagData::lyrics},
};

// The type a file's name gives.
enum class NamedType {
    Mp4,
    Mpeg,
    Flac,
    Ogg,
    Wav,
    Aiff,
    Other
};

static NamedType namedType(const QString& name)
{
    static const QHash<QString, NamedType> types = {
            {QStringLiteral("m4a"), NamedType::Mp4},   {QStringLiteral("m4b"), NamedType::Mp4},
            {QStringLiteral("m4p"), NamedType::Mp4},   {QStringLiteral("m4r"), NamedType::Mp4},
            {QStringLiteral("m4v"), NamedType::Mp4},   {QStringLiteral("mp4"), NamedType::Mp4},
            {QStringLiteral("3g2"), NamedType::Mp4},   {QStringLiteral("mp3"), NamedType::Mpeg},
            {QStringLiteral("mp2"), NamedType::Mpeg},  {QStringLiteral("aac"), NamedType::Mpeg},
            {QStringLiteral("flac"), NamedType::Flac}, {QStringLiteral("ogg"), NamedType::Ogg},
            {QStringLiteral("oga"), NamedType::Ogg},   {QStringLiteral("opus"), NamedType::Ogg},
            {QStringLiteral("spx"), NamedType::Ogg},   {QStringLiteral("wav"), NamedType::Wav},
            {QStringLiteral("aif"), NamedType::Aiff},  {QStringLiteral("aiff"), NamedType::Aiff},
            {QStringLiteral("aifc"), NamedType::Aiff}};
    return types.value(QFileInfo(name).suffix().toLower(), NamedType::Other);
}

static bool readRef(TagLib::FileRef& ref, TagData* out);

// MPEG audio by its name: the format whose stream facts TagLib's audio properties give as
// FFmpeg does. For an MP4 file they differ (its channel count from the sample description
// instead of the decoder's configuration, its length with the encoder's delay), so an
// MP4 file's facts come from Mp4AudioFacts or FFmpeg.
static bool isMpegAudioName(const QString& name)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    return ext == QLatin1String("mp3") || ext == QLatin1String("mp2");
}

// The facts of an MPEG audio file from TagLib's audio properties, when the file is what its
// name says: its first frame lies right at its start or right after its ID3v2 tag. A file
// with anything else there (junk, or another format that only holds something like an
// MPEG frame) is left to FFmpeg's probe.
static bool mpegFacts(TagLib::File* file, StreamFacts* facts)
{
    auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file);
    const TagLib::MPEG::Properties* p = mpeg ? mpeg->audioProperties() : nullptr;
    if (!p || p->lengthInMilliseconds() <= 0 || p->sampleRate() <= 0 || p->channels() <= 0 || p->bitrate() <= 0
        || p->layer() < 1 || p->layer() > 3)
        return false;
    const long tagEnd = mpeg->hasID3v2Tag() ? long(mpeg->ID3v2Tag()->header()->completeTagSize()) : 0;
    if (mpeg->firstFrameOffset() != tagEnd)
        return false;
    StreamFacts f;
    f.ok = true;
    f.hasAudio = true;
    f.container = QStringLiteral("mp3");
    f.audioCodec = QStringLiteral("mp%1").arg(p->layer());
    f.durationMs = p->lengthInMilliseconds();
    f.audioBitRate = p->bitrate();
    f.sampleRate = p->sampleRate();
    f.channels = p->channels();
    *facts = f;
    return true;
}

bool read(int fd, const QString& typeName, TagData* out) { return read(fd, typeName, out, nullptr); }

bool read(int fd, const QString& typeName, TagData* out, StreamFacts* facts)
{
    if (facts)
        *facts = StreamFacts();
    if (fd < 0)
        return false;
    bool tagged = false;
    bool factsRead = false;
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0 && ::lseek(copy, 0, SEEK_SET) == 0) {
        const bool withProperties = facts && isMpegAudioName(typeName);
        try {
            TagStream stream(copy, QFile::encodeName(QFileInfo(typeName).fileName()), true);
            TagLib::FileRef ref(&stream, withProperties, TagLib::AudioProperties::Average);
            tagged = readRef(ref, out);
            factsRead = tagged && withProperties && mpegFacts(ref.file(), facts);
        } catch (const std::exception&) {
            tagged = false; // out of memory on a crafted size
            factsRead = false;
        }
    } else if (copy >= 0) {
        ::close(copy);
    }
    if (facts && !factsRead && namedType(typeName) == NamedType::Mp4)
        factsRead = Mp4AudioFacts::read(fd, facts);
    if (facts && !factsRead)
        *facts = MediaProbe::probe(fd, typeName);
    return tagged;
}

bool read(const QString& path, TagData* out)
{
    const UniqueFd fd(SafePath::openLocalFile(path, O_RDONLY));
    return fd.isValid() && read(fd.get(), path, out);
}

static bool readRef(TagLib::FileRef& ref, TagData* out)
{
    if (ref.isNull() || !ref.file()->isValid())
        return false;
    TagData t;
    const TagLib::PropertyMap map = ref.file()->properties();
    for (const TextTag& tag : kTextTags)
        t.*tag.field = first(map, tag.key);
    t.grouping = first(map, "GROUPING");
    if (t.grouping.isEmpty())
        t.grouping = first(map, "CONTENTGROUP");
    t.encodedWith = first(map, "ENCODEDBY");
    if (t.encodedWith.isEmpty())
        t.encodedWith = first(map, "ENCODING");
    t.year = first(map, "DATE").left(4).toInt();
    splitPair(first(map, "TRACKNUMBER"), &t.trackNumber, &t.trackCount);
    splitPair(first(map, "DISCNUMBER"), &t.discNumber, &t.discCount);
    t.bpm = first(map, "BPM").toInt();
    t.compilation = first(map, "COMPILATION").toInt() != 0;

    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref.file())) {
        if (mpeg->hasID3v2Tag()) {
            TagLib::ID3v2::Tag* tag = mpeg->ID3v2Tag();
            t.id3Version = QStringLiteral("ID3v2.%1").arg(tag->header()->majorVersion());
            const TagLib::ID3v2::FrameList frames = tag->frameList("APIC");
            if (!frames.isEmpty()) {
                if (auto* pic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frames.front()))
                    t.artwork = bytes(pic->picture());
            }
        } else if (mpeg->hasID3v1Tag()) {
            t.id3Version = QStringLiteral("ID3v1");
        }
    } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(ref.file())) {
        if (mp4->hasMP4Tag() && mp4->tag()->contains("covr")) {
            const TagLib::MP4::CoverArtList covers = mp4->tag()->item("covr").toCoverArtList();
            if (!covers.isEmpty())
                t.artwork = bytes(covers.front().data());
        }
    } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(ref.file())) {
        const TagLib::List<TagLib::FLAC::Picture*> pictures = flac->pictureList();
        if (!pictures.isEmpty())
            t.artwork = bytes(pictures.front()->data());
    }
    *out = t;
    return true;
}

static void put(TagLib::PropertyMap& map, const char* key, const QString& value)
{
    if (value.isEmpty())
        map.erase(key);
    else
        map.replace(key, TagLib::StringList(ts(value)));
}

static QString pair(int a, int b)
{
    if (a <= 0)
        return QString();
    return b > 0 ? QStringLiteral("%1/%2").arg(a).arg(b) : QString::number(a);
}

// Applies the tags to the opened file and saves it.
static bool applyAndSave(TagLib::FileRef& ref, const TagData& t, ArtworkChange artwork)
{
    if (ref.isNull() || !ref.file()->isValid() || ref.file()->readOnly())
        return false;
    TagLib::PropertyMap map = ref.file()->properties();
    for (const TextTag& tag : kTextTags)
        put(map, tag.key, t.*tag.field);
    map.erase("CONTENTGROUP");
    put(map, "GROUPING", t.grouping);
    put(map, "DATE", t.year > 0 ? QString::number(t.year) : QString());
    put(map, "TRACKNUMBER", pair(t.trackNumber, t.trackCount));
    put(map, "DISCNUMBER", pair(t.discNumber, t.discCount));
    put(map, "BPM", t.bpm > 0 ? QString::number(t.bpm) : QString());
    put(map, "COMPILATION", t.compilation ? QStringLiteral("1") : QString());
    ref.file()->setProperties(map);

    if (artwork != KeepArtwork) {
        const bool replace = artwork == ReplaceArtwork && !t.artwork.isEmpty();
        const TagLib::ByteVector data(t.artwork.constData(), unsigned(t.artwork.size()));
        if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref.file())) {
            TagLib::ID3v2::Tag* tag = mpeg->ID3v2Tag(true);
            tag->removeFrames("APIC");
            if (replace) {
                auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
                frame->setMimeType(mimeOf(t.artwork));
                frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
                frame->setPicture(data);
                tag->addFrame(frame);
            }
        } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(ref.file())) {
            if (replace) {
                TagLib::MP4::CoverArtList covers;
                covers.append(TagLib::MP4::CoverArt(t.artwork.startsWith("\x89PNG") ? TagLib::MP4::CoverArt::PNG
                                                                                    : TagLib::MP4::CoverArt::JPEG,
                                                    data));
                mp4->tag()->setItem("covr", covers);
            } else {
                mp4->tag()->removeItem("covr");
            }
        } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(ref.file())) {
            flac->removePictures();
            if (replace) {
                auto* picture = new TagLib::FLAC::Picture;
                picture->setData(data);
                picture->setMimeType(mimeOf(t.artwork));
                picture->setType(TagLib::FLAC::Picture::FrontCover);
                flac->addPicture(picture);
            }
        }
    }
    return ref.file()->save();
}

// TagLib falls back to guessing a file's type from its content when the type its name
// says does not open. Reading a guess is harmless; writing one is not: tags of another
// format (an ID3 tag in front of a damaged MP4) would make the file something else. A
// file whose name gives a known type is written only as that type.
static bool isOfItsOwnType(TagLib::File* file, const QString& name)
{
    switch (namedType(name)) {
    case NamedType::Mp4: return dynamic_cast<TagLib::MP4::File*>(file);
    case NamedType::Mpeg: return dynamic_cast<TagLib::MPEG::File*>(file);
    case NamedType::Flac: return dynamic_cast<TagLib::FLAC::File*>(file);
    case NamedType::Ogg: return dynamic_cast<TagLib::Ogg::File*>(file);
    case NamedType::Wav: return dynamic_cast<TagLib::RIFF::WAV::File*>(file);
    case NamedType::Aiff: return dynamic_cast<TagLib::RIFF::AIFF::File*>(file);
    case NamedType::Other: break;
    }
    return true; // other types: TagLib's own choice
}

// Whether the files open at a and b hold the same bytes.
static bool sameContents(int a, int b)
{
    struct stat sa
    {
    }, sb{};
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    QByteArray left(256 * 1024, Qt::Uninitialized);
    QByteArray right(256 * 1024, Qt::Uninitialized);
    for (off_t at = 0; at < sa.st_size;) {
        const ssize_t n = ::pread(a, left.data(), size_t(left.size()), at);
        if (n <= 0)
            return false;
        for (ssize_t got = 0; got < n;) {
            const ssize_t m = ::pread(b, right.data() + got, size_t(n - got), at + got);
            if (m <= 0)
                return false;
            got += m;
        }
        if (std::memcmp(left.constData(), right.constData(), size_t(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

qint64 sizeBound(qint64 originalSize, const TagData& t, ArtworkChange artwork)
{
    // Texts may be stored twice (ID3v2 and ID3v1, or as UTF-16), each with its frame; the
    // rest is room for headers and the padding TagLib adds.
    qint64 texts = 0;
    for (const TextTag& tag : kTextTags)
        texts += (t.*tag.field).size();
    texts += t.grouping.size() + 64;
    const qint64 picture = artwork == ReplaceArtwork ? t.artwork.size() : 0;
    return originalSize + 4 * texts + picture + 64 * 1024;
}

WriteResult writeInFolder(int folderFd, const QString& name, const TagData& tags, ArtworkChange artwork,
                          bool singleLinkOnly)
{
    const QByteArray leaf = QFile::encodeName(name);
    if (folderFd < 0 || leaf.isEmpty() || leaf.contains('/'))
        return Failed;
    const UniqueFd source(::openat(folderFd, leaf.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st
    {};
    if (!source.isValid() || ::fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return Failed;
    if (singleLinkOnly && st.st_nlink != 1)
        return Failed;
    {
        // Files TagLib cannot tag (books, pictures) are left alone without being copied.
        TagData probe;
        if (!read(source.get(), name, &probe))
            return NotTaggable;
    }

    QByteArray tempName;
    const UniqueFd temp(SafePath::createTemporaryBeside(folderFd, leaf, st.st_mode & 0777, &tempName));
    if (!temp.isValid())
        return Failed;
    const auto discard = [&] {
        ::unlinkat(folderFd, tempName.constData(), 0);
        return Failed;
    };
    if (!SafePath::copyContents(source.get(), temp.get()))
        return discard();

    const qint64 bound = sizeBound(qint64(st.st_size), tags, artwork);
    bool saved = false;
    try {
        const int copy = ::fcntl(temp.get(), F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            return discard();
        TagStream stream(copy, leaf, false, bound);
        TagLib::FileRef ref(&stream, false);
        saved = !ref.isNull() && isOfItsOwnType(ref.file(), name) && applyAndSave(ref, tags, artwork);
    } catch (const SizeLimitReached&) {
        saved = false;
    } catch (const std::exception&) {
        saved = false;
    }
    struct stat after
    {};
    if (!saved || ::fstat(temp.get(), &after) != 0 || qint64(after.st_size) > bound || ::fsync(temp.get()) != 0)
        return discard();
    // TagLib saves some files it cannot really rewrite (compressed ID3v2 frames) without
    // changing a byte: a write that changes nothing did not take the tags.
    if (sameContents(source.get(), temp.get()))
        return discard();
    if (::renameat(folderFd, tempName.constData(), folderFd, leaf.constData()) != 0)
        return discard();
    return Written;
}

WriteResult write(const QString& path, const TagData& tags, ArtworkChange artwork)
{
    const QFileInfo info(path);
    const UniqueFd folder(::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folder.isValid() ? writeInFolder(folder.get(), info.fileName(), tags, artwork, false) : Failed;
}

} // namespace TagFile
