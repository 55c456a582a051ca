/*
 * Reads a profile from JSON, checks it, writes it back and describes it in one line of text.
 * fromJson assigns the fields first and judges them afterwards, so after false the object holds
 * the refused values. toJson writes the keys that fromJson reads, and PrandelModel relies on this
 * pairing to check edited profiles and to undo a refused change; a new setting therefore has to be
 * added to both.
 */
#include <prandel/PrandelGroup.h>
#include <prandel/PrandelItem.h>

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("PrandelItem", text); }

// A plain word of letters, digits and "_.-": texts of the database end up as arguments
// of the encoder, where anything else has no business.
bool isWord(const QString& text)
{
    // all_of is true for an empty text, so settings that are left out pass here and the required
    // ones need their own test for emptiness.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('-');
    });
}

// A codec without a title here is shown under its own name.
QString codecTitle(const QString& codec)
{
    if (codec == QLatin1String("libx264") || codec.startsWith(QLatin1String("h264_")))
        return QStringLiteral("H.264");
    if (codec == QLatin1String("aac"))
        return QStringLiteral("AAC");
    if (codec == QLatin1String("libmp3lame"))
        return QStringLiteral("MP3");
    if (codec == QLatin1String("alac"))
        return QStringLiteral("ALAC");
    return codec;
}

} // namespace

// 0 stands for no group; it cannot clash with a group from the database, where ids start at 1.
int PrandelItem::groupID() const { return m_pGroup ? m_pGroup->groupID() : 0; }

// With libx264, 1280x720 at 2500 and aac at 128 this gives "H.264 1280x720 2500 kbit/s, AAC 128
// kbit/s". A bit rate of 0 is left out, and an audio-only profile shows the sound part alone.
QString PrandelItem::summary() const
{
    QString audio = codecTitle(m_audioCodec);
    if (m_audioBitRate > 0)
        audio = tr("%1 %2 kbit/s").arg(audio).arg(m_audioBitRate);
    if (m_audioOnly)
        return audio;
    QString video = tr("%1 %2x%3").arg(codecTitle(m_videoCodec)).arg(m_width).arg(m_height);
    if (m_videoBitRate > 0)
        video = tr("%1 %2 kbit/s").arg(video).arg(m_videoBitRate);
    return tr("%1, %2").arg(video, audio);
}

bool PrandelItem::fromJson(const QJsonObject& o, bool user, QString* error)
{
    const auto text = [&o](const char* key) { return o.value(QLatin1String(key)).toString().trimmed(); };
    // A missing key, a text and a fraction all read as 0, so the range tests below also catch
    // settings that are absent or of the wrong type.
    const auto number = [&o](const char* key) { return o.value(QLatin1String(key)).toInt(); };
    m_id = number("id");
    m_user = user;
    m_name = text("name");
    m_icon = text("icon");
    m_extension = text("ext").toLower();
    m_muxer = text("muxer");
    m_audioOnly = o.value(QLatin1String("audioOnly")).toBool();
    m_hardware = text("hw");
    m_videoCodec = text("videoCodec");
    m_codecList = text("codecList");
    m_h264Profile = text("h264Profile");
    m_h264Level = text("h264Level");
    m_preset = text("preset");
    m_width = number("width");
    m_height = number("height");
    m_frameRate = number("frameRate");
    m_videoBitRate = number("videoBitRate");
    const QJsonArray ratio = o.value(QLatin1String("dar")).toArray();
    // Anything but exactly two entries counts as no ratio, stored as 0:0.
    m_ratioWidth = ratio.size() == 2 ? ratio.at(0).toInt() : 0;
    m_ratioHeight = ratio.size() == 2 ? ratio.at(1).toInt() : 0;
    m_audioCodec = text("audioCodec");
    m_sampleRate = number("sampleRate");
    m_audioBitRate = number("audioBitRate");
    m_channels = number("channels");
    m_maxDuration = o.value(QLatin1String("maxDuration")).toDouble();

    // The name and the reason are filled in by one arg() call, so a "%3" inside a profile name is
    // not taken for a place marker.
    const auto fail = [&](const QString& reason) {
        *error = tr("profile %1 (%2): %3").arg(m_id).arg(m_name, reason);
        return false;
    };
    if (m_id < 1 || m_id > 65535)
        return fail(tr("the id lies outside 1 to 65535"));
    if (m_name.isEmpty())
        return fail(tr("it has no name"));
    if (m_extension.isEmpty() || m_muxer.isEmpty())
        return fail(tr("it names no file type"));
    for (const QString& word :
         {m_extension, m_muxer, m_hardware, m_videoCodec, m_h264Profile, m_h264Level, m_preset, m_audioCodec}) {
        if (!isWord(word))
            return fail(tr("\"%1\" is not a plain word").arg(word));
    }
    // An audio bit rate of 0 is allowed, unlike a video bit rate of 0 below.
    if (m_audioCodec.isEmpty() || m_sampleRate <= 0 || m_channels <= 0 || m_audioBitRate < 0)
        return fail(tr("its sound settings are incomplete"));
    if (!m_audioOnly) {
        // Both sides must be even and at least 16: 854x480 passes, 853x480 does not.
        if (m_videoCodec.isEmpty() || m_width < 16 || m_height < 16 || m_width % 2 || m_height % 2)
            return fail(tr("its picture settings are incomplete"));
        if (m_frameRate <= 0 || m_videoBitRate <= 0)
            return fail(tr("it has no frame rate or video bit rate"));
    }
    // Both parts are set or neither is: 16:9 and 0:0 pass, 16:0 fails.
    if (m_ratioWidth < 0 || m_ratioHeight < 0 || (m_ratioWidth == 0) != (m_ratioHeight == 0))
        return fail(tr("its display ratio is not a ratio"));
    if (m_maxDuration < 0)
        return fail(tr("its longest length is negative"));
    // PrandelModel::isShown filters by these same names. A name added here needs a case there too,
    // or its profiles are shown whatever the switches say.
    if (m_hardware != QLatin1String("") && m_hardware != QLatin1String("cuda") && m_hardware != QLatin1String("ati"))
        return fail(tr("its graphics card \"%1\" is unknown").arg(m_hardware));
    return true;
}

// The user flag is not written; whoever reads the object back passes it to fromJson.
QJsonObject PrandelItem::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("id"), m_id);
    o.insert(QLatin1String("name"), m_name);
    if (!m_icon.isEmpty())
        o.insert(QLatin1String("icon"), m_icon);
    o.insert(QLatin1String("ext"), m_extension);
    o.insert(QLatin1String("muxer"), m_muxer);
    o.insert(QLatin1String("audioOnly"), m_audioOnly);
    if (!m_hardware.isEmpty())
        o.insert(QLatin1String("hw"), m_hardware);
    // Picture settings of an audio-only profile are dropped, so they come back empty or 0 after a
    // round trip.
    if (!m_audioOnly) {
        o.insert(QLatin1String("videoCodec"), m_videoCodec);
        o.insert(QLatin1String("codecList"), m_codecList);
        o.insert(QLatin1String("h264Profile"), m_h264Profile);
        o.insert(QLatin1String("h264Level"), m_h264Level);
        o.insert(QLatin1String("preset"), m_preset);
        o.insert(QLatin1String("width"), m_width);
        o.insert(QLatin1String("height"), m_height);
        o.insert(QLatin1String("frameRate"), m_frameRate);
        o.insert(QLatin1String("videoBitRate"), m_videoBitRate);
        o.insert(QLatin1String("dar"), QJsonArray{m_ratioWidth, m_ratioHeight});
    }
    o.insert(QLatin1String("audioCodec"), m_audioCodec);
    o.insert(QLatin1String("sampleRate"), m_sampleRate);
    o.insert(QLatin1String("audioBitRate"), m_audioBitRate);
    o.insert(QLatin1String("channels"), m_channels);
    // A left-out length reads back as 0, so nothing is lost.
    if (m_maxDuration > 0)
        o.insert(QLatin1String("maxDuration"), m_maxDuration);
    return o;
}
