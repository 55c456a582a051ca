#include "Mp4AudioFacts.h"

#include "MediaProbe.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Mp4AudioFacts {

namespace {

// More boxes than a plain audio file has; a file that needs more is left to FFmpeg.
constexpr int kMaxBoxes = 256;
// The decoder configuration of one track is a few dozen bytes.
constexpr qint64 kMaxEsdsBytes = 4096;

constexpr quint32 fourcc(const char (&t)[5])
{
    return quint32(quint8(t[0])) << 24 | quint32(quint8(t[1])) << 16 | quint32(quint8(t[2])) << 8 | quint8(t[3]);
}

quint32 be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }
quint64 be64(const uchar* p) { return quint64(be32(p)) << 32 | be32(p + 4); }

struct Box
{
    quint32 type = 0;
    qint64 payload = 0; // where its contents start
    qint64 end = 0;     // where the box ends
};

class Reader
{
public:
    Reader(int fd, qint64 size)
        : m_fd(fd)
        , m_size(size)
    {
    }
    qint64 size() const { return m_size; }

    bool readAt(qint64 at, void* buffer, qint64 length) const
    {
        auto* out = static_cast<char*>(buffer);
        while (length > 0) {
            const ssize_t n = ::pread(m_fd, out, size_t(length), off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            out += n;
            at += n;
            length -= n;
        }
        return true;
    }

    // The box starting at `at`, which must end within `end`.
    bool boxAt(qint64 at, qint64 end, Box* box)
    {
        if (--m_boxesLeft < 0 || end - at < 8)
            return false;
        uchar header[16];
        if (!readAt(at, header, 8))
            return false;
        quint64 size = be32(header);
        qint64 headerSize = 8;
        if (size == 1) {
            if (end - at < 16 || !readAt(at + 8, header + 8, 8))
                return false;
            size = be64(header + 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(end - at); // up to the end of what holds it
        }
        if (size < quint64(headerSize) || size > quint64(end - at))
            return false;
        box->type = be32(header + 4);
        box->payload = at + headerSize;
        box->end = at + qint64(size);
        return true;
    }

    // The first box of the type among the boxes that fill [from, end).
    bool find(qint64 from, qint64 end, quint32 type, Box* out)
    {
        for (qint64 at = from; at < end;) {
            Box box;
            if (!boxAt(at, end, &box))
                return false;
            if (box.type == type) {
                *out = box;
                return true;
            }
            at = box.end;
        }
        return false;
    }

private:
    int m_fd;
    qint64 m_size;
    int m_boxesLeft = kMaxBoxes;
};

// The movie's length in milliseconds as FFmpeg gives it: the movie header's duration
// rescaled to microseconds (rounded), then cut to milliseconds.
bool movieLength(Reader& r, const Box& mvhd, int* ms)
{
    uchar head[4];
    if (!r.readAt(mvhd.payload, head, 4))
        return false;
    const bool wide = head[0] == 1;
    uchar fields[20];
    const qint64 length = wide ? 20 : 8; // timescale and duration after the two dates
    if (mvhd.end - mvhd.payload < 4 + (wide ? 16 : 8) + length
        || !r.readAt(mvhd.payload + 4 + (wide ? 16 : 8), fields, length))
        return false;
    const quint32 timescale = be32(fields);
    const quint64 duration = wide ? be64(fields + 4) : be32(fields + 4);
    if (timescale == 0 || duration == 0 || duration > quint64(INT64_MAX / 1000000))
        return false;
    // Rounded to the nearest microsecond; the bound above keeps the product in range.
    const int64_t us = int64_t((duration * 1000000 + timescale / 2) / timescale);
    if (us <= 0 || us / 1000 > INT_MAX)
        return false;
    *ms = int(us / 1000);
    return true;
}

// Reads the size of an MPEG-4 descriptor (one to four bytes of seven bits each).
bool descriptorSize(const QByteArray& data, int* at, int* size)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        if (*at >= data.size())
            return false;
        const uchar c = uchar(data[(*at)++]);
        value = (value << 7) | (c & 0x7f);
        if (!(c & 0x80)) {
            *size = value;
            return *at + value <= data.size();
        }
    }
    return false;
}

// The next descriptor, which must have the tag; at moves to its contents.
bool descriptor(const QByteArray& data, int* at, int tag, int* size)
{
    if (*at >= data.size() || uchar(data[*at]) != tag)
        return false;
    ++*at;
    return descriptorSize(data, at, size);
}

// The decoder configuration of an AAC-LC track: bit rate, sample rate, channels. Only the
// plain configuration (two bytes, or five with the sign that there is no SBR) is taken;
// anything that may signal another rate is left to FFmpeg.
bool aacConfiguration(const QByteArray& esds, StreamFacts* facts)
{
    int at = 4; // version and flags of the box
    int size = 0;
    if (!descriptor(esds, &at, 0x03, &size) || size < 3)
        return false;
    const uchar flags = uchar(esds[at + 2]);
    at += 3;
    if (flags & 0x80)
        at += 2;
    if (flags & 0x40) {
        if (at >= esds.size())
            return false;
        at += 1 + uchar(esds[at]);
    }
    if (flags & 0x20)
        at += 2;
    if (!descriptor(esds, &at, 0x04, &size) || size < 13)
        return false;
    const auto* config = reinterpret_cast<const uchar*>(esds.constData() + at);
    if (config[0] != 0x40) // MPEG-4 audio
        return false;
    const quint32 averageBitRate = be32(config + 9);
    at += 13;
    if (averageBitRate == 0 || averageBitRate >= quint32(INT32_MAX) || !descriptor(esds, &at, 0x05, &size))
        return false;
    const auto* asc = reinterpret_cast<const uchar*>(esds.constData() + at);
    static const uchar noSbr[3] = {0x56, 0xe5, 0x00};
    if (size != 2 && !(size == 5 && memcmp(asc + 2, noSbr, 3) == 0))
        return false;
    const int objectType = asc[0] >> 3;
    const int rateIndex = ((asc[0] & 0x07) << 1) | (asc[1] >> 7);
    const int channelConfig = (asc[1] >> 3) & 0x0f;
    static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                22050, 16000, 12000, 11025, 8000,  7350};
    static const int channels[] = {0, 1, 2, 3, 4, 5, 6, 8};
    if (objectType != 2 || rateIndex > 12 || channelConfig < 1 || channelConfig > 7)
        return false;
    facts->audioBitRate = int(averageBitRate / 1000);
    facts->sampleRate = rates[rateIndex];
    facts->channels = channels[channelConfig];
    return true;
}

} // namespace

bool read(int fd, StreamFacts* out)
{
    struct stat st
    {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    Reader r(fd, qint64(st.st_size));
    Box moov;
    if (!r.find(0, r.size(), fourcc("moov"), &moov))
        return false;

    // One audio track and a movie length; a fragmented file's length lies elsewhere.
    Box mvhd, trak;
    int tracks = 0;
    bool haveHeader = false;
    for (qint64 at = moov.payload; at < moov.end;) {
        Box box;
        if (!r.boxAt(at, moov.end, &box))
            return false;
        if (box.type == fourcc("mvhd") && !haveHeader) {
            mvhd = box;
            haveHeader = true;
        } else if (box.type == fourcc("trak")) {
            trak = box;
            ++tracks;
        } else if (box.type == fourcc("mvex")) {
            return false;
        }
        at = box.end;
    }
    StreamFacts facts;
    if (!haveHeader || tracks != 1 || !movieLength(r, mvhd, &facts.durationMs))
        return false;

    Box mdia, hdlr, minf, stbl, stsd;
    uchar handler[8];
    if (!r.find(trak.payload, trak.end, fourcc("mdia"), &mdia) || !r.find(mdia.payload, mdia.end, fourcc("hdlr"), &hdlr)
        || hdlr.end - hdlr.payload < 12 || !r.readAt(hdlr.payload + 4, handler, 8)
        || be32(handler + 4) != fourcc("soun") || !r.find(mdia.payload, mdia.end, fourcc("minf"), &minf)
        || !r.find(minf.payload, minf.end, fourcc("stbl"), &stbl)
        || !r.find(stbl.payload, stbl.end, fourcc("stsd"), &stsd))
        return false;

    // One sample description, an MPEG-4 audio entry, with its decoder configuration.
    uchar count[8];
    Box entry;
    if (stsd.end - stsd.payload < 8 || !r.readAt(stsd.payload, count, 8) || be32(count + 4) != 1
        || !r.boxAt(stsd.payload + 8, stsd.end, &entry) || entry.type != fourcc("mp4a"))
        return false;
    uchar version[2];
    if (entry.end - entry.payload < 28 || !r.readAt(entry.payload + 8, version, 2))
        return false;
    const int soundVersion = version[0] << 8 | version[1];
    const qint64 children = entry.payload + 28 + (soundVersion == 1 ? 16 : soundVersion == 2 ? 36 : 0);
    if (soundVersion > 2 || children > entry.end)
        return false;
    Box esds, wave;
    if (!r.find(children, entry.end, fourcc("esds"), &esds)) {
        if (!r.find(children, entry.end, fourcc("wave"), &wave)
            || !r.find(wave.payload, wave.end, fourcc("esds"), &esds))
            return false;
    }
    const qint64 length = esds.end - esds.payload;
    if (length < 8 || length > kMaxEsdsBytes)
        return false;
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (!r.readAt(esds.payload, bytes.data(), length) || !aacConfiguration(bytes, &facts))
        return false;

    facts.ok = true;
    facts.hasAudio = true;
    facts.container = QStringLiteral("mov,mp4,m4a,3gp,3g2,mj2");
    facts.audioCodec = QStringLiteral("aac");
    *out = facts;
    return true;
}

} // namespace Mp4AudioFacts
