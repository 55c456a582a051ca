/*
 * Serves a title's scattered cells as one continuous byte range. The constructor turns the cells
 * into a table of start offsets, and open() takes the libdvdread handles that close() gives back.
 * Both readData() and firstTimeStampMs() take their bytes from one shared cache and call fill()
 * when it lacks the sector they need. The device keeps its own position, moved by seek() and
 * readData() and set to 0 by open().
 */
#include "DvdTitleDevice.h"

#include <QDir>
#include <QFile>

#include <dvdread/dvd_reader.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {

// Sectors read at a time: enough for a player's reads, little for a seek that jumps.
constexpr quint32 RunSectors = 64;

// Packs looked at for the title's first time stamp: enough for the first pictures of
// every stream, which a player and the converter count the title's time from.
constexpr quint32 StampSectors = 256;

// The earliest presentation time stamp (90 kHz) of the packets of one MPEG-2 pack, or -1.
qint64 earliestStamp(const unsigned char* pack)
{
    // Only an MPEG-2 pack header is accepted: start code 00 00 01 BA, then the top bits 01.
    if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xBA || (pack[4] & 0xC0) != 0x40)
        return -1;
    qint64 earliest = -1;
    // The pack header has 14 bytes plus up to 7 stuffing bytes, counted in the low bits of byte
    // 13.
    int offset = 14 + (pack[13] & 7);
    // The stamp ends at byte 13 of a packet, so 14 bytes must remain in the sector.
    while (offset + 14 <= DVD_VIDEO_LB_LEN) {
        const unsigned char* pes = pack + offset;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
            break;
        const int id = pes[3];
        const int length = (pes[4] << 8) | pes[5];
        const bool media = id == 0xBD || (id >= 0xC0 && id <= 0xEF);
        if (media && (pes[6] & 0xC0) == 0x80 && (pes[7] & 0x80)) {
            const unsigned char* p = pes + 9;
            // The 33-bit stamp is spread over five bytes with marker bits between: 21 00 05 BF 21
            // gives 65536 + 24448 + 16 = 90000, one second.
            const qint64 stamp = (qint64((p[0] >> 1) & 7) << 30) | (qint64(p[1]) << 22) | (qint64(p[2] >> 1) << 15)
                                 | (qint64(p[3]) << 7) | qint64(p[4] >> 1);
            earliest = earliest < 0 ? stamp : qMin(earliest, stamp);
        }
        offset += 6 + length;
    }
    return earliest;
}

} // namespace

DvdTitleDevice::DvdTitleDevice(const QString& root, const DvdTitle& title, QObject* parent)
    : QIODevice(parent)
    , m_root(QDir::cleanPath(root))
    , m_titleSet(title.titleSet)
{
    // Cells (100, 199) and (500, 549) start at bytes 0 and 204800 and make 307200 in all. A
    // reversed range is skipped because its unsigned length would wrap.
    for (const auto& cell : title.cells) {
        if (cell.second < cell.first)
            continue;
        m_cells.append(cell);
        m_cellStart.append(m_size);
        m_size += qint64(cell.second - cell.first + 1) * DVD_VIDEO_LB_LEN;
    }
}

DvdTitleDevice::~DvdTitleDevice() { close(); }

bool DvdTitleDevice::open(OpenMode mode)
{
    if ((mode & WriteOnly) || m_cells.isEmpty())
        return false;
    m_dvd = openDvdReader(m_root);
    if (m_dvd)
        m_file = DVDOpenFile(m_dvd, m_titleSet, DVD_READ_TITLE_VOBS);
    // One path for both failures: m_file also stays null when the reader did not open, and close()
    // releases whatever was acquired.
    if (!m_file) {
        close();
        return false;
    }
    m_position = 0;
    m_cacheStart = -1;
    // Without Unbuffered, QIODevice would read ahead into its own buffer and m_position would no
    // longer be the caller's position.
    return QIODevice::open(mode | Unbuffered);
}

void DvdTitleDevice::close()
{
    // A failed open() and the destructor also come here, so each handle is checked, and the file
    // is closed before its reader.
    if (isOpen())
        QIODevice::close();
    if (m_file)
        DVDCloseFile(m_file);
    if (m_dvd)
        DVDClose(m_dvd);
    m_file = nullptr;
    m_dvd = nullptr;
    m_cache.clear();
    m_cacheStart = -1;
}

qint64 DvdTitleDevice::size() const { return m_size; }

bool DvdTitleDevice::seek(qint64 position)
{
    if (position < 0 || position > m_size || !QIODevice::seek(position))
        return false;
    m_position = position;
    return true;
}

bool DvdTitleDevice::atEnd() const { return m_position >= m_size; }

qint64 DvdTitleDevice::firstTimeStampMs()
{
    if (!m_file)
        return -1;
    qint64 earliest = -1;
    for (quint32 sector = 0; sector < StampSectors; ++sector) {
        const qint64 at = qint64(sector) * DVD_VIDEO_LB_LEN;
        if (at >= m_size)
            break;
        if ((m_cacheStart < 0 || at < m_cacheStart || at >= m_cacheStart + m_cache.size()) && !fill(at))
            break;
        const qint64 stamp =
                earliestStamp(reinterpret_cast<const unsigned char*>(m_cache.constData()) + (at - m_cacheStart));
        if (stamp >= 0)
            earliest = earliest < 0 ? stamp : qMin(earliest, stamp);
    }
    return earliest < 0 ? -1 : earliest / 90;
}

bool DvdTitleDevice::fill(qint64 position)
{
    // The cell that holds the byte, and the sector inside it.
    int cell = int(std::upper_bound(m_cellStart.cbegin(), m_cellStart.cend(), position) - m_cellStart.cbegin()) - 1;
    if (cell < 0)
        return false;
    // With the cells above, byte 206848 lies in the second cell at offset 1, so sector 501 is read
    // first.
    const quint32 offset = quint32((position - m_cellStart.at(cell)) / DVD_VIDEO_LB_LEN);
    const quint32 first = m_cells.at(cell).first + offset;
    // A run stops at the cell's end, here after 49 sectors, because the next cell may lie
    // elsewhere on the disc.
    const quint32 count = qMin(RunSectors, m_cells.at(cell).second - first + 1);
    m_cache.resize(qsizetype(count) * DVD_VIDEO_LB_LEN);
    const ssize_t got =
            DVDReadBlocks(m_file, int(first), size_t(count), reinterpret_cast<unsigned char*>(m_cache.data()));
    // The old bytes are already lost, so a failed read must mark the cache as empty.
    if (got <= 0) {
        m_cacheStart = -1;
        return false;
    }
    m_cache.resize(qsizetype(got) * DVD_VIDEO_LB_LEN);
    m_cacheStart = m_cellStart.at(cell) + qint64(offset) * DVD_VIDEO_LB_LEN;
    return true;
}

qint64 DvdTitleDevice::readData(char* data, qint64 maxSize)
{
    if (!m_file)
        return -1;
    qint64 done = 0;
    while (done < maxSize && m_position < m_size) {
        if (m_cacheStart < 0 || m_position < m_cacheStart || m_position >= m_cacheStart + m_cache.size()) {
            // Bytes already copied are returned first; the error shows only on a call that copies
            // nothing.
            if (!fill(m_position))
                return done > 0 ? done : -1;
        }
        const qint64 inCache = m_position - m_cacheStart;
        const qint64 part = qMin(maxSize - done, qint64(m_cache.size()) - inCache);
        std::memcpy(data + done, m_cache.constData() + inCache, size_t(part));
        done += part;
        m_position += part;
    }
    return done;
}
