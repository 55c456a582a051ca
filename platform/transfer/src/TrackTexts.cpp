/*
 * Packs the texts of an item into one byte block and reads them back by position. The block starts
 * with the width of an offset, then holds the end offset of each text, then the texts without
 * separators. A text begins where the one before it ends, so changing one shifts the others, and
 * set therefore builds a new block. The validity check belongs before the constructor from views,
 * which copies bytes unchecked.
 */
#include "TrackTexts.h"

#include <cstring>

TrackTexts::TrackTexts(const QByteArrayView (&utf8)[Count])
{
    qsizetype total = 0;
    for (const QByteArrayView& text : utf8)
        total += text.size();
    // An item without texts keeps an empty block, which utf8 must test for before it reads the
    // width byte.
    if (total == 0)
        return;
    Q_ASSERT(total <= qsizetype(0xFFFFFFFFu));
    // A total of 65535 bytes still fits two-byte ends, 65536 needs four. With 20 texts the header
    // takes 41 or 81 bytes.
    const int width = total <= 0xFFFF ? 2 : 4;
    const qsizetype header = 1 + qsizetype(Count) * width;
    m_block = QByteArray(header + total, Qt::Uninitialized);
    char* block = m_block.data();
    block[0] = char(width);
    char* texts = block + header;
    quint32 end = 0;
    for (int i = 0; i < Count; ++i) {
        if (!utf8[i].isEmpty())
            std::memcpy(texts + end, utf8[i].data(), size_t(utf8[i].size()));
        end += quint32(utf8[i].size());
        // Ends are written low byte first, so 300 is stored as 0x2c 0x01. Going byte by byte
        // matters because the table starts at offset 1 and is not aligned.
        for (int b = 0; b < width; ++b)
            block[1 + i * width + b] = char((end >> (8 * b)) & 0xff);
    }
}

TrackTexts::TrackTexts(const QString (&texts)[Count])
{
    // The views point into these arrays, which must live until the block is built.
    QByteArray bytes[Count];
    QByteArrayView views[Count];
    for (int i = 0; i < Count; ++i) {
        bytes[i] = texts[i].toUtf8();
        views[i] = bytes[i];
    }
    m_block = TrackTexts(views).m_block;
}

int TrackTexts::endOf(int index, int width) const
{
    const auto* p = reinterpret_cast<const uchar*>(m_block.constData()) + 1 + index * width;
    quint32 end = 0;
    // Reads from the highest byte down, the reverse of how the constructor wrote them.
    for (int b = width - 1; b >= 0; --b)
        end = (end << 8) | p[b];
    return int(end);
}

QByteArrayView TrackTexts::utf8(TrackText which) const
{
    if (m_block.isEmpty())
        return QByteArrayView();
    const int index = int(which);
    const int width = m_block.at(0);
    const qsizetype header = 1 + qsizetype(Count) * width;
    // The first text has no predecessor and starts at 0. With ends 4 and 9 the second text is the
    // five bytes from 4.
    const int start = index == 0 ? 0 : endOf(index - 1, width);
    return QByteArrayView(m_block.constData() + header + start, endOf(index, width) - start);
}

void TrackTexts::set(TrackText which, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The views of the unchanged texts point into the current block.
    QByteArrayView texts[Count];
    for (int i = 0; i < Count; ++i)
        texts[i] = i == int(which) ? QByteArrayView(bytes) : utf8(TrackText(i));
    const TrackTexts updated(texts); // made while the old block is still there
    m_block = updated.m_block;
}

bool TrackTexts::isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Most texts are ASCII: eight bytes at a time while no high bit is set.
        quint64 word = 0;
        while (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ull) == 0))
            p += 8;
        if (p == end)
            break;
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        char32_t least = 0;
        char32_t code = 0;
        // The lead byte gives the length, and least is the smallest code point that needs that
        // length.
        if ((c & 0xe0) == 0xc0) {
            length = 2;
            least = 0x80;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            length = 3;
            least = 0x800;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            length = 4;
            least = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3f);
        }
        // The bytes 0xc0 0x80 decode to 0, below the least of 0x80, and are refused as overlong.
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        p += length;
    }
    return true;
}

bool TrackTexts::putWide(QByteArrayView utf8, wchar_t* buffer, int len)
{
    if (!buffer || len <= 0)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(utf8.data());
    const auto* end = p + utf8.size();
    // Every byte but a continuation byte starts a character.
    qsizetype characters = 0;
    for (const uchar* q = p; q < end; ++q)
        characters += (*q & 0xc0) != 0x80;
    // Characters are counted, not bytes: "é" is two bytes but needs a len of 2 with the
    // terminator.
    if (characters == 0 || characters + 1 > len) {
        buffer[0] = L'\0';
        return false;
    }
    wchar_t* out = buffer;
    while (p < end) {
        const uchar c = *p++;
        if ((c & 0xc0) == 0x80)
            continue; // not counted above, so never written (only valid UTF-8 is kept)
        char32_t code = c;
        int more = 0;
        if (c >= 0xf0) {
            code = c & 0x07;
            more = 3;
        } else if (c >= 0xe0) {
            code = c & 0x0f;
            more = 2;
        } else if (c >= 0xc0) {
            code = c & 0x1f;
            more = 1;
        }
        // The bounds test keeps a sequence cut at the end from being read past it.
        for (; more > 0 && p < end && (*p & 0xc0) == 0x80; --more)
            code = (code << 6) | (*p++ & 0x3f);
        *out++ = wchar_t(code);
    }
    *out = L'\0';
    return true;
}
