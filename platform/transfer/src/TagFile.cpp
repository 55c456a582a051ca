#include "TagFile.h"

#include <QFile>
#include <QImage>

#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace TagFile {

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

bool read(const QString& path, TagData* out)
{
    const QByteArray name = QFile::encodeName(path);
    TagLib::FileRef ref(name.constData(), false);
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

bool write(const QString& path, const TagData& t, ArtworkChange artwork)
{
    const QByteArray name = QFile::encodeName(path);
    TagLib::FileRef ref(name.constData(), false);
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

} // namespace TagFile
