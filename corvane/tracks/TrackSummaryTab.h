#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class ITrackMetadata;
class QLabel;

namespace Ui {
class TrackSummaryTab;
}

// The "Summary" tab of the track information editor: read-only properties of a track
// (name with duration, artist, album, kind, size and, by media class, bit rates,
// sample rate, format and codec, channels, tag version, encoder, dimensions, and for a
// device track its modification date, play count and last play), packed into the two
// grids so that no row is left empty for a property that is not shown.
class TrackSummaryTab : public QWidget
{
    Q_OBJECT
public:
    // What the tab shows, as read from the device library.
    struct Data
    {
        QString name;
        QString artist;
        QString album;
        QString kindText;
        QString format;
        QString channels;
        QString id3Version;
        QString encodedWith;
        qint64 duration = 0;  // milliseconds
        qint64 fileSize = 0;  // bytes
        int mediaClass = -1;  // 0 audio, 1 video, 2 other
        int audioBitRate = 0; // kbps
        int sampleRate = 0;   // Hz
        int videoBitRate = 0; // kbps
        int frameWidth = 0;
        int frameHeight = 0;
        // The rows below are shown for device tracks only.
        bool deviceTrack = false;
        qint64 dateModified = 0; // seconds since 1970 UTC
        int playCount = 0;
        qint64 lastPlayed = 0; // seconds since 1970 UTC
    };

    explicit TrackSummaryTab(QWidget* parent = nullptr);
    ~TrackSummaryTab() override;

    // Reads a device track through its metadata object, or, when that is null, a local
    // file through its tag handle (0: no data, and only name, kind and size show).
    static Data read(ITrackMetadata* metadata, int tagHandle);
    void load(ITrackMetadata* metadata, int tagHandle);
    void show(const Data& data);
    const Data& shownData() const { return m_data; }

    // The picture beside the names, which the editor paints.
    QLabel* pictureLabel() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TrackSummaryTab> m_ui;
    std::array<QLabel*, 9> m_leftNames{};
    std::array<QLabel*, 9> m_leftValues{};
    std::array<QLabel*, 9> m_rightNames{};
    std::array<QLabel*, 9> m_rightValues{};
    Data m_data;
};

// "H:mm:ss" from one hour on, else "m:ss", rounded to the nearest second.
QString durationText(qint64 milliseconds);
// The local date and time in the default locale's short format; "Unavailable" for 0 or less.
QString dateText(qint64 seconds);
