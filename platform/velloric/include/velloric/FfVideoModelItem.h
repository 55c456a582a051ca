#pragma once

#include <velloric/COOutput.h>
#include <velloric/FfWatermark.h>
#include <velloric/VelloricGlobal.h>

#include <QImage>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <memory>

class FfSourceFeed;
struct AVVideoInfo;
struct CIInput;
class PrandelItem;

// Stream descriptions a disc reader knows better than the probe (their languages come
// from the disc's own tables).
struct FfAudioStreamInfo
{
    int id;
    char codecName[32];
    char languageCode[30];
};
struct FfSubtitleStreamInfo
{
    int id;
    char languageCode[14];
};

// One row of a conversion list: a source file, or a disc with its titles as children.
// The item owns its children, its edit block and its output settings.
class VELLORIC_EXPORT FfVideoModelItem
{
public:
    // Keys of the columns a list can show (FfVideoModel::setShownColumns).
    static const char* const ffvideo_column_name;
    static const char* const ffvideo_column_duration;
    static const char* const ffvideo_column_trimmed_length;
    static const char* const ffvideo_column_output;
    static const char* const ffvideo_column_profile;
    static const char* const ffvideo_column_filepath;

    // Kinds of source (sourceKind).
    enum SourceKind {
        FileSource = 0,
        DiscSource = 1,
        // Several sources written one after the other into one output; they are its
        // children.
        MergedSource = 2,
        DvdTitleSource = 4,
        BluRayTitleSource = 14
    };

    // An item without an edit block (a disc row, or a stand-in for tests).
    explicit FfVideoModelItem(const QString& filePath = QString(), double duration = 0.0);
    virtual ~FfVideoModelItem();
    FfVideoModelItem(const FfVideoModelItem&) = delete;
    FfVideoModelItem& operator=(const FfVideoModelItem&) = delete;

    // An item for a media file: probes it and fills the edit block (the whole source, its
    // first video and audio streams, no subtitle, the source's volume). Null, with the
    // reason in error, for a file that cannot be converted.
    static FfVideoModelItem* fromFile(const QString& path, QString* error);

    FfVideoModelItem* parentItem() const { return m_pParent; }
    virtual int childCount() const { return int(m_children.size()); }
    FfVideoModelItem* child(int row) const { return m_children.value(row, nullptr); }
    void appendChild(FfVideoModelItem* child);
    void moveChild(int from, int to) { m_children.move(from, to); }
    // Row among the parent's children; 0 for a top-level item.
    virtual int row() const;
    virtual int sourceKind() const { return m_sourceKind; }
    void setSourceKind(int kind) { m_sourceKind = kind; }
    bool isMerged() const { return sourceKind() == MergedSource; }
    // The item can be one of the parts of a merged item: it has an edit block and no
    // children. A fed source (a DVD title) is copied into a file of its own before the
    // merged output is made.
    virtual bool canMerge() const;
    // A copy of the item with its edits, profile and output name, for a merged item;
    // null for an item that cannot be merged.
    virtual FfVideoModelItem* clone() const;

    // How ffmpeg reads the source: empty for "-i file:<path>", otherwise the input
    // options and the input itself ("-f", "mpeg", "-i", "pipe:0").
    virtual QStringList inputArguments() const { return {}; }
    // The bytes for ffmpeg's standard input when inputArguments reads "pipe:0".
    virtual std::unique_ptr<FfSourceFeed> openSourceFeed() const;
    // The section is found by decoding, not by seeking (program and transport streams,
    // fed titles).
    virtual bool seeksByDecoding() const;
    // The source can still be read (the file is there, the disc is in its drive).
    virtual bool isSourceAvailable() const;

    QString filePath() const { return m_filePath; }
    // The file name, or the name a disc or title is shown by.
    QString name() const;
    void setDisplayName(const QString& name) { m_displayName = name; }
    // Length of the source in seconds.
    virtual double duration() const { return m_duration; }
    // Length of the section that is converted, in seconds.
    virtual double trimmedLength() const;
    // Start of that section, in seconds.
    double sectionStart() const;

    // The edit block of the source; null when the item has none (nothing to play).
    CIInput* input() const { return m_pInput; }
    // Points the item at a block kept by someone else (the item's own block stays).
    void setInput(CIInput* input) { m_pInput = input; }
    // The selected video stream of a block, null without one.
    static const AVVideoInfo* getSelectedVideo(const CIInput* input);

    Qt::CheckState checkState() const { return m_checkState; }
    void setCheckState(Qt::CheckState state) { m_checkState = state; }

    // 1 when the item has an output of its own, 0 when its parent's settings apply (a
    // disc row, whose titles have theirs, and the parts of a merged item).
    virtual int outputCount(int = 0) const;
    // Number of output parts: a file, a title or a merged item is written as one part.
    virtual int partCount(int = 1) const { return outputCount() > 0 ? 1 : 0; }
    // The output record of a part; null for a part the item does not have.
    COOutput* output(int part = 0, int = 0);
    const COOutput* output(int part = 0, int = 0) const;

    // The output profile chosen for the item (an index of the profile model); invalid
    // while none is chosen.
    QModelIndex profileIndex() const { return m_profileIndex; }
    // Takes the profile of index (of a PrandelModel): its settings go into the output
    // record. False, with the reason in error, when the profile cannot serve this source.
    virtual bool setProfile(const QModelIndex& index, int = 0, int = 0, QString* error = nullptr);
    virtual bool isProfileUsable(const PrandelItem* profile, int, bool, QString& error) const;

    // Base name the output file gets (without folder or extension).
    QString outputName() const { return m_outputName; }
    void setOutputName(const QString& name);

    // Audio track and subtitle that go into the output, by stream id (-1: none). True
    // when the choice changed; an id the source does not have is refused.
    bool setAudioTrack(int id);
    bool setSubtitle(int id);
    // What a disc's own tables say about its streams (languages above all); null where
    // the probe of the file is all there is.
    const QMap<int, FfAudioStreamInfo>* audioStreamInfo() const
    {
        return m_audioInfo.isEmpty() ? nullptr : &m_audioInfo;
    }
    const QMap<int, FfSubtitleStreamInfo>* subtitleStreamInfo() const
    {
        return m_subtitleInfo.isEmpty() ? nullptr : &m_subtitleInfo;
    }

    // Per cent of the item converted in the current run.
    int progress() const { return m_progress; }
    void setProgress(int percent) { m_progress = qBound(0, percent, 100); }

    // A picture of the source (a frame at a tenth of its length), made once on the first
    // call; sound-only sources and fed disc titles have none.
    void loadThumbnail();
    bool hasThumbnail() const { return !m_thumbnail.isNull(); }
    void thumbnail(QImage& image) const { image = m_thumbnail; }

    // What is drawn over the item's picture when it is converted.
    const FfWatermark& watermark() const { return m_watermark; }
    void setWatermark(const FfWatermark& watermark) { m_watermark = watermark; }

    int playState() const { return m_playState; }
    void setPlayState(int state) { m_playState = state; }

    // The column values by key: role 0 is the text a list shows, 2 the value to edit.
    QVariant data(const char* key, int role = 0) const;
    // Only the output name can be written (role 2).
    bool setData(const char* key, const QVariant& value, int role = 2);

protected:
    // Takes the block as the item's own edit block.
    void adoptInput(std::unique_ptr<CIInput> block);
    // Takes over what other shows and converts (not its place in a list or its children).
    void copyStateFrom(const FfVideoModelItem& other);
    void setDuration(double seconds) { m_duration = seconds; }
    QMap<int, FfAudioStreamInfo> m_audioInfo;
    QMap<int, FfSubtitleStreamInfo> m_subtitleInfo;

private:
    FfVideoModelItem* m_pParent = nullptr;
    QString m_displayName;
    QList<FfVideoModelItem*> m_children;
    QString m_filePath;
    double m_duration = 0.0;
    int m_sourceKind = FileSource;
    std::unique_ptr<CIInput> m_ownInput;
    CIInput* m_pInput = nullptr;
    COOutput m_output{};
    QString m_outputName;
    QString m_profileName;
    Qt::CheckState m_checkState = Qt::Checked;
    QPersistentModelIndex m_profileIndex;
    int m_progress = 0;
    int m_playState = 0;
    QImage m_thumbnail;
    bool m_thumbnailTried = false;
    FfWatermark m_watermark;
};
