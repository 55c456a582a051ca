#include "tracks/TrackSummaryTab.h"
#include "ui_TrackSummaryTab.h"

#include "device/utils/WideText.h"

#include <transfer/ITrackMetadata.h>
#include <transfer/TagInfo.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLocale>

namespace {

// The editor's texts, in the editor's translation context (marked where they are used).
QString text(const char* source) { return QCoreApplication::translate("ID3InfoDlg", source); }

// Texts of a device track fill a buffer of this many wide characters.
constexpr int TextLength = 500;

QString deviceText(ITrackMetadata* metadata, bool (ITrackMetadata::*getter)(wchar_t*, int))
{
    return readWideText<TextLength>([&](wchar_t* buffer, int length) { return (metadata->*getter)(buffer, length); });
}

QString fileText(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

enum MediaClass {
    AudioClass = 0,
    VideoClass = 1,
    OtherClass = 2
};

// Fills the free rows of one grid in order.
class GridFiller
{
public:
    GridFiller(const std::array<QLabel*, 9>& names, const std::array<QLabel*, 9>& values, int first, int last)
        : m_names(names)
        , m_values(values)
        , m_next(first)
        , m_last(last)
    {
    }
    void add(const QString& name, const QString& value)
    {
        if (m_next > m_last)
            return;
        m_names[m_next]->setText(name);
        m_values[m_next]->setText(value);
        ++m_next;
    }

private:
    const std::array<QLabel*, 9>& m_names;
    const std::array<QLabel*, 9>& m_values;
    int m_next;
    int m_last;
};

} // namespace

QString durationText(qint64 milliseconds)
{
    // Whole hours, however many: a long audiobook does not wrap at a day.
    qint64 seconds = milliseconds / 1000;
    if (milliseconds % 1000 >= 500)
        ++seconds;
    const qint64 hours = seconds / 3600;
    const int minutes = int(seconds / 60 % 60);
    const int rest = int(seconds % 60);
    if (hours != 0)
        return QStringLiteral("%1:%2:%3")
                .arg(hours)
                .arg(minutes, 2, 10, QLatin1Char('0'))
                .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

QString dateText(qint64 seconds)
{
    if (seconds <= 0)
        return text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Unavailable"));
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime(), QLocale::ShortFormat);
}

TrackSummaryTab::TrackSummaryTab(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TrackSummaryTab>())
{
    m_ui->setupUi(this);
    m_leftNames = {m_ui->lblL1, m_ui->lblL2, m_ui->lblL3, m_ui->lblL4, m_ui->lblL5,
                   m_ui->lblL6, m_ui->lblL7, m_ui->lblL8, m_ui->lblL9};
    m_leftValues = {m_ui->lblL1V, m_ui->lblL2V, m_ui->lblL3V, m_ui->lblL4V, m_ui->lblL5V,
                    m_ui->lblL6V, m_ui->lblL7V, m_ui->lblL8V, m_ui->lblL9V};
    m_rightNames = {m_ui->lblR1, m_ui->lblR2, m_ui->lblR3, m_ui->lblR4, m_ui->lblR5,
                    m_ui->lblR6, m_ui->lblR7, m_ui->lblR8, m_ui->lblR9};
    m_rightValues = {m_ui->lblR1V, m_ui->lblR2V, m_ui->lblR3V, m_ui->lblR4V, m_ui->lblR5V,
                     m_ui->lblR6V, m_ui->lblR7V, m_ui->lblR8V, m_ui->lblR9V};
}

TrackSummaryTab::~TrackSummaryTab() = default;

QLabel* TrackSummaryTab::pictureLabel() const { return m_ui->lblSImage; }

TrackSummaryTab::Data TrackSummaryTab::read(ITrackMetadata* metadata, int tagHandle)
{
    Data data;
    if (metadata) {
        data.name = deviceText(metadata, &ITrackMetadata::title);
        data.artist = deviceText(metadata, &ITrackMetadata::artist);
        data.album = deviceText(metadata, &ITrackMetadata::album);
        data.kindText = deviceText(metadata, &ITrackMetadata::kindText);
        data.format = deviceText(metadata, &ITrackMetadata::format);
        data.channels = deviceText(metadata, &ITrackMetadata::channels);
        data.id3Version = deviceText(metadata, &ITrackMetadata::id3Version);
        data.encodedWith = deviceText(metadata, &ITrackMetadata::encodedWith);
        data.duration = metadata->duration();
        data.fileSize = metadata->fileSize();
        data.mediaClass = metadata->mediaClass();
        data.audioBitRate = metadata->audioBitRate();
        data.sampleRate = metadata->sampleRate();
        data.videoBitRate = metadata->videoBitRate();
        data.frameWidth = metadata->frameWidth();
        data.frameHeight = metadata->frameHeight();
        data.deviceTrack = true;
        data.dateModified = metadata->dateModified();
        data.playCount = metadata->playCount();
        data.lastPlayed = metadata->lastPlayed();
    } else if (tagHandle != 0) {
        data.name = fileText(gettitle(tagHandle));
        data.artist = fileText(getartist(tagHandle));
        data.album = fileText(getalbum(tagHandle));
        data.kindText = fileText(getFileKind(tagHandle));
        data.format = fileText(getVideoFormat(tagHandle));
        data.channels = fileText(getchannel(tagHandle));
        data.id3Version = fileText(getID3Version(tagHandle));
        data.encodedWith = fileText(getencodedwith(tagHandle));
        data.duration = getDuration(tagHandle);
        data.fileSize = getfilesize(tagHandle);
        data.mediaClass = getaduio_or_video(tagHandle);
        data.audioBitRate = getAudioBitRate(tagHandle);
        data.sampleRate = getSampleRate(tagHandle);
        data.videoBitRate = getVideoBitRate(tagHandle);
        // Only the low 16 bits of these two carry the size.
        data.frameWidth = quint16(getFrameWith(tagHandle));
        data.frameHeight = quint16(getFrameHight(tagHandle));
    }
    return data;
}

void TrackSummaryTab::load(ITrackMetadata* metadata, int tagHandle) { show(read(metadata, tagHandle)); }

void TrackSummaryTab::show(const Data& data)
{
    m_data = data;
    for (const auto* labels : {&m_leftNames, &m_leftValues, &m_rightNames, &m_rightValues}) {
        for (QLabel* label : *labels)
            label->clear();
    }
    m_ui->lblSName->setText(
            data.duration > 0
                    ? text(QT_TRANSLATE_NOOP("ID3InfoDlg", "%1 (%2)")).arg(data.name, durationText(data.duration))
                    : data.name);
    m_ui->lblSArtist->setText(data.artist);
    m_ui->lblSAlbum->setText(data.album);

    m_leftNames[0]->setText(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Kind:")));
    m_leftValues[0]->setText(data.kindText);
    m_leftNames[1]->setText(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Size:")));
    m_leftValues[1]->setText(
            text(QT_TRANSLATE_NOOP("ID3InfoDlg", "%1 MB")).arg(double(data.fileSize) / 1024 / 1024, 0, 'f', 2));

    GridFiller left(m_leftNames, m_leftValues, 2, 8);
    GridFiller right(m_rightNames, m_rightValues, 0, 6);
    const auto kbps = [](int rate) { return text(QT_TRANSLATE_NOOP("ID3InfoDlg", "%1 kbps")).arg(rate); };
    const auto playRows = [&] {
        if (!data.deviceTrack)
            return;
        left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Date Modified:")), dateText(data.dateModified));
        left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Plays:")), QString::number(data.playCount));
        left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Last Played:")), dateText(data.lastPlayed));
    };
    const auto textRow = [](GridFiller& grid, const char* name, const QString& value) {
        if (!value.isEmpty())
            grid.add(text(name), value);
    };

    switch (data.mediaClass) {
    case AudioClass:
        if (data.audioBitRate > 0)
            left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Bit Rate:")), kbps(data.audioBitRate));
        if (data.sampleRate > 0)
            left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Sample Rate:")),
                     text(QT_TRANSLATE_NOOP("ID3InfoDlg", "%1 kHz")).arg(double(data.sampleRate) / 1000, 0, 'f', 3));
        playRows();
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "Format:"), data.format);
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "Channels:"), data.channels);
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "ID3 Tag:"), data.id3Version);
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "Encoded with:"), data.encodedWith);
        break;
    case VideoClass:
        if (data.audioBitRate > 0)
            left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Bit Rate:")), kbps(data.audioBitRate));
        playRows();
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "Channels:"), data.channels);
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "Encoded with:"), data.encodedWith);
        if (data.videoBitRate > 0)
            right.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Total Bit Rates:")), kbps(data.videoBitRate));
        if (data.frameWidth > 0 && data.frameHeight > 0)
            right.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Video Dimensions:")),
                      text(QT_TRANSLATE_NOOP("ID3InfoDlg", "%1x%2")).arg(data.frameWidth).arg(data.frameHeight));
        textRow(right, QT_TRANSLATE_NOOP("ID3InfoDlg", "Video codec:"), data.format);
        break;
    case OtherClass:
        if (data.deviceTrack)
            left.add(text(QT_TRANSLATE_NOOP("ID3InfoDlg", "Date Modified:")), dateText(data.dateModified));
        break;
    default: break;
    }
}

void TrackSummaryTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        show(m_data);
    }
}
