/*
 * Lists the titles of a DVD and delivers their sectors as a byte stream. readTitles walks the
 * disc's title table and describeTitle fills each entry from its title set's information file. The
 * cells collected there drive what follows: the parser feed reads them in order, the navigator
 * feed takes its size and limit from them while libdvdnav chooses the sectors, and the scramble
 * test samples the first one. Each function and feed opens the disc for itself, so a title stays
 * usable after readTitles has closed its handles.
 */
#include "DvdDisc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dvdnav/dvdnav.h>
#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <dvdread/ifo_types.h>

#include <cstdarg>
#include <cstring>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("DvdDisc", text); }

// libdvdread writes its complaints about damaged discs to the terminal; the model reports
// them itself.
void quietLog(void*, dvd_logger_level_t, const char*, va_list) {}
// Static storage keeps the address valid for every reader that is given it.
const dvd_logger_cb quietLogger = {quietLog};
void quietNavLog(void*, dvdnav_logger_level_t, const char*, va_list) {}
const dvdnav_logger_cb quietNavLogger = {quietNavLog};

// After DVDNAV_STATUS_OK the caller owns *nav and must close it with dvdnav_close.
dvdnav_status_t openNavigator(dvdnav_t** nav, const QString& root)
{
    return dvdnav_open2(nav, nullptr, &quietNavLogger, QFile::encodeName(QDir::cleanPath(root)).constData());
}

// Owns a reader for a scope; dvd is null when the disc did not open. Files and information files
// opened from it must be closed before it goes.
struct DvdHandle
{
    dvd_reader_t* dvd = nullptr;
    explicit DvdHandle(const QString& root)
        : dvd(openDvdReader(root))
    {
    }
    ~DvdHandle()
    {
        if (dvd)
            DVDClose(dvd);
    }
    DvdHandle(const DvdHandle&) = delete;
    DvdHandle& operator=(const DvdHandle&) = delete;
};

// Accepts a null reader and then stays empty, so callers test only ifo. Number 0 is the disc's
// main information file, higher numbers are title sets. Declare it after its DvdHandle so that it
// is destroyed first.
struct IfoHandle
{
    ifo_handle_t* ifo = nullptr;
    IfoHandle(dvd_reader_t* dvd, int number)
        : ifo(dvd ? ifoOpen(dvd, number) : nullptr)
    {
    }
    ~IfoHandle()
    {
        if (ifo)
            ifoClose(ifo);
    }
    IfoHandle(const IfoHandle&) = delete;
    IfoHandle& operator=(const IfoHandle&) = delete;
};

// One decimal digit in each half of the byte: 0x59 gives 5 * 10 + 9 = 59.
int bcd(uint8_t value) { return (value >> 4) * 10 + (value & 0x0F); }

// The top two bits of frame_u hold the rate code, the lower six the frame count in BCD. A time of
// 1 minute 30 with frame_u 0x52 has code 1 (25 frames a second) and 12 frames, so 90.48 seconds.
// With codes other than 1 and 3 the frames are left out.
double seconds(const dvd_time_t& time)
{
    const int rateCode = (time.frame_u >> 6) & 3;
    const double rate = rateCode == 1 ? 25.0 : rateCode == 3 ? 29.97 : 0.0;
    double value = bcd(time.hour) * 3600.0 + bcd(time.minute) * 60.0 + bcd(time.second);
    if (rate > 0)
        value += bcd(time.frame_u & 0x3F) / rate;
    return value;
}

// Two letters packed into 16 bits: 0x656E gives "en". Anything but two lower-case letters, such as
// an unset 0, gives an empty string.
QString language(uint16_t code)
{
    const char text[2] = {char(code >> 8), char(code & 0xFF)};
    if (text[0] < 'a' || text[0] > 'z' || text[1] < 'a' || text[1] > 'z')
        return QString();
    return QString::fromLatin1(text, 2);
}

// The streams, picture and cells of one title from its title set's information file.
bool describeTitle(ifo_handle_t* vts, int vtsTitle, DvdTitle& title)
{
    // A damaged information file can lack any of these tables, and all of them are used below.
    if (!vts || !vts->vtsi_mat || !vts->vts_ptt_srpt || !vts->vts_pgcit)
        return false;
    if (vtsTitle < 1 || vtsTitle > vts->vts_ptt_srpt->nr_of_srpts)
        return false;
    // Title and chain numbers on the disc count from one, the arrays from zero, so each number is
    // checked for its range before one is taken off.
    const ttu_t& unit = vts->vts_ptt_srpt->title[vtsTitle - 1];
    if (unit.nr_of_ptts < 1 || !unit.ptt)
        return false;
    // The program chain of the first chapter stands for the whole title: cells, duration and
    // stream controls are all taken from it.
    const int pgcNumber = unit.ptt[0].pgcn;
    if (pgcNumber < 1 || pgcNumber > vts->vts_pgcit->nr_of_pgci_srp)
        return false;
    const pgc_t* pgc = vts->vts_pgcit->pgci_srp[pgcNumber - 1].pgc;
    if (!pgc || !pgc->cell_playback || pgc->nr_of_cells == 0)
        return false;
    title.pgc = pgcNumber;
    title.chapters = unit.nr_of_ptts;

    double cellTime = 0.0;
    for (int i = 0; i < pgc->nr_of_cells; ++i) {
        const cell_playback_t& cell = pgc->cell_playback[i];
        // Of an angle block only the first angle is played.
        if (cell.block_type == BLOCK_TYPE_ANGLE_BLOCK && cell.block_mode != BLOCK_MODE_FIRST_CELL)
            continue;
        // Sector numbers are unsigned, so a reversed cell would wrap to a huge count wherever its
        // length is computed.
        if (cell.last_sector < cell.first_sector)
            continue;
        // Both ends are inclusive: a cell from 100 to 109 holds ten sectors.
        title.cells.append({cell.first_sector, cell.last_sector});
        cellTime += seconds(cell.playback_time);
    }
    if (title.cells.isEmpty())
        return false;
    title.duration = seconds(pgc->playback_time);
    // Falls back on the sum of the kept cells when the chain states no playing time.
    if (!(title.duration > 0))
        title.duration = cellTime;

    const vtsi_mat_t* mat = vts->vtsi_mat;
    const video_attr_t& video = mat->vts_video_attr;
    title.height = video.video_format == 1 ? 576 : 480;
    static const int widths[] = {720, 704, 352, 352};
    title.width = widths[video.picture_size & 3];
    // Size code 3 has half the lines as well: 352x288 at 25 frames a second, otherwise 352x240.
    if (video.picture_size == 3)
        title.height /= 2;
    title.frameRate = video.video_format == 1 ? 25.0 : 29.97;
    if (video.display_aspect_ratio == 3) {
        title.aspectWidth = 16;
        title.aspectHeight = 9;
    }

    // The chain has eight audio control entries, so a larger count from a damaged file must not be
    // followed.
    for (int i = 0; i < qMin(8, int(mat->nr_of_vts_audio_streams)); ++i) {
        // Bit 15 tells that the chain has the stream, bits 8 to 10 give its number in the program
        // stream, which can differ from i. An AC-3 entry with 0x8100 is stream 1 and gets id 0x81.
        const uint16_t control = pgc->audio_control[i];
        if (!(control & 0x8000))
            continue;
        const int stream = (control >> 8) & 7;
        const audio_attr_t& attr = mat->vts_audio_attr[i];
        DvdTitle::Audio audio;
        // The ids ffmpeg's program-stream reader gives these streams.
        switch (attr.audio_format) {
        case 0:
            audio.id = 0x80 + stream;
            audio.codec = QStringLiteral("ac3");
            break;
        case 2:
        case 3:
            audio.id = 0x1C0 + stream;
            audio.codec = QStringLiteral("mp2");
            break;
        case 4:
            audio.id = 0xA0 + stream;
            audio.codec = QStringLiteral("pcm_dvd");
            break;
        case 6:
            audio.id = 0x88 + stream;
            audio.codec = QStringLiteral("dts");
            break;
        // Moves on to the next stream, so one of an unknown format is not listed.
        default: continue;
        }
        audio.language = attr.lang_type == 1 ? language(attr.lang_code) : QString();
        // The disc stores the count less one: 5 means six channels.
        audio.channels = attr.channels + 1;
        audio.sampleRate = attr.sample_frequency == 1 ? 96000 : 48000;
        title.audios.append(audio);
    }
    for (int i = 0; i < qMin(32, int(mat->nr_of_vts_subp_streams)); ++i) {
        // Bit 31 marks the stream as present. 0x81020000 names stream 1 for a 4:3 picture and
        // stream 2 for the wide one, so a 16:9 title gets id 0x22.
        const uint32_t control = pgc->subp_control[i];
        if (!(control & 0x80000000u))
            continue;
        // The stream for a 4:3 picture, or the wide one on a 16:9 title.
        const int stream = int((video.display_aspect_ratio == 3 ? (control >> 16) : (control >> 24)) & 0x1F);
        const subp_attr_t& attr = mat->vts_subp_attr[i];
        title.subtitles.append({0x20 + stream, attr.type == 1 ? language(attr.lang_code) : QString()});
    }
    return true;
}

// Widens to 64 bits before subtracting; the + 1 is there because a cell's last sector belongs to
// it.
qint64 sectorsOf(const QVector<QPair<quint32, quint32>>& cells)
{
    qint64 sectors = 0;
    for (const auto& cell : cells)
        sectors += qint64(cell.second) - cell.first + 1;
    return sectors;
}

// The sectors of a title in playing order, read with libdvdread.
class ParserFeed : public FfSourceFeed
{
public:
    ParserFeed(const QString& root, const DvdTitle& title)
        : m_dvd(root)
        , m_cells(title.cells)
    {
        // A failure is not reported here: m_file stays null and every read then returns -1.
        if (m_dvd.dvd)
            m_file = DVDOpenFile(m_dvd.dvd, title.titleSet, DVD_READ_TITLE_VOBS);
        if (!m_cells.isEmpty())
            m_next = m_cells.first().first;
    }
    // The destructor's body runs before members are destroyed, so the file closes before the
    // reader it belongs to.
    ~ParserFeed() override
    {
        if (m_file)
            DVDCloseFile(m_file);
    }

    qint64 size() const override { return sectorsOf(m_cells) * DVD_VIDEO_LB_LEN; }

    // Returns whole sectors, 0 after the last cell and -1 on an error or when max is less than one
    // sector. A call never crosses a cell's end, so a short result does not mean the end of the
    // title. In a cell from 100 to 109 with m_next at 106 and room for 16 sectors, it asks for 4
    // and returns up to 8192 bytes.
    qint64 read(char* data, qint64 max) override
    {
        if (!m_file)
            return -1;
        // Cells need not be neighbours on the disc, so m_next jumps to the next cell's first
        // sector instead of counting on.
        while (m_cell < m_cells.size() && m_next > m_cells.at(m_cell).second) {
            if (++m_cell < m_cells.size())
                m_next = m_cells.at(m_cell).first;
        }
        if (m_cell >= m_cells.size())
            return 0;
        const quint32 room = quint32(max / DVD_VIDEO_LB_LEN);
        if (room == 0)
            return -1;
        const quint32 count = qMin(room, m_cells.at(m_cell).second - m_next + 1);
        const ssize_t got = DVDReadBlocks(m_file, int(m_next), size_t(count), reinterpret_cast<unsigned char*>(data));
        if (got <= 0)
            return -1;
        // Advances by what was read, not by what was asked for, so the next call goes on right
        // after a short read.
        m_next += quint32(got);
        return qint64(got) * DVD_VIDEO_LB_LEN;
    }

private:
    DvdHandle m_dvd;
    dvd_file_t* m_file = nullptr;
    QVector<QPair<quint32, quint32>> m_cells;
    int m_cell = 0;
    quint32 m_next = 0;
};

// The same title as libdvdnav plays it: its own cell order, stills and waits skipped,
// ending where the title ends.
class NavigatorFeed : public FfSourceFeed
{
public:
    NavigatorFeed(const QString& root, const DvdTitle& title)
        : m_title(title.number)
    {
        qint64 sectors = 0;
        for (const auto& cell : title.cells)
            sectors += cell.second - cell.first + 1;
        m_size = sectors * DVD_VIDEO_LB_LEN;
        // A disc whose commands loop must not feed for ever.
        m_limit = (sectors * 2 + 1024) * DVD_VIDEO_LB_LEN;
        // When opening or starting the title fails, m_nav ends up null: read then returns -1 and
        // the destructor has nothing to close.
        if (openNavigator(&m_nav, root) != DVDNAV_STATUS_OK) {
            m_nav = nullptr;
            return;
        }
        dvdnav_set_readahead_flag(m_nav, 1);
        dvdnav_set_PGC_positioning_flag(m_nav, 1);
        if (dvdnav_title_play(m_nav, m_title) != DVDNAV_STATUS_OK) {
            dvdnav_close(m_nav);
            m_nav = nullptr;
        }
    }
    ~NavigatorFeed() override
    {
        if (m_nav)
            dvdnav_close(m_nav);
    }

    // The first angle's sectors: the navigator plays about as many.
    qint64 size() const override { return m_size; }

    // Fills the buffer with whole blocks until no further one fits or the title ends. An error
    // after some data returns that data instead of -1; once the title has ended, the result is 0.
    qint64 read(char* data, qint64 max) override
    {
        if (!m_nav)
            return -1;
        qint64 written = 0;
        while (!m_ended && max - written >= DVD_VIDEO_LB_LEN) {
            int32_t event = 0;
            int32_t length = 0;
            if (dvdnav_get_next_block(m_nav, m_block, &event, &length) != DVDNAV_STATUS_OK)
                return written > 0 ? written : -1;
            switch (event) {
            case DVDNAV_BLOCK_OK:
                // Blocks that arrive before the title is entered, for instance from a menu, are
                // dropped.
                if (m_inTitle && length == DVD_VIDEO_LB_LEN) {
                    std::memcpy(data + written, m_block, size_t(length));
                    written += length;
                    m_fed += length;
                    if (m_fed > m_limit)
                        m_ended = true;
                }
                break;
            // libdvdnav repeats a still or a wait until it is skipped, and the loop would not get
            // past it.
            case DVDNAV_STILL_FRAME: dvdnav_still_skip(m_nav); break;
            case DVDNAV_WAIT: dvdnav_wait_skip(m_nav); break;
            case DVDNAV_CELL_CHANGE: {
                // Title numbers start at one, so 0 matches no title if the query fills nothing in.
                // Cell changes before the title is reached only keep m_inTitle false; leaving it
                // once entered ends the feed for good.
                int32_t title = 0;
                int32_t part = 0;
                dvdnav_current_title_info(m_nav, &title, &part);
                if (m_inTitle && title != m_title)
                    m_ended = true;
                m_inTitle = title == m_title;
                break;
            }
            case DVDNAV_STOP: m_ended = true; break;
            default: break;
            }
        }
        return written;
    }

private:
    dvdnav_t* m_nav = nullptr;
    int m_title = 0;
    bool m_inTitle = false;
    bool m_ended = false;
    qint64 m_fed = 0;
    // In bytes. A title of 1000 sectors ends once more than 3024 have been fed, which leaves room
    // for cells that the disc plays twice.
    qint64 m_limit = 0;
    qint64 m_size = 0;
    // libdvdnav writes the data of its events here too, so a block reaches the caller's buffer
    // only after it is known to be title data.
    uint8_t m_block[DVD_VIDEO_LB_LEN];
};

// Whether a pack holds a PES packet whose scrambling bits are set.
bool packIsScrambled(const unsigned char* pack)
{
    // Sectors without a pack header at their start count as not scrambled.
    if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xBA)
        return false;
    // The pack header takes 14 bytes plus the stuffing, whose length is in the low three bits of
    // byte 13.
    int offset = 14 + (pack[13] & 7);
    // The margin keeps the flag byte pes[6] inside the sector, whatever length the packet before
    // it claimed.
    while (offset + 7 < DVD_VIDEO_LB_LEN) {
        const unsigned char* pes = pack + offset;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
            return false;
        const int id = pes[3];
        const int length = (pes[4] << 8) | pes[5];
        // Private stream 1, audio and video packets can carry the scrambling bits, and the first
        // of them decides. Others, such as a system header, are stepped over: six bytes plus the
        // stated length.
        const bool media = id == 0xBD || (id >= 0xC0 && id <= 0xEF);
        if (media)
            return (pes[6] & 0x30) != 0;
        offset += 6 + length;
    }
    return false;
}

} // namespace

// The caller owns the reader and closes it with DVDClose; null when the disc cannot be opened.
dvd_reader_s* openDvdReader(const QString& root)
{
    return DVDOpen2(nullptr, &quietLogger, QFile::encodeName(QDir::cleanPath(root)).constData());
}

// An empty titleSets means all sets. A title that cannot be described is skipped; the call fails
// only when the disc or its main information file cannot be read or no title is left. volumeName
// and error may be null.
bool DvdDisc::readTitles(const QString& root, int mode, const QSet<int>& titleSets, QList<DvdTitle>& titles,
                         QString* volumeName, QString* error)
{
    titles.clear();
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    DvdHandle handle(root);
    if (!handle.dvd)
        return fail(tr("\"%1\" cannot be read as a DVD.").arg(QDir::toNativeSeparators(root)));
    IfoHandle vmg(handle.dvd, 0);
    if (!vmg.ifo || !vmg.ifo->tt_srpt)
        return fail(tr("The DVD's information file VIDEO_TS.IFO is missing or damaged."));
    if (volumeName) {
        // Room for 32 characters and the closing zero.
        char volume[33] = {};
        if (DVDUDFVolumeInfo(handle.dvd, volume, sizeof(volume), nullptr, 0) == 0 && volume[0])
            *volumeName = QString::fromLatin1(volume);
        else
            *volumeName = QDir(root).dirName();
    }

    // The navigator's view of the titles where it has one: its durations follow the
    // disc's own playing order.
    QMap<int, double> navigatorLength;
    // If the navigator does not open, the map stays empty and the durations from the information
    // files remain in use.
    if (mode == NavigatorMode) {
        dvdnav_t* nav = nullptr;
        if (openNavigator(&nav, root) == DVDNAV_STATUS_OK) {
            int32_t count = 0;
            dvdnav_get_number_of_titles(nav, &count);
            for (int32_t t = 1; t <= count; ++t) {
                // The library allocates the chapter times and the caller frees them. Both values
                // start at zero, so a title without an answer frees nothing and adds no length.
                uint64_t* times = nullptr;
                uint64_t duration = 0;
                dvdnav_describe_title_chapters(nav, t, &times, &duration);
                free(times);
                if (duration > 0)
                    navigatorLength.insert(t, duration / 90000.0);
            }
            dvdnav_close(nav);
        }
    }

    const tt_srpt_t* table = vmg.ifo->tt_srpt;
    // Titles of one set share its information file, which is opened only once, even if that fails.
    // Declared after handle, so the files close before the reader.
    QMap<int, std::shared_ptr<IfoHandle>> sets;
    for (int i = 0; i < table->nr_of_srpts; ++i) {
        const title_info_t& info = table->title[i];
        const int set = info.title_set_nr;
        if (!titleSets.isEmpty() && !titleSets.contains(set))
            continue;
        if (!sets.contains(set))
            sets.insert(set, std::make_shared<IfoHandle>(handle.dvd, set));
        DvdTitle title;
        // The place in the whole disc's table, unaffected by skipped titles, because libdvdnav
        // plays a title by this number.
        title.number = i + 1;
        title.titleSet = set;
        title.angles = qMax(1, int(info.nr_of_angles));
        // vts_ttn is the title's number within its set, which describeTitle needs, not the
        // disc-wide one.
        if (!describeTitle(sets.value(set)->ifo, info.vts_ttn, title))
            continue;
        if (navigatorLength.contains(title.number))
            title.duration = navigatorLength.value(title.number);
        // Menus' stills and one-frame titles are nothing to convert.
        if (title.duration < 1.0)
            continue;
        titles.append(title);
    }
    if (titles.isEmpty())
        return fail(tr("The DVD holds no title that can be converted."));
    return true;
}

// Samples at most the first 32 sectors of the first cell, and one scrambled pack is enough. False
// also comes back when nothing could be read.
bool DvdDisc::isScrambled(const QString& root, const DvdTitle& title)
{
    DvdHandle handle(root);
    if (!handle.dvd || title.cells.isEmpty())
        return false;
    dvd_file_t* file = DVDOpenFile(handle.dvd, title.titleSet, DVD_READ_TITLE_VOBS);
    if (!file)
        return false;
    bool scrambled = false;
    constexpr int Sectors = 32;
    unsigned char buffer[Sectors * DVD_VIDEO_LB_LEN];
    const auto& cell = title.cells.first();
    const int count = int(qMin<quint32>(Sectors, cell.second - cell.first + 1));
    const ssize_t got = DVDReadBlocks(file, int(cell.first), size_t(count), buffer);
    // A failed read gives a negative count, and the loop then does not run.
    for (ssize_t i = 0; i < got && !scrambled; ++i)
        scrambled = packIsScrambled(buffer + i * DVD_VIDEO_LB_LEN);
    DVDCloseFile(file);
    return scrambled;
}

// Returns a feed even when the disc could not be opened; the caller learns of it from the first
// read, which gives -1. Modes other than NavigatorMode get the parser.
std::unique_ptr<FfSourceFeed> DvdDisc::openFeed(const QString& root, const DvdTitle& title, int mode)
{
    if (mode == NavigatorMode)
        return std::make_unique<NavigatorFeed>(root, title);
    return std::make_unique<ParserFeed>(root, title);
}
