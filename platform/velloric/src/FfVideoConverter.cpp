/*
 * Converts one output of a model item at a time by running ffmpeg as a child process, and paints a
 * preview of the picture being made. onConvert checks the item, copies any fed parts of a merged
 * item into files first, then has start build the command line and launch ffmpeg. From there Qt
 * signals drive the work: ffmpeg's output becomes progress positions, a timer reloads the preview
 * picture, and the process end is judged in finished. Each way a part can end goes through stop,
 * which returns the state to Idle and queues convertStopped. Callers set the item with
 * setCurrentItem before onConvert.
 */
#include "FfVideoConverter.h"

#include "FfFeedExtractor.h"
#include "FfSourceFeed.h"

#include "COOutput.h"
#include "FfCommandBuilder.h"
#include "FfVideoModel.h"
#include "FfVideoModelItem.h"

#include <mipsora/Acceleration.h>
#include <mipsora/MediaRecords.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <functional>

#include <sched.h>
#include <signal.h>

Q_LOGGING_CATEGORY(lcVelloric, "corvane.velloric", QtInfoMsg)

namespace {

// How long a cancelled ffmpeg may take to finish its file before it is killed.
constexpr int CancelGraceMs = 3000;
constexpr int PreviewRefreshMs = 1000;
// The copy has no progress signal here, so a timer at this rate repaints the widget to bring its
// percentage up to date.
constexpr int CopyRefreshMs = 500;
// errorTail keeps only the last 16384 bytes of ffmpeg's error output, so a long run with many
// warnings cannot grow it. failureText and the log therefore see the end of the messages, not
// their beginning.
constexpr int ErrorTailBytes = 16 * 1024;

// One path for the whole process: setting it through any converter changes it for all of them. The
// string is built on first use, so no order of static initialisation matters.
QString& logPath()
{
    static QString path;
    return path;
}

// Text from ffmpeg goes into the log on one line, control characters spelled out.
QString forLog(const QString& text)
{
    // A newline becomes \n and an escape character (0x1B) becomes \x1b, so text from ffmpeg cannot
    // start a line of its own in the log.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// The parts of a merged item as the command builder takes them.
QList<FfMergePart> mergePartsOf(const FfVideoModelItem* item)
{
    QList<FfMergePart> parts;
    for (int i = 0; item && i < item->childCount(); ++i) {
        const FfVideoModelItem* child = item->child(i);
        FfMergePart part;
        part.input = child->input();
        part.watermark = child->watermark();
        part.inputArguments = child->inputArguments();
        part.seekByDecoding = child->seeksByDecoding();
        parts.append(part);
    }
    return parts;
}

// The items whose sources and watermarks a part reads: the item, or a merged item's parts.
QList<const FfVideoModelItem*> sourcesOf(const FfVideoModelItem* item)
{
    QList<const FfVideoModelItem*> sources;
    if (item && item->isMerged()) {
        for (int i = 0; i < item->childCount(); ++i)
            sources.append(item->child(i));
    } else if (item) {
        sources.append(item);
    }
    return sources;
}

// A part of a merged item that reaches ffmpeg through its standard input (a DVD title).
bool isFed(const FfVideoModelItem* part) { return part->inputArguments().contains(QStringLiteral("pipe:0")); }

// Blank output still splits into one empty element, so the result is an empty string and
// failureText falls back to its plain message.
QString lastLine(const QByteArray& errors)
{
    const QList<QByteArray> lines = errors.trimmed().split('\n');
    return lines.isEmpty() ? QString() : QString::fromUtf8(lines.last().trimmed());
}

} // namespace

struct FfVideoConverter::Private
{
    // Paused covers a stopped ffmpeg as well as a paused copy. Idle also serves as a guard: late
    // callbacks from the process or the copy find it and do nothing.
    enum class State {
        Idle,
        Running,
        Paused
    };

    FfVideoConverter* q = nullptr;
    QProcess* process = nullptr;
    QTimer killTimer;
    QTimer previewTimer;
    // Holds the one picture ffmpeg rewrites during a run. The folder lives as long as the
    // converter and is removed with it.
    QTemporaryDir previewDir;

    // Persistent, because rows may move or vanish in the model while a part runs. item() looks the
    // pointer up afresh each time and gives null once the row is gone.
    QPersistentModelIndex index;
    int part = 0;
    int threads = 0;
    quint32 cpuMask = 0;
    double totalLength = 0.0;
    // Length in position units of the parts ended since setTotalConvertLength. Failed and
    // cancelled parts count too, because stop adds the length of each part it ends.
    int finishedUnits = 0;

    State state = State::Idle;
    bool cancelling = false;
    // True only when the output path did not exist before this part. It is the permission to
    // delete that file after a failure or cancel, so a file that was already there is never
    // removed.
    bool madeOutput = false;
    // Limits the fallback from a hardware encoder to one try per part. Without it a software run
    // that also fails early would be started again without end.
    bool triedSoftware = false;
    // Set by the first valid time ffmpeg reports. It tells an encoder that could not start from
    // one that failed midway, and only the first is retried in software.
    bool gotProgress = false;
    QStringList arguments;
    QString outputPath;
    double startSeconds = 0.0;
    double lengthSeconds = 0.0;
    double convertedSeconds = 0.0;
    // Last position sent, or -1 when none was. Equal positions are not sent twice.
    int lastPosition = -1;
    // Output not yet ended by a newline. A read may stop in the middle of a line, and the rest is
    // joined to it on the next read.
    QByteArray outputBuffer;
    QByteArray errorTail;
    QString lastError;

    bool previewShown = true;
    bool audioPreview = false;
    QString previewPath;
    QImage previewImage;
    // Modification time of the picture last loaded. An unchanged file is not decoded again.
    QDateTime previewStamp;

    FfVideoModelItem* item() const
    {
        // An invalid index has no model, so the cast gives null and callers get null instead of a
        // stale item.
        const auto* model = qobject_cast<const FfVideoModel*>(index.model());
        return model ? model->itemByModelIndex(index) : nullptr;
    }
    int startUnits() const { return int(std::lround(startSeconds * PositionUnitsPerSecond)); }
    int lengthUnits() const { return int(std::lround(lengthSeconds * PositionUnitsPerSecond)); }

    // Queued, so receivers run after the current method has returned and the state is settled: a
    // slot on convertStopped finds the converter Idle and can start the next part. With q as
    // context, calls still queued when the widget is destroyed are dropped.
    void post(std::function<void()> emitter) { QMetaObject::invokeMethod(q, std::move(emitter), Qt::QueuedConnection); }
    void signalProcess(int signalNumber)
    {
        // The process id must be above zero, since kill with 0 would signal the whole process
        // group, this program included.
        if (process->state() == QProcess::Running && process->processId() > 0)
            ::kill(pid_t(process->processId()), signalNumber);
    }

    bool start(const FfConvertOptions& options);
    void readProgress();
    void finished(bool crashed, int exitCode);
    // Ends the part. A part that did not succeed takes the file it made with it, once,
    // and nothing else.
    void stop(bool failed, bool succeeded = false);
    QString failureText() const;
    void writeLog(const QString& outcome) const;
    void refreshPreview();
    // Keeps a few blocks of a fed source in ffmpeg's standard input, no more: a title of
    // several gigabytes never sits in memory.
    void feedInput();

    // Source data for ffmpeg's standard input. Null when the item is not fed, and again once
    // feedInput has reached the end or a read error.
    std::unique_ptr<FfSourceFeed> feed;
    // Remembers that the feed ended by a read error. ffmpeg sees only a closed input and may exit
    // with 0, so finished has to check this flag itself.
    bool feedFailed = false;
    QByteArray feedBuffer;

    // A merged item's fed parts are copied into files first, one ffmpeg input each.
    // The folder goes when the part ends, whatever its outcome; it is declared before
    // the extractor, whose thread writes into it and is waited for first.
    QString temporaryFolder;
    std::unique_ptr<QTemporaryDir> workDir;
    FfFeedExtractor extractor;
    // True from the start of the copy until extractionEnded or stop. No ffmpeg runs for the part
    // during that time, so onCancel and paintEvent test it first.
    bool extracting = false;
    // Redraws the copy's share while it runs.
    QTimer copyTimer;
    // The copy ended while the part was paused: ffmpeg starts on continue.
    bool startPending = false;
    // Part number in the merged item -> the file its source was copied to.
    QMap<int, QString> extracted;
    // Names are noted when the copy starts, so an error message can still name the part if its
    // item has left the model by then.
    QMap<int, QString> extractedNames;
    QString workRoot() const { return temporaryFolder.isEmpty() ? QDir::tempPath() : temporaryFolder; }
    // Starts copying the fed parts of the merged item; false (the part stopped) when
    // that cannot begin. Sets extracting when there is something to copy.
    bool extractFedParts(const FfVideoModelItem* merged);
    void extractionEnded(const FfFeedExtractor::Result& result);
};

// Opens every fed child and queues one copy job for each, but starts the extractor only after the
// loop. A child that cannot be opened therefore ends the part before anything is copied.
bool FfVideoConverter::Private::extractFedParts(const FfVideoModelItem* merged)
{
    std::vector<FfFeedExtractor::Source> sources;
    QList<int> parts;
    for (int i = 0; i < merged->childCount(); ++i) {
        const FfVideoModelItem* part = merged->child(i);
        if (!isFed(part))
            continue;
        // The folder is made at the first fed child, so a merge of plain files creates none.
        if (!workDir) {
            workDir =
                    std::make_unique<QTemporaryDir>(QDir(workRoot()).filePath(QStringLiteral("corvane-merge-XXXXXX")));
            if (!workDir->isValid()) {
                workDir.reset();
                lastError = tr("No temporary folder can be made in \"%1\".").arg(QDir::toNativeSeparators(workRoot()));
                stop(true);
                return false;
            }
        }
        FfFeedExtractor::Source source;
        source.feed = part->openSourceFeed();
        if (!source.feed) {
            lastError = tr("\"%1\" cannot be read from \"%2\": the disc is missing, damaged or another one.")
                                .arg(part->name(), QDir::toNativeSeparators(part->filePath()));
            stop(true);
            return false;
        }
        // The file number counts from 1 over all children, fed or not: if only the third child is
        // fed, its copy is part3.mpg.
        source.path = workDir->filePath(QStringLiteral("part%1.mpg").arg(i + 1));
        extractedNames.insert(i, part->name());
        extracted.insert(i, source.path);
        parts.append(i);
        sources.push_back(std::move(source));
    }
    // With nothing to copy, extracting stays false and onConvert starts ffmpeg at once.
    if (sources.empty())
        return true;
    extracting = true;
    copyTimer.start();
    q->update();
    qCDebug(lcVelloric) << "copying" << sources.size() << "fed parts into" << workDir->path();
    // The extractor numbers its own sources, while the rest of the class uses child numbers, so
    // the result is translated. With children 1 and 2 fed and child 0 a plain file, parts is {1,
    // 2} and source 0 becomes child 1. A result without a source stays -1.
    extractor.start(std::move(sources), q, [this, parts](const FfFeedExtractor::Result& result) {
        FfFeedExtractor::Result named = result;
        named.source = result.source >= 0 ? parts.value(result.source, -1) : -1;
        extractionEnded(named);
    });
    return true;
}

void FfVideoConverter::Private::extractionEnded(const FfFeedExtractor::Result& result)
{
    extracting = false;
    copyTimer.stop();
    q->update();
    // The part may already have been ended by stop, which has cleaned up and queued its signal.
    if (state == State::Idle)
        return;
    const QString name = extractedNames.value(result.source);
    const FfVideoModelItem* current = item();
    const QString disc = current && current->child(result.source)
                                 ? QDir::toNativeSeparators(current->child(result.source)->filePath())
                                 : QString();
    // Tested before the paused state and the errors, so a cancel wins whatever the copy reports,
    // and the part counts as not failed.
    if (cancelling || result.outcome == FfFeedExtractor::Cancelled) {
        lastError = tr("The conversion was cancelled.");
        writeLog(QStringLiteral("cancelled while copying the fed parts"));
        stop(false);
        return;
    }
    if (result.outcome == FfFeedExtractor::ReadFailed) {
        lastError = tr("The disc \"%1\" could not be read to the end of \"%2\".").arg(disc, name);
        writeLog(QStringLiteral("failed: part %1 could not be read").arg(result.source + 1));
        stop(true);
        return;
    }
    if (result.outcome == FfFeedExtractor::WriteFailed) {
        const QString folder = QDir::toNativeSeparators(workRoot());
        // A full disk gets its own message because the user can act on it by freeing space or
        // choosing another temporary folder.
        if (result.systemError == ENOSPC)
            lastError =
                    tr("The disk of \"%1\" is full: \"%2\" cannot be copied there for the merge.").arg(folder, name);
        else
            lastError = tr("\"%1\" cannot be copied into \"%2\" for the merge: %3")
                                .arg(name, folder, qt_error_string(result.systemError));
        writeLog(QStringLiteral("failed: part %1 could not be copied: %2")
                         .arg(result.source + 1)
                         .arg(qt_error_string(result.systemError)));
        stop(true);
        return;
    }
    // The copy may take long, and the item can be removed from the model meanwhile. start needs an
    // item to work on.
    if (!current) {
        lastError = tr("There is nothing to convert.");
        stop(true);
        return;
    }
    if (state == State::Paused) {
        startPending = true;
        return;
    }
    // The result can be ignored: when start fails it has already called stop.
    start(FfConvertOptions());
}

// Called once after the launch and then on each bytesWritten, so ffmpeg's reading speed sets the
// pace at which the source is read.
void FfVideoConverter::Private::feedInput()
{
    constexpr qint64 Chunk = 1 << 20;
    if (!feed || process->state() == QProcess::NotRunning)
        return;
    // Reading goes on only while less than 1 MiB waits, and one step adds at most 1 MiB, so the
    // backlog stays below 2 MiB.
    while (process->bytesToWrite() < Chunk) {
        feedBuffer.resize(Chunk);
        const qint64 got = feed->read(feedBuffer.data(), Chunk);
        if (got <= 0) {
            // The end of the title, or a disc that cannot be read any further: ffmpeg
            // ends with what it has, and a short part counts as failed.
            feedFailed = got < 0;
            feed.reset();
            // Closing the channel gives ffmpeg its end of input. Otherwise it would wait for more
            // data and never finish.
            process->closeWriteChannel();
            return;
        }
        process->write(feedBuffer.constData(), got);
    }
}

FfVideoConverter::FfVideoConverter(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->process = new QProcess(this);
    setMinimumSize(160, 90);
    d->killTimer.setSingleShot(true);
    d->killTimer.setInterval(CancelGraceMs);
    // Started only by onCancel and stopped by finished. The state test covers a process that ended
    // just before the timeout.
    connect(&d->killTimer, &QTimer::timeout, this, [this] {
        if (d->process->state() != QProcess::NotRunning) {
            qCWarning(lcVelloric) << "ffmpeg did not end after the cancel; killing it";
            d->process->kill();
        }
    });
    d->copyTimer.setInterval(CopyRefreshMs);
    connect(&d->copyTimer, &QTimer::timeout, this, [this] { update(); });
    d->previewTimer.setInterval(PreviewRefreshMs);
    connect(&d->previewTimer, &QTimer::timeout, this, [this] { d->refreshPreview(); });
    connect(d->process, &QProcess::readyReadStandardOutput, this, [this] { d->readProgress(); });
    connect(d->process, &QProcess::bytesWritten, this, [this] { d->feedInput(); });
    connect(d->process, &QProcess::readyReadStandardError, this, [this] {
        d->errorTail += d->process->readAllStandardError();
        if (d->errorTail.size() > ErrorTailBytes)
            d->errorTail = d->errorTail.right(ErrorTailBytes);
    });
    connect(d->process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        d->finished(status == QProcess::CrashExit, exitCode);
    });
    // A program that never started emits no finished signal, so the part has to be ended here.
    // Crashes are left to finished, which would otherwise handle the same end a second time.
    connect(d->process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && d->state != Private::State::Idle) {
            d->lastError = tr("The converter program ffmpeg could not be started.");
            d->stop(!d->cancelling);
        }
    });
}

FfVideoConverter::~FfVideoConverter()
{
    // Nothing may outlive the widget: a running ffmpeg is stopped and waited for, and the
    // unfinished file of its part goes with it.
    if (d->process->state() != QProcess::NotRunning) {
        // Disconnected first, so that the death of the process during the wait does not run
        // finished, which could start a software retry in a widget being destroyed.
        d->process->disconnect(this);
        d->signalProcess(SIGCONT);
        d->process->kill();
        d->process->waitForFinished(CancelGraceMs);
    }
    if (d->state != Private::State::Idle && d->madeOutput)
        QFile::remove(d->outputPath);
    // The copy's thread is waited for before its folder goes.
    d->extractor.stop();
}

void FfVideoConverter::setConvertThreadCount(int count) { d->threads = qMax(0, count); }
int FfVideoConverter::convertThreadCount() const { return d->threads; }
// Bit n stands for CPU n, and 0 leaves the affinity as inherited. Like the thread count, it takes
// effect at the next start of ffmpeg.
void FfVideoConverter::setCpuAffinity(quint32 mask) { d->cpuMask = mask; }

// Begins a new batch: the count of finished units restarts from zero.
void FfVideoConverter::setTotalConvertLength(double length)
{
    d->totalLength = length;
    d->finishedUnits = 0;
}

// Works out the stretch of the source this part covers. A merged output has a timeline of its own
// and starts at 0, while a single item starts where its section starts. Without an item, input or
// output both values are 0.
void FfVideoConverter::setCurrentItem(const QModelIndex& index, int part)
{
    d->index = index;
    d->part = part;
    FfVideoModelItem* item = d->item();
    if (item && item->isMerged() && item->output(part)) {
        d->startSeconds = 0.0;
        d->lengthSeconds = FfCommandBuilder::mergedLength(mergePartsOf(item), *item->output(part));
    } else if (item && item->input() && item->output(part)) {
        d->startSeconds = FfCommandBuilder::sectionStart(*item->input());
        d->lengthSeconds = FfCommandBuilder::sectionLength(*item->input(), *item->output(part));
    } else {
        d->startSeconds = d->lengthSeconds = 0.0;
    }
}

FfVideoModelItem* FfVideoConverter::getm_pFfVMItem() const { return d->item(); }
int FfVideoConverter::getm_nConvertStart() const { return d->startUnits(); }
int FfVideoConverter::getm_nConvertLength() const { return d->lengthUnits(); }
int FfVideoConverter::getm_nConvertFinish() const { return d->finishedUnits; }
QString FfVideoConverter::lastError() const { return d->lastError; }
QStringList FfVideoConverter::lastArguments() const { return d->arguments; }
bool FfVideoConverter::isConverting() const { return d->state != Private::State::Idle; }
bool FfVideoConverter::isPaused() const { return d->state == Private::State::Paused; }

void FfVideoConverter::setConvertLogPath(const QString& path) { logPath() = path; }

void FfVideoConverter::setTemporaryFolder(const QString& folder) { d->temporaryFolder = folder; }

// Gives the folder really used, which is the system's temporary folder when none was set.
QString FfVideoConverter::temporaryFolder() const { return d->workRoot(); }

void FfVideoConverter::onConvert()
{
    if (d->state != Private::State::Idle) {
        qCWarning(lcVelloric) << "a conversion is already running";
        return;
    }
    // Set before the checks below, because stop does nothing in the Idle state and a refused part
    // would then never report convertStopped.
    d->state = Private::State::Running;
    d->cancelling = false;
    d->triedSoftware = false;
    d->gotProgress = false;
    d->lastError.clear();
    d->arguments.clear();
    d->errorTail.clear();
    d->outputBuffer.clear();
    d->convertedSeconds = 0.0;
    d->lastPosition = -1;
    d->previewImage = QImage();
    // The checks below may call stop while outputPath still names the previous part's file. With
    // this false, that file is left alone.
    d->madeOutput = false;

    FfVideoModelItem* item = d->item();
    const COOutput* output = item ? item->output(d->part) : nullptr;
    const bool merged = item && item->isMerged();
    // A single item needs an input of its own. A merged one needs at least one child instead, and
    // the loop below checks each child's input.
    if (!item || (!item->input() && !merged) || !output || (merged && item->childCount() == 0)) {
        d->lastError = tr("There is nothing to convert.");
        d->stop(true);
        return;
    }
    for (const FfVideoModelItem* source : sourcesOf(item)) {
        if (merged && (!source->input() || !source->canMerge())) {
            d->lastError = tr("\"%1\" cannot be part of a merged output.").arg(source->name());
            d->stop(true);
            return;
        }
        if (!source->isSourceAvailable()) {
            d->lastError = tr("The source \"%1\" no longer exists.").arg(QDir::toNativeSeparators(source->filePath()));
            d->stop(true);
            return;
        }
        // ffmpeg would stop at the first frame with a message of its own.
        const FfWatermark& watermark = source->watermark();
        if (watermark.isActive() && watermark.kind == FfWatermark::PictureWatermark
            && !QFileInfo(FfCommandBuilder::localPath(watermark.picturePath)).isReadable()) {
            d->lastError = tr("The watermark picture \"%1\" cannot be read.")
                                   .arg(QDir::toNativeSeparators(watermark.picturePath));
            d->stop(true);
            return;
        }
    }
    // Reads the section again, since the item's settings may have changed after the caller chose
    // it.
    setCurrentItem(d->index, d->part);
    d->outputPath = FfCommandBuilder::localPath(QString::fromUtf8(output->path));
    if (d->outputPath.isEmpty()) {
        d->lastError = tr("The item has no output file.");
        d->stop(true);
        return;
    }
    // Only a file this part makes is ever removed again.
    d->madeOutput = !QFileInfo::exists(d->outputPath);
    if (!QDir().mkpath(QFileInfo(d->outputPath).absolutePath())) {
        d->lastError = tr("The folder of \"%1\" cannot be made.").arg(QDir::toNativeSeparators(d->outputPath));
        d->stop(true);
        return;
    }
    d->startPending = false;
    // On false, stop has already run and queued its signal, so convertStarted must not follow.
    if (merged && !d->extractFedParts(item))
        return;
    // While a copy runs, ffmpeg is started later by extractionEnded, or by onContinue if the part
    // was paused when the copy ended.
    if (!d->extracting) {
        FfConvertOptions options;
        if (!d->start(options))
            return;
    }
    d->post([this] { emit convertStarted(); });
}

// Builds the arguments and launches ffmpeg, for the first run, after a copy, on continue and for
// the software retry. Callers pass only what differs, such as forceSoftware; the rest is filled in
// here. The current item and its output must exist. False means that stop has already been called.
bool FfVideoConverter::Private::start(const FfConvertOptions& given)
{
    FfVideoModelItem* current = item();
    FfConvertOptions options = given;
    options.threads = threads;
    const COOutput& output = *current->output(part);
    if (QByteArray(output.hardware) == "ati")
        options.vaapiDevice = Mipsora::amdRenderNode();
    bool video = false;
    // A preview is asked for only if the output keeps video and at least one source has a video
    // stream.
    for (const FfVideoModelItem* source : sourcesOf(current))
        video = video || (output.audioOnly != 1 && source->input()->mediaInfo.videoStreamCount > 0);
    previewPath.clear();
    // The preview is decided at launch. With it off, previewPath stays empty and turning it on
    // later shows no picture until the next start. The old file and its time stamp are cleared so
    // the previous part's picture is not taken for this one's.
    if (video && previewShown && previewDir.isValid()) {
        previewPath = previewDir.filePath(QStringLiteral("preview.jpg"));
        QFile::remove(previewPath);
        previewStamp = QDateTime();
    }
    options.previewPath = previewPath;
    if (current->isMerged()) {
        QList<FfMergePart> parts = mergePartsOf(current);
        // Fed parts are read from their copies.
        for (auto copy = extracted.constBegin(); copy != extracted.constEnd(); ++copy) {
            if (copy.key() >= parts.size())
                continue;
            // The builder is told to read the copy where it would have read standard input. The
            // file: prefix makes ffmpeg take the rest as a plain path, even if it contains a
            // colon.
            for (QString& argument : parts[copy.key()].inputArguments) {
                if (argument == QLatin1String("pipe:0"))
                    argument = QStringLiteral("file:") + copy.value();
            }
        }
        arguments = FfCommandBuilder::mergedArguments(parts, output, options);
    } else {
        options.inputArguments = current->inputArguments();
        options.seekByDecoding = current->seeksByDecoding();
        options.watermark = current->watermark();
        arguments = FfCommandBuilder::arguments(*current->input(), output, options);
    }
    // A software retry comes through here again: the feed is opened anew and the title is read
    // from its beginning.
    feed.reset();
    feedFailed = false;
    // Only the single-item branch fills these arguments. A merged item opens no feed, as its fed
    // parts are files by now.
    if (options.inputArguments.contains(QStringLiteral("pipe:0"))) {
        feed = current->openSourceFeed();
        if (!feed) {
            lastError = tr("The source \"%1\" cannot be read.").arg(QDir::toNativeSeparators(current->filePath()));
            stop(true);
            return false;
        }
    }

    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty()) {
        lastError = tr("The converter program ffmpeg is not installed.");
        stop(true);
        return false;
    }
    const quint32 mask = cpuMask;
    process->setChildProcessModifier([mask] {
        if (mask == 0)
            return;
        // Runs in the child between fork and exec: nothing but the system call.
        cpu_set_t set;
        CPU_ZERO(&set);
        // The mask 5 (binary 101), for example, allows CPUs 0 and 2.
        for (int cpu = 0; cpu < 32; ++cpu) {
            if (mask & (1u << cpu))
                CPU_SET(cpu, &set);
        }
        sched_setaffinity(0, sizeof(set), &set);
    });
    qCDebug(lcVelloric).noquote() << "ffmpeg" << forLog(arguments.join(QLatin1Char(' ')));
    // Standard input is opened for writing only when there is a feed to fill it.
    process->start(program, arguments, feed ? QIODevice::ReadWrite : QIODevice::ReadOnly);
    if (feed)
        feedInput();
    if (previewShown && !previewPath.isEmpty())
        previewTimer.start();
    return true;
}

void FfVideoConverter::Private::readProgress()
{
    outputBuffer += process->readAllStandardOutput();
    int end;
    // Handles complete lines only. Whatever follows the last newline stays in the buffer for the
    // next call.
    while ((end = outputBuffer.indexOf('\n')) >= 0) {
        const QByteArray line = outputBuffer.left(end).trimmed();
        outputBuffer.remove(0, end + 1);
        // ffmpeg 5.1 gives microseconds under both names.
        if (!line.startsWith("out_time_us=") && !line.startsWith("out_time_ms="))
            continue;
        bool ok = false;
        const qint64 micro = line.mid(line.indexOf('=') + 1).toLongLong(&ok);
        // Before the first frame the value may be missing or negative. Such a line must not set
        // gotProgress, or the software retry would be ruled out.
        if (!ok || micro < 0)
            continue;
        gotProgress = true;
        // The value 2500000 gives 2.5 seconds. Both this and the position are capped at the part's
        // length, as ffmpeg may report a little more than was asked for.
        convertedSeconds = qMin(lengthSeconds, micro / 1e6);
        const int position = startUnits() + qMin(lengthUnits(), int(micro * PositionUnitsPerSecond / 1000000));
        if (position != lastPosition) {
            lastPosition = position;
            post([this, position] { emit q->progressChanged(position); });
        }
    }
}

// Looks for known messages first and falls back to the last line ffmpeg wrote. The first match
// wins, so the order decides when the tail holds several of them.
QString FfVideoConverter::Private::failureText() const
{
    const QByteArray errors = errorTail;
    if (errors.contains("Subtitle encoding currently only possible from text to text or bitmap to bitmap"))
        return tr("The chosen subtitle cannot be written into this output; choose \"No Subtitle\".");
    if (errors.contains("No space left on device"))
        return tr("The disk of \"%1\" is full.").arg(QDir::toNativeSeparators(outputPath));
    if (errors.contains("already exists"))
        return tr("\"%1\" already exists; it is left as it is.").arg(QDir::toNativeSeparators(outputPath));
    if (errors.contains("Permission denied"))
        return tr("\"%1\" cannot be written.").arg(QDir::toNativeSeparators(outputPath));
    const QString line = lastLine(errors);
    return line.isEmpty() ? tr("The conversion failed.") : tr("The conversion failed: %1").arg(forLog(line));
}

// Judges how ffmpeg ended: first a cancel, then an error exit, then the ways a run can fall short
// although its exit code is 0. Only a part that passes them all is reported as done.
void FfVideoConverter::Private::finished(bool crashed, int exitCode)
{
    killTimer.stop();
    previewTimer.stop();
    // Takes in the output that arrived last, since convertedSeconds and gotProgress decide the
    // outcome below.
    readProgress();
    if (state == State::Idle)
        return;
    // A terminated ffmpeg may return any exit code, so a cancel is recognised before the code is
    // looked at.
    if (cancelling) {
        lastError = tr("The conversion was cancelled.");
        writeLog(QStringLiteral("cancelled"));
        stop(false);
        return;
    }
    const COOutput* output = item() ? item()->output(part) : nullptr;
    if (crashed || exitCode != 0) {
        // A graphics card's encoder that cannot start (no driver, no free session) is
        // no reason to fail: the same part is made in software.
        if (output && output->hardware[0] && !gotProgress && !triedSoftware) {
            writeLog(QStringLiteral("hardware encoder failed, exit %1: %2")
                             .arg(exitCode)
                             .arg(forLog(QString::fromUtf8(errorTail))));
            triedSoftware = true;
            errorTail.clear();
            // Clears away what the failed run left, so the retry finds the output path free as the
            // first run did. madeOutput stays true and still covers the new file.
            if (madeOutput)
                QFile::remove(outputPath);
            // Copies of fed parts are still in place, because stop has not run, and the retry
            // reads them again.
            FfConvertOptions options;
            options.forceSoftware = true;
            start(options);
            return;
        }
        lastError = failureText();
        writeLog(QStringLiteral("failed, exit %1: %2").arg(exitCode).arg(forLog(QString::fromUtf8(errorTail))));
        stop(true);
        return;
    }
    if (feedFailed) {
        lastError = tr("The disc could not be read to the end of the title.");
        writeLog(QStringLiteral("failed: the source could not be read"));
        stop(true);
        return;
    }
    const QFileInfo written(outputPath);
    if (!written.isFile() || written.size() == 0) {
        lastError = tr("The conversion wrote no output.");
        writeLog(QStringLiteral("failed: no output"));
        stop(true);
        return;
    }
    // ffmpeg goes on past damage in a source and ends early without an error code: a part
    // that falls short while the source reported errors is damaged input.
    const double missing = lengthSeconds - convertedSeconds;
    // The tolerance is 2 percent but at least one second: a 600-second part may lack 12 seconds, a
    // 30-second part 1 second. A short part without any error text passes, since a stated length
    // need not be exact.
    if (missing > qMax(1.0, 0.02 * lengthSeconds) && !errorTail.trimmed().isEmpty()) {
        lastError = tr("The source ends after %1 of %2 seconds; it is damaged or incomplete.")
                            .arg(int(convertedSeconds))
                            .arg(int(lengthSeconds));
        writeLog(QStringLiteral("failed, source ended early: %1").arg(forLog(QString::fromUtf8(errorTail))));
        stop(true);
        return;
    }
    // The last reported time usually falls short of the end, so the end position is sent to let a
    // progress display fill up.
    const int end = startUnits() + lengthUnits();
    if (end != lastPosition) {
        lastPosition = end;
        post([this, end] { emit q->progressChanged(end); });
    }
    // Loads a picture written since the last tick, so the final one stays on view after the part.
    refreshPreview();
    writeLog(QStringLiteral("done"));
    stop(false, true);
}

// Safe to call more than once, because only the first call for a part gets past the Idle test and
// one convertStopped is queued. It does not end ffmpeg itself; callers come here when no process
// is running.
void FfVideoConverter::Private::stop(bool failed, bool succeeded)
{
    if (state == State::Idle)
        return;
    if (!succeeded && madeOutput)
        QFile::remove(outputPath);
    madeOutput = false;
    state = State::Idle;
    cancelling = false;
    startPending = false;
    previewTimer.stop();
    // The copies of fed parts go now, whatever the outcome. A copy still running (the
    // part stopped for another reason) is cancelled and waited for first.
    if (extracting) {
        extractor.stop();
        extracting = false;
        copyTimer.stop();
    }
    workDir.reset();
    extracted.clear();
    extractedNames.clear();
    // Counted when the stop is delivered: the part's last progress, queued before it,
    // is still read against the length converted before the part.
    const int units = lengthUnits();
    post([this, failed, units] {
        finishedUnits += units;
        emit q->convertStopped(failed, false);
    });
}

void FfVideoConverter::Private::writeLog(const QString& outcome) const
{
    // An empty path turns the log off, and a file that cannot be opened is skipped without an
    // error, so logging never affects a conversion.
    const QString path = logPath();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Two lines with the same time stamp, the command and its outcome. All texts go into one arg
    // call, so a percent sign in a file name is not taken for a placeholder.
    file.write(QStringLiteral("%1 ffmpeg %2\n%1 %3\n")
                       .arg(stamp, forLog(arguments.join(QLatin1Char(' '))), outcome)
                       .toUtf8());
}

void FfVideoConverter::Private::refreshPreview()
{
    if (previewPath.isEmpty() || !previewShown)
        return;
    const QFileInfo info(previewPath);
    if (!info.exists() || info.lastModified() == previewStamp)
        return;
    // ffmpeg rewrites the picture in place: a half-written one does not load and the
    // last good one stays.
    QImage image(previewPath);
    if (image.isNull())
        return;
    // Stored only after the picture loaded, so a half-written one is tried again on the next tick.
    previewStamp = info.lastModified();
    previewImage = image;
    q->update();
}

// Either ffmpeg or the copy is active, and both calls are made without asking which: signalProcess
// does nothing without a running process.
void FfVideoConverter::onPause()
{
    if (d->state != Private::State::Running || d->cancelling)
        return;
    d->signalProcess(SIGSTOP);
    d->extractor.setPaused(true);
    d->state = Private::State::Paused;
    d->previewTimer.stop();
}

void FfVideoConverter::onContinue()
{
    if (d->state != Private::State::Paused || d->cancelling)
        return;
    d->signalProcess(SIGCONT);
    d->extractor.setPaused(false);
    d->state = Private::State::Running;
    // The copy ended during the pause, so there is no ffmpeg to wake and it is started now. start
    // also takes care of the preview timer.
    if (d->startPending) {
        d->startPending = false;
        d->start(FfConvertOptions());
        return;
    }
    if (d->previewShown && !d->previewPath.isEmpty())
        d->previewTimer.start();
}

// Asks the running step to end and returns. Unless nothing is running, the part is ended later by
// extractionEnded or finished, which see the cancelling flag. A second cancel has no effect.
void FfVideoConverter::onCancel()
{
    if (d->state == Private::State::Idle || d->cancelling)
        return;
    d->cancelling = true;
    if (d->extracting) {
        // The copy stops after its current block; its end reports the cancel.
        d->extractor.setPaused(false);
        // The pause was lifted first, so that the copy can go on to the point where it ends and
        // reports.
        d->extractor.cancel();
        return;
    }
    // This also covers a part paused after its copy ended, with ffmpeg still to be started. stop
    // clears startPending, so a later continue launches nothing.
    if (d->process->state() == QProcess::NotRunning) {
        // Between a failed hardware start and its software retry: nothing runs.
        d->stop(false);
        return;
    }
    // A stopped process keeps the termination pending until it runs again; it then
    // closes its file and ends. Whatever its exit, the part reports "not failed".
    d->signalProcess(SIGTERM);
    d->signalProcess(SIGCONT);
    // signalProcess acts only on a process that is fully running, so one still starting has
    // received neither signal and is killed instead.
    if (d->process->state() == QProcess::Starting)
        d->process->kill();
    d->killTimer.start();
}

void FfVideoConverter::showAudioPriview(bool audio)
{
    d->audioPreview = audio;
    update();
}

// Changes only what is shown. ffmpeg goes on writing its picture while the preview is hidden, and
// a part that has a preview path picks it up again when it is shown.
void FfVideoConverter::showPreview(bool show)
{
    d->previewShown = show;
    if (show && d->state == Private::State::Running && !d->previewPath.isEmpty())
        d->previewTimer.start();
    else
        d->previewTimer.stop();
    update();
}

// The first matching view wins: sound, preview off, copying, no picture yet, picture. The sound
// view therefore hides even the copy's progress.
void FfVideoConverter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 24, 24));
    painter.setPen(QColor(200, 200, 200));
    if (d->audioPreview) {
        QFont big = font();
        // A style sheet may give the font in pixels; then there is no point size.
        if (big.pointSizeF() > 0)
            big.setPointSizeF(big.pointSizeF() * 3);
        else
            big.setPixelSize(qMax(1, big.pixelSize()) * 3);
        painter.setFont(big);
        painter.drawText(rect().adjusted(0, 0, 0, -height() / 5), Qt::AlignCenter, QStringLiteral("\u266B"));
        painter.setFont(font());
        painter.drawText(rect().adjusted(4, height() / 2, -4, -4), Qt::AlignHCenter | Qt::AlignTop,
                         tr("Converting sound"));
        return;
    }
    if (!d->previewShown) {
        painter.drawText(rect(), Qt::AlignCenter, tr("Preview is off"));
        return;
    }
    if (d->extracting) {
        const qint64 total = d->extractor.total();
        // With 750 of 1000 bytes copied this shows 75 %. It is held at 99, since the copy is still
        // running as long as this text is drawn. An unknown total of 0 gives the text without a
        // number and avoids dividing by zero.
        const QString text = total > 0
                                     ? tr("Copying the DVD titles for the merge: %1 %")
                                               .arg(qBound(qint64(0), d->extractor.copied() * 100 / total, qint64(99)))
                                     : tr("Copying the DVD titles for the merge...");
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    if (d->previewImage.isNull()) {
        // ffmpeg writes the first picture within a second or so of a part's start.
        if (d->state != Private::State::Idle)
            painter.drawText(rect(), Qt::AlignCenter, tr("Preparing the preview..."));
        return;
    }
    // Fits the picture in and centres it: 1920x1080 in a widget of 800x600 becomes 800x450, drawn
    // 75 pixels from the top.
    const QSize size = d->previewImage.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, d->previewImage);
}
