/*
 * Keeps one row of the conversion list: the source path, the CIInput block with the chosen streams
 * and edits, and the COOutput record filled from a profile. fromFile reads the media data, refuses
 * what cannot be converted and returns an item with its own block; adoptInput and copyStateFrom
 * replace that block. Rows can have children, which the parent owns and whose lengths it sums for
 * display. The view's texts come from data, looked up by column key, and an edit comes back
 * through setData to setOutputName.
 */
#include "FfVideoModelItem.h"

#include "FfSourceFeed.h"

#include <mipsora/MediaRecords.h>
#include <mipsora/QFFPreviewWrapper.h>
#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>

// Keys are compared by their text in sameKey, so a key matches whatever address its string has.
const char* const FfVideoModelItem::ffvideo_column_name = "ffvideo_column_name";
const char* const FfVideoModelItem::ffvideo_column_duration = "ffvideo_column_duration";
const char* const FfVideoModelItem::ffvideo_column_trimmed_length = "ffvideo_column_trimmed_length";
const char* const FfVideoModelItem::ffvideo_column_output = "ffvideo_column_output";
const char* const FfVideoModelItem::ffvideo_column_profile = "ffvideo_column_profile";
const char* const FfVideoModelItem::ffvideo_column_filepath = "ffvideo_column_filepath";

namespace {

QString tr(const char* text) { return QCoreApplication::translate("FfVideoModelItem", text); }

// The text is cut to N - 1 bytes, and the rest of the array is filled with zeros. So the record
// ends in a zero byte and keeps nothing of a longer text it held before.
template <size_t N>
void copyText(char (&target)[N], const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const size_t length = qMin(size_t(bytes.size()), N - 1);
    std::memcpy(target, bytes.constData(), length);
    std::memset(target + length, 0, N - length);
}

// A null key matches no column; known must not be null.
bool sameKey(const char* key, const char* known) { return key && std::strcmp(key, known) == 0; }

// Whole seconds as "hh:mm:ss", cut toward zero.
QString clockText(double seconds)
{
    // For example 3725.9 becomes 3725 and gives "01:02:05". Negative lengths count as 0, and from
    // 100 hours on the first field simply grows wider.
    const qint64 whole = qint64(qMax(0.0, seconds));
    return QStringLiteral("%1:%2:%3")
            .arg(whole / 3600, 2, 10, QLatin1Char('0'))
            .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// A file name of the user's (or of a device's track) made safe as one name in the output
// folder: no folder parts, no characters file systems refuse, not too long for the record.
QString safeOutputName(QString name)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    QString out;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    // ". .clip" becomes "clip" here: a leading dot would hide the file on Unix-like systems.
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front().isSpace()))
        out.remove(0, 1);
    // Windows drops dots and spaces at the end of a name, so the file would otherwise differ from
    // the name shown.
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back().isSpace()))
        out.chop(1);
    // Room for the folder and the extension in the 543 bytes of the output path.
    while (out.toUtf8().size() > 200)
        out.chop(1);
    // The result can be empty, for a name like " .. ". setOutputName then keeps the old name and
    // setData refuses the edit. The limit above counts bytes, not characters: a long name of
    // 3-byte characters ends with 66 of them, 198 bytes.
    return out;
}

} // namespace

// Only the last extension is cut, so "trip.day1.mp4" gets the output name "trip.day1". The input
// block is not made here; fromFile, copyStateFrom and adoptInput supply it.
FfVideoModelItem::FfVideoModelItem(const QString& filePath, double duration)
    : m_filePath(filePath)
    , m_duration(duration)
    , m_outputName(safeOutputName(QFileInfo(filePath).completeBaseName()))
{
}

// Children belong to their parent. A child that is deleted elsewhere must leave m_children first,
// or it would be deleted twice.
FfVideoModelItem::~FfVideoModelItem() { qDeleteAll(m_children); }

// Returns a new item that the caller owns, or null with the reason in error, which may itself be
// null. The checks come before the item is made, so a refused file leaves nothing behind.
FfVideoModelItem* FfVideoModelItem::fromFile(const QString& path, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return nullptr;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(tr("The file does not exist."));
    const QByteArray utf8 = info.absoluteFilePath().toUtf8();
    auto block = std::make_unique<CIInput>();
    // Zero bytes stand for no section, no crop and unchanged colours, so further down just the
    // fields with another default are set.
    std::memset(block.get(), 0, sizeof(CIInput));
    // The comparison is >= because one byte must remain for the closing zero. A cut path would
    // name a different file, so the file is refused instead.
    if (size_t(utf8.size()) >= sizeof(block->path))
        return fail(tr("The path of the file is too long."));
    AVFileMediaInfo& media = block->mediaInfo;
    if (!QFFPreviewWrapper::GetFileInfo(info.absoluteFilePath(), &media))
        return fail(tr("It holds no sound or picture that can be read; it may be damaged or not a media file."));
    // Both low bits must be set: flags of 3 or 7 are refused, while 1 or 2 alone passes.
    if ((media.flags & 3) == 3)
        return fail(tr("It is copy-protected."));
    // Written as a negation so that NaN is refused too; a test for duration <= 0.0 would let it
    // through.
    if (!(media.duration > 0.0))
        return fail(tr("Its length cannot be read; it may be damaged."));

    std::memcpy(block->path, utf8.constData(), size_t(utf8.size()));
    // The marker tells readers of the block which unit the volume has: here parts of
    // ItemVolumeUnity, in a block with FileBlockMarker per cent.
    block->marker = CIInput::ItemBlockMarker;
    block->effect.volume = CIInput::ItemVolumeUnity;
    // An id of -1 means no stream. The first sound track is chosen at the start, and subtitles
    // stay off until setSubtitle.
    block->videoStreamId = -1;
    block->audioStreamId = media.audioStreamCount > 0 ? media.audios[0].streamId : -1;
    block->subtitleId = -1;
    if (media.videoStreamCount > 0) {
        const AVVideoInfo& video = media.videos[0];
        block->videoStreamId = video.streamId;
        block->videoWidth = video.width;
        block->videoHeight = video.height;
        // An interlaced source starts with deinterlacing on; the editor's reset of its effect page
        // goes back to this same value.
        block->effect.deinterlace = video.interlaced ? 1 : 0;
    }

    auto* item = new FfVideoModelItem(info.absoluteFilePath(), media.duration);
    item->m_ownInput = std::move(block);
    // The block lives on the heap, so moving the unique_ptr leaves its address as it was. m_pInput
    // has to be set after the move, from the new owner.
    item->m_pInput = item->m_ownInput.get();
    return item;
}

// Takes over the child, which the destructor then deletes, so it must not hang under another
// parent at the same time.
void FfVideoModelItem::appendChild(FfVideoModelItem* child)
{
    if (!child)
        return;
    child->m_pParent = this;
    m_children.append(child);
}

// A row with children produces no file; its children do. A child gives way just when its parent
// counts one output itself.
int FfVideoModelItem::outputCount(int) const
{
    if (!m_children.isEmpty())
        return 0;
    return m_pParent && m_pParent->outputCount() == 1 ? 0 : 1;
}

bool FfVideoModelItem::canMerge() const { return m_pInput && m_children.isEmpty(); }

// The caller owns the copy. It has no parent and no children, and it is null for rows that
// canMerge refuses.
FfVideoModelItem* FfVideoModelItem::clone() const
{
    if (!canMerge())
        return nullptr;
    auto* copy = new FfVideoModelItem(m_filePath, m_duration);
    copy->copyStateFrom(*this);
    return copy;
}

void FfVideoModelItem::copyStateFrom(const FfVideoModelItem& other)
{
    m_displayName = other.m_displayName;
    m_filePath = other.m_filePath;
    m_duration = other.m_duration;
    m_sourceKind = other.m_sourceKind;
    if (other.m_pInput) {
        auto block = std::make_unique<CIInput>();
        // The block is copied whole into new memory, so later edits of one item do not reach the
        // other.
        std::memcpy(block.get(), other.m_pInput, sizeof(CIInput));
        adoptInput(std::move(block));
    } else {
        m_ownInput.reset();
        m_pInput = nullptr;
    }
    m_audioInfo = other.m_audioInfo;
    m_subtitleInfo = other.m_subtitleInfo;
    m_output = other.m_output;
    // The output path stays behind, so the copy does not point at the file of the item it came
    // from.
    std::memset(m_output.path, 0, sizeof(m_output.path));
    m_outputName = other.m_outputName;
    m_profileName = other.m_profileName;
    m_profileIndex = other.m_profileIndex;
    m_watermark = other.m_watermark;
    m_thumbnail = other.m_thumbnail;
    // Copied together with the picture, so that the copy does not run ffmpeg again, even where the
    // first try brought nothing.
    m_thumbnailTried = other.m_thumbnailTried;
}

int FfVideoModelItem::row() const
{
    // The search needs the const_cast because the list holds non-const pointers. A row without a
    // parent gets 0, since it cannot know its place in the model.
    return m_pParent ? int(m_pParent->m_children.indexOf(const_cast<FfVideoModelItem*>(this))) : 0;
}

QString FfVideoModelItem::name() const
{
    return m_displayName.isEmpty() ? QFileInfo(m_filePath).fileName() : m_displayName;
}

std::unique_ptr<FfSourceFeed> FfVideoModelItem::openSourceFeed() const { return nullptr; }

// Runs ffmpeg and blocks the calling thread while it waits, about six seconds at worst.
void FfVideoModelItem::loadThumbnail()
{
    if (m_thumbnailTried)
        return;
    // Set before the work, so a missing ffmpeg, a timeout or a broken file is not tried again at
    // each call.
    m_thumbnailTried = true;
    const QStringList input = inputArguments();
    // An input from pipe:0 would need someone to write to the process, and nothing here does.
    if (!m_pInput || m_pInput->mediaInfo.videoStreamCount == 0 || input.contains(QStringLiteral("pipe:0")))
        return;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return;
    // The picture is taken a tenth into the source, at 540.00 for a film of 5400 seconds. With -ss
    // ahead of the input, ffmpeg seeks instead of decoding up to that point.
    QStringList args{QStringLiteral("-nostdin"),  QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-ss"),       QString::number(m_duration / 10.0, 'f', 2)};
    // An item without input arguments of its own is a plain file. The "file:" prefix keeps ffmpeg
    // from taking a colon in the name as the end of a protocol.
    if (input.isEmpty())
        args << QStringLiteral("-i") << QStringLiteral("file:") + m_filePath;
    else
        args << input;
    // The picture is fitted into 320 by 240 with its shape kept: 1920 by 1080 becomes 320 by 180.
    args << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-vf")
         << QStringLiteral("scale=320:240:force_original_aspect_ratio=decrease") << QStringLiteral("-f")
         << QStringLiteral("image2pipe") << QStringLiteral("-c:v") << QStringLiteral("png") << QStringLiteral("pipe:1");
    QProcess grab;
    grab.start(program, args);
    // Also false when the program could not start; the kill and the second wait then return at
    // once.
    if (!grab.waitForFinished(5000)) {
        grab.kill();
        grab.waitForFinished(1000);
        return;
    }
    m_thumbnail.loadFromData(grab.readAllStandardOutput(), "PNG");
}

// MPEG transport and program streams carry no index of their pictures. The choice goes by the
// file's suffix in lower case, so "CLIP.M2TS" counts too.
bool FfVideoModelItem::seeksByDecoding() const
{
    if (m_sourceKind == DvdTitleSource || m_sourceKind == BluRayTitleSource)
        return true;
    static const QStringList streams{QStringLiteral("ts"),  QStringLiteral("m2ts"), QStringLiteral("mts"),
                                     QStringLiteral("m2t"), QStringLiteral("mpg"),  QStringLiteral("mpeg"),
                                     QStringLiteral("vob"), QStringLiteral("tp"),   QStringLiteral("trp")};
    return streams.contains(QFileInfo(m_filePath).suffix().toLower());
}

bool FfVideoModelItem::isSourceAvailable() const { return QFileInfo(m_filePath).isFile(); }

// The former block is freed here, so a pointer taken from input() before this call must not be
// used afterwards.
void FfVideoModelItem::adoptInput(std::unique_ptr<CIInput> block)
{
    m_ownInput = std::move(block);
    m_pInput = m_ownInput.get();
}

double FfVideoModelItem::sectionStart() const
{
    return m_pInput ? qBound(0.0, m_pInput->sectionStart, m_duration) : 0.0;
}

// With 100 s of source and a start at 30, a section of 90 s is cut to 70, and a length of 0 means
// up to the end, also 70.
double FfVideoModelItem::trimmedLength() const
{
    if (!m_pInput)
        return m_duration;
    const double start = sectionStart();
    const double rest = qMax(0.0, m_duration - start);
    return m_pInput->sectionLength > 0.0 ? qMin(m_pInput->sectionLength, rest) : rest;
}

// The result points into the given block and lives no longer than it. The count is held to the
// array's size, so a larger number cannot lead past its end.
const AVVideoInfo* FfVideoModelItem::getSelectedVideo(const CIInput* input)
{
    if (!input || input->videoStreamId < 0)
        return nullptr;
    const AVFileMediaInfo& media = input->mediaInfo;
    for (int i = 0; i < qMin(media.videoStreamCount, AVMaxVideoStreams); ++i) {
        if (media.videos[i].streamId == input->videoStreamId)
            return &media.videos[i];
    }
    return nullptr;
}

COOutput* FfVideoModelItem::output(int part, int) { return part >= 0 && part < partCount() ? &m_output : nullptr; }

const COOutput* FfVideoModelItem::output(int part, int) const
{
    return part >= 0 && part < partCount() ? &m_output : nullptr;
}

// Without an input block nothing is known of the streams, so any profile passes. A sound profile
// suits a film with sound, while a picture profile needs a video stream. error is written just on
// refusal.
bool FfVideoModelItem::isProfileUsable(const PrandelItem* profile, int, bool, QString& error) const
{
    if (!profile) {
        error = tr("No profile is chosen.");
        return false;
    }
    if (!m_pInput)
        return true;
    const AVFileMediaInfo& media = m_pInput->mediaInfo;
    if (!profile->isAudioOnly() && media.videoStreamCount == 0) {
        error = tr("\"%1\" has no picture; choose a sound profile for it.").arg(name());
        return false;
    }
    if (profile->isAudioOnly() && media.audioStreamCount == 0) {
        error = tr("\"%1\" has no sound to convert.").arg(name());
        return false;
    }
    return true;
}

bool FfVideoModelItem::setProfile(const QModelIndex& index, int, int, QString* error)
{
    const auto* model = qobject_cast<const PrandelModel*>(index.model());
    const PrandelItem* profile = model ? model->profileByModelIndex(index) : nullptr;
    QString reason;
    // Checked before the first write, so a refused profile leaves the output record as it was. An
    // index of another model gives a null profile and ends here too.
    if (!isProfileUsable(profile, 0, true, reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // For sound profiles the picture fields are emptied, so nothing of a video profile chosen
    // earlier stays in the record.
    m_output.audioOnly = profile->isAudioOnly() ? 1 : 0;
    copyText(m_output.videoCodec, profile->isAudioOnly() ? QString() : profile->videoCodec());
    m_output.width = profile->isAudioOnly() ? 0 : profile->width();
    m_output.height = profile->isAudioOnly() ? 0 : profile->height();
    m_output.frameRate = profile->isAudioOnly() ? 0 : profile->frameRate();
    m_output.videoBitRate = profile->isAudioOnly() ? 0 : profile->videoBitRate();
    m_output.displayRatioWidth = profile->displayRatioWidth();
    m_output.displayRatioHeight = profile->displayRatioHeight();
    copyText(m_output.audioCodec, profile->audioCodec());
    m_output.sampleRate = profile->sampleRate();
    m_output.audioBitRate = profile->audioBitRate();
    m_output.channels = profile->channels();
    m_output.groupId = profile->groupID();
    m_output.profileId = profile->profileID();
    copyText(m_output.extension, profile->extension());
    copyText(m_output.muxer, profile->muxer());
    copyText(m_output.h264Profile, profile->h264Profile());
    copyText(m_output.h264Level, profile->h264Level());
    copyText(m_output.preset, profile->preset());
    copyText(m_output.hardware, profile->hardware());
    m_output.maxDuration = profile->maxDuration();
    m_profileIndex = index;
    m_profileName = profile->name();
    return true;
}

void FfVideoModelItem::setOutputName(const QString& name)
{
    QString clean = safeOutputName(name);
    const QString extension = QString::fromUtf8(m_output.extension);
    // With the extension "mp4", "clip.mp4" becomes "clip" while "clip.mkv" stays. The name is
    // cleaned again because the cut can bare a dot: "clip..mp4" leaves "clip.", then "clip".
    if (!extension.isEmpty() && clean.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        clean = safeOutputName(clean.left(clean.size() - extension.size() - 1));
    if (!clean.isEmpty())
        m_outputName = clean;
}

namespace {

// Whether a stream list of the block holds the id (-1, none, always counts).
template <typename Record, size_t N>
bool listsStream(const Record (&records)[N], int count, int id)
{
    if (id == -1)
        return true;
    for (int i = 0; i < qMin(count, int(N)); ++i) {
        if (records[i].streamId == id)
            return true;
    }
    return false;
}

} // namespace

// True means that the choice changed. An unknown id, the present id or a missing block gives false
// and changes nothing; -1 switches the sound off.
bool FfVideoModelItem::setAudioTrack(int id)
{
    if (!m_pInput || m_pInput->audioStreamId == id
        || !listsStream(m_pInput->mediaInfo.audios, m_pInput->mediaInfo.audioStreamCount, id))
        return false;
    m_pInput->audioStreamId = id;
    return true;
}

bool FfVideoModelItem::setSubtitle(int id)
{
    if (!m_pInput || m_pInput->subtitleId == id
        || !listsStream(m_pInput->mediaInfo.subtitles, m_pInput->mediaInfo.subtitleCount, id))
        return false;
    m_pInput->subtitleId = id;
    return true;
}

// Qt::EditRole gives raw values, such as seconds for the lengths; any other role gets the display
// text, so the caller has to sort out the roles.
QVariant FfVideoModelItem::data(const char* key, int role) const
{
    const bool edit = role == Qt::EditRole;
    if (sameKey(key, ffvideo_column_name))
        return name();
    if (sameKey(key, ffvideo_column_filepath))
        return m_filePath;
    // A disc row shows the length of its titles together.
    double duration = m_duration;
    double trimmed = trimmedLength();
    if (!m_children.isEmpty()) {
        duration = trimmed = 0.0;
        // Titles of 3600 s and 1800 s, the second trimmed to 600 s, give 01:30:00 and 01:10:00.
        for (const FfVideoModelItem* child : m_children) {
            duration += child->duration();
            trimmed += child->trimmedLength();
        }
    }
    if (sameKey(key, ffvideo_column_duration))
        return edit ? QVariant(duration) : QVariant(clockText(duration));
    if (sameKey(key, ffvideo_column_trimmed_length))
        return edit ? QVariant(trimmed) : QVariant(clockText(trimmed));
    if (sameKey(key, ffvideo_column_profile))
        return outputCount() == 0 ? QString() : m_profileName;
    if (sameKey(key, ffvideo_column_output)) {
        if (outputCount() == 0)
            return QString();
        const QString extension = QString::fromUtf8(m_output.extension);
        // The editor gets the bare name, so that the user does not edit the extension the profile
        // sets.
        return edit || extension.isEmpty() ? m_outputName : m_outputName + QLatin1Char('.') + extension;
    }
    return {};
}

bool FfVideoModelItem::setData(const char* key, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !sameKey(key, ffvideo_column_output) || outputCount() == 0)
        return false;
    // Tested here because setOutputName keeps the old name without a word; false tells the caller
    // that the edit was not taken.
    if (safeOutputName(value.toString()).isEmpty())
        return false;
    setOutputName(value.toString());
    return true;
}
