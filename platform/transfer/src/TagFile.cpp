#include "TagFile.h"

#include "SafePath.h"
#include "UniqueFd.h"

#include <QFile>
#include <QFileInfo>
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
#include <taglib/oggfile.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

#include <cerrno>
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

static bool readRef(TagLib::FileRef& ref, TagData* out);

bool read(int fd, const QString& typeName, TagData* out)
{
    if (fd < 0)
        return false;
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || ::lseek(copy, 0, SEEK_SET) != 0) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    try {
        TagStream stream(copy, QFile::encodeName(QFileInfo(typeName).fileName()), true);
        TagLib::FileRef ref(&stream, false);
        return readRef(ref, out);
    } catch (const std::exception&) {
        return false; // out of memory on a crafted size
    }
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
    const QString ext = QFileInfo(name).suffix().toLower();
    static const QStringList mp4 = {QStringLiteral("m4a"), QStringLiteral("m4b"), QStringLiteral("m4p"),
                                    QStringLiteral("m4r"), QStringLiteral("m4v"), QStringLiteral("mp4"),
                                    QStringLiteral("3g2")};
    if (mp4.contains(ext))
        return dynamic_cast<TagLib::MP4::File*>(file);
    if (ext == QLatin1String("mp3") || ext == QLatin1String("mp2") || ext == QLatin1String("aac"))
        return dynamic_cast<TagLib::MPEG::File*>(file);
    if (ext == QLatin1String("flac"))
        return dynamic_cast<TagLib::FLAC::File*>(file);
    if (ext == QLatin1String("ogg") || ext == QLatin1String("oga") || ext == QLatin1String("opus")
        || ext == QLatin1String("spx"))
        return dynamic_cast<TagLib::Ogg::File*>(file);
    if (ext == QLatin1String("wav"))
        return dynamic_cast<TagLib::RIFF::WAV::File*>(file);
    if (ext == QLatin1String("aif") || ext == QLatin1String("aiff") || ext == QLatin1String("aifc"))
        return dynamic_cast<TagLib::RIFF::AIFF::File*>(file);
    return true; // other types: TagLib's own choice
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
