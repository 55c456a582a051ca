#pragma once

#include <mipsora/MediaRecords.h>
#include <mipsora/MipsoraGlobal.h>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <qwindowdefs.h>

#include <functional>
#include <memory>

class QIODevice;

// The media library's preview player: it plays the source of one edit block (a file,
// or a section of it) with the block's volume and fades, and hands the decoded pictures
// to its owner one at a time. Its file information call is static and re-entrant, so
// worker threads may ask about files without a player.
//
// The transport calls act at once: ffPreviewState() tells the new state as soon as a
// call returns, and each call that changes the state announces it as its last step
// (previewStarted, previewPaused, previewStopped). Everything the player notices on its
// own (the end of the media or of the section, a file that went away, a source it
// cannot decode) stops it later, from the event loop, with previewStopped; such a stop
// is dropped when the owner has stopped or prepared the player again meanwhile. A slot
// may delete the player while it handles any of its signals.
class MIPSORA_EXPORT QFFPreviewWrapper : public QObject
{
    Q_OBJECT
public:
    enum FfPreviewState {
        FfPreviewStopped = 0,
        FfPreviewPaused = 1,
        FfPreviewPlaying = 2
    };
    Q_ENUM(FfPreviewState)

    explicit QFFPreviewWrapper(QObject* parent = nullptr);
    ~QFFPreviewWrapper() override;

    // Fills info (zero-filled by the caller) with the duration and the streams of the
    // file at path (a local path, "ufile:" + a local path, or the name of media kept in
    // MemorySources). False when the file cannot be opened or holds no stream; info then
    // keeps what was known.
    static bool GetFileInfo(const QString& path, AVFileMediaInfo* info);
    // The same for one player: false when the file cannot be previewed.
    bool GetFileInfoInternal(const QString& path, AVFileMediaInfo* info);

    FfPreviewState ffPreviewState() const;

    // Prepares the source of input for playing and stops what played before. Everything
    // needed is copied from the block now, so the caller may change it afterwards.
    // itemBlock: the block is a conversion item's, with its picture stream chosen (the
    // pictures handed out are the source's; the owner applies the item's picture edits).
    // pictureSize: the size the pictures are handed out in (their own size when empty);
    // pictures are decoded whenever the block has a picture stream. The section played
    // is [start, start + length) of the block, the whole source when the length is not
    // positive. The native window is not needed: pictures are pulled with
    // retrieveOutputRender. A protected source is accepted but never plays. A "mem:"
    // path plays the bytes MemorySources keeps under that name, copied now, so the name
    // may go while they play. False when the block names no readable media (an empty or
    // over-long path, a missing file, a memory name not kept, no stream in its
    // information).
    bool Init(bool itemBlock, const QSize& reserved, const QSize& pictureSize, const QSize& sourceSize, bool reserved2,
              WId window, const CIInput* input);

    // Opens the bytes of a source that has no file the back end can open by name (a
    // disc title, whose block names the disc). A new device each time playing starts;
    // it is read on the GUI thread and deleted when the playing stops.
    using SourceOpener = std::function<std::unique_ptr<QIODevice>()>;
    // For the next Init only: the source is read from the devices open hands out, not
    // from the block's path; nameHint tells the back end the kind of stream ("title.mpg").
    // originMs is the stream's first time stamp, where the source's time 0 lies (the
    // block's section, seeks and reported positions are counted from there). Init then
    // needs only the block's stream information.
    void setSourceOpener(SourceOpener open, const QString& nameHint, qint64 originMs = 0);

    // Start or resume; false when nothing playable is prepared.
    bool Play();
    bool Pause();
    // Stops and lets go of the source file; announces previewStopped only when it was
    // playing or paused.
    bool Stop();
    // Jumps to a position of the source, in whole seconds, kept inside the section;
    // false while stopped.
    bool SeekPos(int seconds);
    // Forgets the last picture; called by the owner after each stop report. The
    // prepared source stays, so Play starts it again.
    void reset();

    // Takes the effect record of the block (its volume is heard at once); the volume
    // unit is the prepared block's (percent in file blocks, 1/256 in item blocks).
    bool SetEffect(const CIEffect* effect);

    // The newest picture since the last call, in the prepared picture size; false when
    // none arrived since.
    bool retrieveOutputRender(QImage& image);

    // The level handed to the sound output, 0 to 1, fades included. It is worked out
    // also where no sound device exists (playback then runs muted).
    double outputVolume() const;
    // Whether a sound device plays the sound.
    bool hasAudioOutput() const;
    // The playing position of the source, in milliseconds.
    qint64 positionMs() const;

signals:
    void previewStarted();
    void previewPaused();
    void previewStopped(bool failed);
    // Position on the source's timeline, in whole seconds, whenever the second changes.
    void progressChanged(int seconds);
    // A new picture is ready (its time on the source, in seconds).
    void gotOutputRender(double seconds);

private:
    // Stops the run and announces it when one was going.
    void stopPlaying(bool failed);

    struct Private;
    std::unique_ptr<Private> d;
};
