// The playing half of the preview player, on Qt Multimedia. The decoding back end is
// the platform's default one (GStreamer). The back end is brought up on the first play,
// not with the player: the preview pane exists from start-up, and loading the media
// back end (and on a first start building its plugin registry) would otherwise be paid
// before the main window shows, for a preview the user may never start. It needs a sound output to play a file that
// has only sound, and plays into it also where the machine has no sound device; the
// output is then muted. (The FFmpeg back end of Qt 6.4 crashes on an output without a
// device, so under that back end the output is attached only where a device exists.)

#include <mipsora/MemorySources.h>
#include <mipsora/QFFPreviewWrapper.h>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstring>
#include <functional>

namespace {

Q_LOGGING_CATEGORY(lcPreview, "corvane.mipsora", QtInfoMsg)

// How often the level follows a fade while playing.
constexpr int FadeStepMs = 50;

// Positions reported before the start of the section is reached (the back end may play
// a moment from the beginning until it can seek) are not the section's.
constexpr qint64 SeekSettleMs = 1000;

// The path an edit block names; empty when it names none: a path that fills the whole
// field has lost its end.
QString pathOf(const CIInput& input)
{
    const void* end = std::memchr(input.path, '\0', sizeof(input.path));
    if (!end || input.path[0] == '\0')
        return {};
    return QString::fromUtf8(input.path);
}

// The local file a block's path names.
QString localPathOf(const QString& path)
{
    if (MemorySources::isMemoryName(path))
        return {};
    return path.startsWith(QLatin1String("ufile:")) ? path.mid(6) : path;
}

} // namespace

// The Qt Multimedia objects of one player, made when it first plays.
struct PlaybackEngine
{
    PlaybackEngine()
    {
        soundDevice = !QMediaDevices::audioOutputs().isEmpty();
        if (soundDevice || qgetenv("QT_MEDIA_BACKEND") != "ffmpeg") {
            audio = std::make_unique<QAudioOutput>();
            audio->setMuted(!soundDevice);
            player.setAudioOutput(audio.get());
        }
        player.setVideoSink(&sink);
    }

    bool soundDevice = false;
    std::unique_ptr<QAudioOutput> audio;
    QVideoSink sink;
    QMediaPlayer player;
};

struct QFFPreviewWrapper::Private
{
    explicit Private(QFFPreviewWrapper* owner)
        : q(owner)
    {
        fadeTimer.setInterval(FadeStepMs);
    }

    // The back end, brought up on first use.
    PlaybackEngine& engineNow();

    // The position on the source's timeline: the back end's, less where the source's
    // time begins.
    qint64 position() const { return engine ? qMax<qint64>(0, engine->player.position() - originMs) : 0; }

    // Runs f from the event loop unless the player was stopped or prepared again
    // meanwhile; dropped with the player.
    void post(std::function<void()> f)
    {
        const quint64 run = generation;
        QMetaObject::invokeMethod(
                q,
                [this, run, f = std::move(f)] {
                    if (generation == run)
                        f();
                },
                Qt::QueuedConnection);
    }

    bool hasSection() const { return sectionEndMs > 0; }

    // The level for a position: the effect's volume in the block's unit, times the fades.
    double levelAt(qint64 positionMs) const
    {
        const double unit = marker == CIInput::FileBlockMarker ? 100.0 : double(CIInput::ItemVolumeUnity);
        double level = qBound(0.0, effect.volume / unit, 1.0);
        const qint64 intoSection = positionMs - sectionStartMs;
        if (fadeInMs > 0 && intoSection < fadeInMs)
            level *= qBound(0.0, double(intoSection) / fadeInMs, 1.0);
        const qint64 end = hasSection() ? sectionEndMs : durationMs;
        if (fadeOutMs > 0 && end > 0 && end - positionMs < fadeOutMs)
            level *= qBound(0.0, double(end - positionMs) / fadeOutMs, 1.0);
        return level;
    }

    void applyLevel(qint64 positionMs)
    {
        level = levelAt(positionMs);
        if (engine && engine->audio)
            engine->audio->setVolume(float(level));
    }

    void applyPendingSeek()
    {
        if (pendingSeekMs < 0 || state == FfPreviewStopped || !engine)
            return;
        QMediaPlayer& player = engine->player;
        if (!player.isSeekable()) {
            // A source that cannot seek plays from its beginning.
            if (player.mediaStatus() == QMediaPlayer::BufferedMedia)
                pendingSeekMs = -1;
            return;
        }
        seekTo(pendingSeekMs);
        pendingSeekMs = -1;
    }

    // After a seek the back end counts positions from the source's time 0; before the
    // first one, a program stream's positions are its raw time stamps.
    void seekTo(qint64 targetMs)
    {
        engine->player.setPosition(targetMs);
        originMs = 0;
    }

    void onPosition(qint64 positionMs)
    {
        if (state == FfPreviewStopped || pendingSeekMs >= 0)
            return;
        positionMs -= originMs;
        if (positionMs < sectionStartMs - SeekSettleMs)
            return;
        positionMs = qMax(positionMs, sectionStartMs);
        if (hasSection() && positionMs >= sectionEndMs) {
            stopLater(false);
            return;
        }
        applyLevel(positionMs);
        const int second = int(positionMs / 1000);
        if (second != lastSecond) {
            lastSecond = second;
            post([this, second] { emit q->progressChanged(second); });
        }
    }

    void onFrame(const QVideoFrame& picture)
    {
        if (!withVideo || state == FfPreviewStopped || !picture.isValid())
            return;
        frame = picture;
        newFrame = true;
        if (renderAnnounced)
            return;
        renderAnnounced = true;
        post([this] {
            renderAnnounced = false;
            if (newFrame)
                emit q->gotOutputRender(frame.startTime() / 1e6 - originMs / 1e3);
        });
    }

    void stopLater(bool failed)
    {
        post([this, failed] { q->stopPlaying(failed); });
    }

    // The source is a file the back end opens by name.
    bool fromFile() const { return memory.isNull() && !opener; }

    // The file watcher knows the path only while the source is open.
    void watch(bool on)
    {
        if (!watcher.files().isEmpty())
            watcher.removePaths(watcher.files());
        if (on && fromFile())
            watcher.addPath(localPath);
    }

    QFFPreviewWrapper* q;
    std::unique_ptr<PlaybackEngine> engine;
    QFileSystemWatcher watcher;
    QTimer fadeTimer;

    FfPreviewState state = FfPreviewStopped;
    // Counts the runs: each stop and each preparation starts a new one, so reports of
    // an earlier run are dropped.
    quint64 generation = 0;

    // The prepared source, copied from the block.
    bool prepared = false;
    bool protectedSource = false;
    bool withVideo = false;
    QString localPath;
    // Media played from memory: the bytes (null for a file), the name they were kept
    // under, and the device the back end reads them through while they play.
    QByteArray memory;
    QString memoryName;
    std::unique_ptr<QBuffer> buffer;
    // A source read through devices of its owner's (a disc title): how to open one, the
    // name that hints at its kind, and the device while it plays. The next Init takes
    // the opener handed in before it.
    SourceOpener nextOpener;
    QString nextOpenerName;
    qint64 nextOriginMs = 0;
    SourceOpener opener;
    QString openerName;
    // Where the source's time begins on the back end's timeline (a program stream's first
    // time stamp), and the part of it still to subtract from the positions the back end
    // reports in this run.
    qint64 streamOriginMs = 0;
    qint64 originMs = 0;
    std::unique_ptr<QIODevice> device;
    QSize pictureSize;
    int marker = 0;
    CIEffect effect{};
    qint64 durationMs = 0;
    qint64 sectionStartMs = 0;
    qint64 sectionEndMs = 0;
    qint64 fadeInMs = 0;
    qint64 fadeOutMs = 0;

    // The run.
    qint64 pendingSeekMs = -1;
    int lastSecond = -1;
    double level = 0.0;
    QVideoFrame frame;
    bool newFrame = false;
    bool renderAnnounced = false;
};

PlaybackEngine& QFFPreviewWrapper::Private::engineNow()
{
    if (engine)
        return *engine;
    engine = std::make_unique<PlaybackEngine>();
    Private* p = this;
    QMediaPlayer* player = &engine->player;
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, q, [p](QMediaPlayer::MediaStatus status) {
        switch (status) {
        case QMediaPlayer::EndOfMedia: p->stopLater(false); break;
        case QMediaPlayer::InvalidMedia: p->stopLater(true); break;
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia: p->applyPendingSeek(); break;
        default: break;
        }
    });
    QObject::connect(player, &QMediaPlayer::seekableChanged, q, [p] { p->applyPendingSeek(); });
    QObject::connect(player, &QMediaPlayer::positionChanged, q, [p](qint64 position) { p->onPosition(position); });
    QObject::connect(player, &QMediaPlayer::errorOccurred, q, [p](QMediaPlayer::Error, const QString& text) {
        if (p->state == FfPreviewStopped)
            return;
        qCWarning(lcPreview) << "cannot play"
                             << (p->opener            ? p->openerName
                                 : p->memory.isNull() ? p->localPath
                                                      : p->memoryName)
                             << ":" << text;
        p->stopLater(true);
    });
    QObject::connect(&engine->sink, &QVideoSink::videoFrameChanged, q,
                     [p](const QVideoFrame& frame) { p->onFrame(frame); });
    return *engine;
}

QFFPreviewWrapper::QFFPreviewWrapper(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    Private* p = d.get();
    connect(&p->watcher, &QFileSystemWatcher::fileChanged, this, [p](const QString& path) {
        if (p->state != FfPreviewStopped && !QFileInfo::exists(path)) {
            qCDebug(lcPreview) << "the file went away while it played:" << path;
            p->stopLater(true);
        }
    });
    connect(&p->fadeTimer, &QTimer::timeout, this, [p] { p->applyLevel(p->position()); });
}

QFFPreviewWrapper::~QFFPreviewWrapper()
{
    // The back end reports its own end while it goes; nothing may reach this object then.
    if (d->engine) {
        d->engine->player.disconnect(this);
        d->engine->sink.disconnect(this);
    }
    d->watcher.disconnect(this);
    d->fadeTimer.disconnect(this);
    if (d->engine)
        d->engine->player.stop();
    // The back end goes before the memory device it may still read.
    d->engine.reset();
    d->buffer.reset();
    d->device.reset();
}

QFFPreviewWrapper::FfPreviewState QFFPreviewWrapper::ffPreviewState() const { return d->state; }

bool QFFPreviewWrapper::Init(bool, const QSize&, const QSize& pictureSize, const QSize&, bool, WId,
                             const CIInput* input)
{
    if (d->state != FfPreviewStopped) {
        QPointer<QFFPreviewWrapper> self(this);
        Stop();
        if (!self)
            return false;
    }
    ++d->generation;
    d->prepared = false;
    d->protectedSource = false;
    d->frame = QVideoFrame();
    d->newFrame = false;
    d->opener = std::move(d->nextOpener);
    d->openerName = d->nextOpenerName;
    d->streamOriginMs = d->opener ? d->nextOriginMs : 0;
    d->originMs = d->streamOriginMs;
    d->nextOpener = nullptr;
    d->nextOpenerName.clear();
    d->nextOriginMs = 0;
    if (!input) {
        d->opener = nullptr;
        return false;
    }

    const QString named = pathOf(*input);
    const AVFileMediaInfo& info = input->mediaInfo;
    const bool hasStreams = info.videoStreamCount > 0 || info.audioStreamCount > 0;
    d->memory = QByteArray();
    d->memoryName.clear();
    d->localPath.clear();
    if (d->opener) {
        if (!hasStreams) {
            qCDebug(lcPreview) << "no streams to play in" << d->openerName;
            d->opener = nullptr;
            return false;
        }
    } else if (MemorySources::isMemoryName(named)) {
        const QByteArray bytes = MemorySources::bytes(named);
        if (bytes.isNull() || !hasStreams) {
            qCDebug(lcPreview) << "nothing kept in memory to play under" << named;
            return false;
        }
        d->memory = bytes;
        d->memoryName = named;
    } else {
        const QFileInfo file(localPathOf(named));
        if (named.isEmpty() || !file.isFile() || !file.isReadable() || !hasStreams) {
            qCDebug(lcPreview) << "nothing to play in"
                               << QString::fromUtf8(input->path, int(qstrnlen(input->path, 511)));
            return false;
        }
        d->localPath = file.absoluteFilePath();
    }

    d->withVideo = info.videoStreamCount > 0;
    d->pictureSize = pictureSize;
    d->marker = input->marker;
    d->effect = input->effect;
    d->durationMs = qint64(info.duration * 1000.0);
    const bool section = input->sectionLength > 0.0;
    d->sectionStartMs = section ? qint64(qMax(0.0, input->sectionStart) * 1000.0) : 0;
    d->sectionEndMs = section ? d->sectionStartMs + qint64(input->sectionLength * 1000.0) : 0;
    d->fadeInMs = qint64(qMax(0.0, input->fadeIn) * 1000.0);
    d->fadeOutMs = qint64(qMax(0.0, input->fadeOut) * 1000.0);
    d->protectedSource = (info.flags & 3) == 3;
    d->prepared = true;
    d->applyLevel(d->sectionStartMs);
    return true;
}

bool QFFPreviewWrapper::Play()
{
    if (!d->prepared || d->protectedSource)
        return false;
    if (d->state == FfPreviewPlaying)
        return true;
    if (d->fromFile() && !QFileInfo::exists(d->localPath)) {
        stopPlaying(true);
        return false;
    }
    if (d->state == FfPreviewStopped) {
        ++d->generation;
        d->pendingSeekMs = d->sectionStartMs > 0 ? d->sectionStartMs : -1;
        d->originMs = d->streamOriginMs;
        d->lastSecond = -1;
        d->watch(true);
        QMediaPlayer& player = d->engineNow().player;
        if (d->opener) {
            d->device = d->opener();
            if (!d->device || !(d->device->isOpen() || d->device->open(QIODevice::ReadOnly))) {
                qCWarning(lcPreview) << "cannot read" << d->openerName;
                d->device.reset();
                d->watch(false);
                return false;
            }
            player.setSourceDevice(d->device.get(), QUrl(d->openerName));
        } else if (d->memory.isNull()) {
            player.setSource(QUrl::fromLocalFile(d->localPath));
        } else {
            d->buffer = std::make_unique<QBuffer>();
            d->buffer->setData(d->memory);
            d->buffer->open(QIODevice::ReadOnly);
            // The back end reads the device; the name only hints at its kind.
            player.setSourceDevice(d->buffer.get(),
                                   QUrl(QStringLiteral("attachment.") + MemorySources::subtypeOf(d->memoryName)));
        }
    }
    d->applyLevel(qMax(d->position(), d->sectionStartMs));
    d->engineNow().player.play();
    if (d->fadeInMs > 0 || d->fadeOutMs > 0)
        d->fadeTimer.start();
    d->state = FfPreviewPlaying;
    emit previewStarted();
    return true;
}

void QFFPreviewWrapper::setSourceOpener(SourceOpener open, const QString& nameHint, qint64 originMs)
{
    d->nextOpener = std::move(open);
    d->nextOpenerName = nameHint;
    d->nextOriginMs = qMax<qint64>(0, originMs);
}

bool QFFPreviewWrapper::Pause()
{
    if (d->state != FfPreviewPlaying)
        return false;
    d->engineNow().player.pause();
    d->fadeTimer.stop();
    d->state = FfPreviewPaused;
    emit previewPaused();
    return true;
}

bool QFFPreviewWrapper::Stop()
{
    stopPlaying(false);
    return true;
}

void QFFPreviewWrapper::stopPlaying(bool failed)
{
    const bool wasRunning = d->state != FfPreviewStopped;
    ++d->generation;
    d->state = FfPreviewStopped;
    d->pendingSeekMs = -1;
    d->fadeTimer.stop();
    d->watch(false);
    if (d->engine && (!d->engine->player.source().isEmpty() || d->engine->player.sourceDevice())) {
        d->engine->player.stop();
        // Lets go of the file or the memory device.
        d->engine->player.setSource(QUrl());
    }
    d->buffer.reset();
    d->device.reset();
    if (wasRunning)
        emit previewStopped(failed);
}

bool QFFPreviewWrapper::SeekPos(int seconds)
{
    if (d->state == FfPreviewStopped)
        return false;
    qint64 target = qint64(seconds) * 1000;
    const qint64 end = d->hasSection() ? d->sectionEndMs : d->durationMs;
    target = qMax(target, d->sectionStartMs);
    if (end > 0)
        target = qMin(target, end);
    if (d->pendingSeekMs >= 0)
        d->pendingSeekMs = target;
    else
        d->seekTo(target);
    return true;
}

void QFFPreviewWrapper::reset()
{
    d->frame = QVideoFrame();
    d->newFrame = false;
}

bool QFFPreviewWrapper::SetEffect(const CIEffect* effect)
{
    if (!effect)
        return false;
    d->effect = *effect;
    d->applyLevel(d->state == FfPreviewStopped ? d->sectionStartMs : d->position());
    return true;
}

bool QFFPreviewWrapper::retrieveOutputRender(QImage& image)
{
    if (!d->newFrame || !d->frame.isValid())
        return false;
    d->newFrame = false;
    QImage picture = d->frame.toImage();
    if (picture.isNull())
        return false;
    if (d->pictureSize.isValid() && !d->pictureSize.isEmpty() && picture.size() != d->pictureSize)
        picture = picture.scaled(d->pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = picture;
    return true;
}

double QFFPreviewWrapper::outputVolume() const { return d->level; }

bool QFFPreviewWrapper::hasAudioOutput() const { return d->engineNow().soundDevice; }

qint64 QFFPreviewWrapper::positionMs() const { return d->position(); }
