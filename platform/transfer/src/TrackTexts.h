#ifndef TRANSFER_TRACKTEXTS_H
#define TRANSFER_TRACKTEXTS_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The texts of one media item, in the order of the device database's columns.
enum class TrackText {
    Path,
    Title,
    Artist,
    Album,
    Genre,
    Composer,
    AlbumArtist,
    Grouping,
    Comments,
    SortName,
    SortArtist,
    SortAlbum,
    SortAlbumArtist,
    SortComposer,
    Lyrics,
    Format,
    KindText,
    Channels,
    Id3Version,
    EncodedWith,
    Count
};

// All texts of an item as UTF-8 in one implicitly shared block: one allocation in place of
// one a text, and copies of the record share it. The block holds the end of each text
// (two bytes each when all of them fit in 64 KB, else four) followed by the texts.
// Only valid UTF-8 is kept, so every text reads back as the code points it was given.
class TrackTexts
{
public:
    static constexpr int Count = int(TrackText::Count);

    TrackTexts() = default;
    // From every text at once, in TrackText order; each must be valid UTF-8.
    explicit TrackTexts(const QByteArrayView (&utf8)[Count]);
    explicit TrackTexts(const QString (&texts)[Count]);

    QByteArrayView utf8(TrackText which) const;
    QString text(TrackText which) const { return QString::fromUtf8(utf8(which)); }
    void set(TrackText which, const QString& text);

    // Valid UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF, nothing cut.
    static bool isValidUtf8(QByteArrayView bytes);
    // Writes text into a caller buffer of len wide characters as TextUtil::putWide does with
    // the same text: false (and an empty buffer) when it is empty or does not fit.
    static bool putWide(QByteArrayView utf8, wchar_t* buffer, int len);

private:
    int endOf(int index, int width) const;

    QByteArray m_block;
};
Q_DECLARE_TYPEINFO(TrackTexts, Q_RELOCATABLE_TYPE);

#endif
