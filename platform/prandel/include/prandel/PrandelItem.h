#pragma once

#include <prandel/PrandelGlobal.h>

#include <QJsonObject>
#include <QString>

class PrandelGroup;

// One output profile: the container and the codec settings a conversion writes. Its id is
// unique across all groups of the database; the same profile listed in another group
// (the all-profiles group) is the same object.
class PRANDEL_EXPORT PrandelItem
{
public:
    PrandelItem() = default;

    int profileID() const { return m_id; }
    void setProfileID(int id) { m_id = id; }
    // The group the profile belongs to (never the all-profiles group).
    PrandelGroup* group() const { return m_pGroup; }
    int groupID() const;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // A one-line summary of the settings, e.g. "H.264 1280x720 2500 kbit/s, AAC 160 kbit/s".
    QString summary() const;
    QString iconName() const { return m_icon; }

    // File name extension of the output, without the dot ("mp4", "m4r").
    QString extension() const { return m_extension; }
    // The FFmpeg muxer that writes it ("mp4", "ipod", "mp3").
    QString muxer() const { return m_muxer; }
    bool isAudioOnly() const { return m_audioOnly; }
    // The graphics-card encoder family ("cuda", "ati"), empty for a software profile.
    QString hardware() const { return m_hardware; }
    bool isUserProfile() const { return m_user; }

    // The video encoder ("libx264"); codec() is the same text.
    QString videoCodec() const { return m_videoCodec; }
    void setVideoCodec(const QString& codec) { m_videoCodec = codec; }
    QString codec() const { return m_videoCodec; }
    void setCodec(const QString& codec) { m_videoCodec = codec; }
    // Encoders the profile may use, joined by ";" ("libx264;h264_nvenc").
    QString codecList() const { return m_codecList; }
    QString h264Profile() const { return m_h264Profile; }
    QString h264Level() const { return m_h264Level; }
    QString preset() const { return m_preset; }

    // The largest picture the output may have; the source is scaled down to fit.
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    // Frames per second the output does not exceed.
    int frameRate() const { return m_frameRate; }
    void setFrameRate(int rate) { m_frameRate = rate; }
    // kbit/s
    int videoBitRate() const { return m_videoBitRate; }
    void setVideoBitRate(int rate) { m_videoBitRate = rate; }
    // The display ratio of the output; 0:0 keeps the source's.
    int displayRatioWidth() const { return m_ratioWidth; }
    void setDisplayRatioWidth(int width) { m_ratioWidth = width; }
    int displayRatioHeight() const { return m_ratioHeight; }
    void setDisplayRatioHeight(int height) { m_ratioHeight = height; }

    QString audioCodec() const { return m_audioCodec; }
    void setAudioCodec(const QString& codec) { m_audioCodec = codec; }
    int sampleRate() const { return m_sampleRate; }
    void setSampleRate(int rate) { m_sampleRate = rate; }
    // kbit/s
    int audioBitRate() const { return m_audioBitRate; }
    void setAudioBitRate(int rate) { m_audioBitRate = rate; }
    int channels() const { return m_channels; }
    void setChannels(int channels) { m_channels = channels; }

    // Longest output in seconds; 0 for no limit.
    double maxDuration() const { return m_maxDuration; }

    // Reads one profile of the database; false with the reason when it is not a usable one.
    bool fromJson(const QJsonObject& object, bool user, QString* error);
    QJsonObject toJson() const;

private:
    friend class PrandelGroup;

    int m_id = 0;
    PrandelGroup* m_pGroup = nullptr;
    QString m_name;
    QString m_icon;
    QString m_extension;
    QString m_muxer;
    bool m_audioOnly = false;
    QString m_hardware;
    bool m_user = false;
    QString m_videoCodec;
    QString m_codecList;
    QString m_h264Profile;
    QString m_h264Level;
    QString m_preset;
    int m_width = 0;
    int m_height = 0;
    int m_frameRate = 0;
    int m_videoBitRate = 0;
    int m_ratioWidth = 0;
    int m_ratioHeight = 0;
    QString m_audioCodec;
    int m_sampleRate = 0;
    int m_audioBitRate = 0;
    int m_channels = 0;
    double m_maxDuration = 0.0;
};
