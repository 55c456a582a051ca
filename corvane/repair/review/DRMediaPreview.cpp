/*
 * Turns the record of the current row into a running preview and keeps the controls in step with
 * it. setPlayMediaPath stores the record; Play then probes the file, fills one CIInput block, sets
 * the seek bar from that block and passes it to the player. The player's signals come back to
 * update frames, time and buttons. The block stays filled after a stop, because duration, section
 * start and effect settings are still read from it. Next and Previous ask for another row through
 * a signal and leave a flag that lets the record delivered for it start by itself.
 */
#include "repair/review/DRMediaPreview.h"

#include "repair/pages/DRFormParts.h"

#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"

#include <OvResourceMgr.h>
#include <cobbery/OvPlaySeekingBar.h>
#include <cobbery/OvVideoViewer.h>
#include <mipsora/QFFPreviewWrapper.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

using DRFormParts::layoutOn;

namespace {

QToolButton* toolButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    return b;
}

// Negative seconds count as zero; 3725 gives "01:02:05".
QString clock(int seconds) { return QTime(0, 0).addSecs(qMax(0, seconds)).toString(QStringLiteral("hh:mm:ss")); }

} // namespace

DRMediaPreview::DRMediaPreview(QWidget* parent)
    : QFrame(parent)
    , m_input(std::make_unique<CIInput>())
{
    setObjectName(QStringLiteral("PreviewMainFrame"));
    // A zeroed block makes durationSeconds() return 0 and gives on_effectChanged() defined
    // settings before a file has been loaded.
    std::memset(m_input.get(), 0, sizeof(CIInput));
    buildForm();
    retranslate();
    SetZoom(QStringLiteral("4:3"));
    m_frmPreview->setAspectRatio(OvVideoViewer::Aspect4x3);
    m_frmPreview169->setAspectRatio(OvVideoViewer::Aspect16x9);
    setPaddingPictures();
    m_slideVoice->setValue(100);
    m_btnUnVoice->hide();
    m_btnVoice->show();
    m_slideVoice->setEnabled(true);
    // There is no player yet and the slider is not connected, so this call sets just the tooltip.
    // The volume reaches the player when startPreview() calls the same method after Init.
    on_effectChanged();
    m_seekBar->setOutterTrimRangeClickable(false);
    m_player = new QFFPreviewWrapper(this);
    updatePlayButtons();

    // The connections come after the initial values are set, so filling the form does not run
    // these slots on a half-built widget.
    connect(m_player, &QFFPreviewWrapper::gotOutputRender, this, &DRMediaPreview::onGotOutputRender);
    connect(m_player, &QFFPreviewWrapper::previewStarted, this, &DRMediaPreview::onPreviewStarted);
    connect(m_player, &QFFPreviewWrapper::previewPaused, this, &DRMediaPreview::onPreviewPaused);
    connect(m_player, &QFFPreviewWrapper::previewStopped, this, &DRMediaPreview::onPreviewStopped);
    connect(m_player, &QFFPreviewWrapper::progressChanged, this, &DRMediaPreview::onProgressChanged);
    connect(m_seekBar, &OvPlaySeekingBar::valueChanged, this, &DRMediaPreview::on_playPosChanged);
    connect(m_seekBar, &OvPlaySeekingBar::actionTriggered, this, &DRMediaPreview::on_playPosPreChanged);
    connect(m_slideVoice, &QSlider::valueChanged, this, &DRMediaPreview::on_effectChanged);
    connect(m_btnVoice, &QToolButton::clicked, this, &DRMediaPreview::on_speakerOn);
    connect(m_btnUnVoice, &QToolButton::clicked, this, &DRMediaPreview::on_speakerOff);
    // The entries carry their untranslated shape, which is what SetZoom compares.
    connect(m_zoomComboBox, &QComboBox::currentIndexChanged, this,
            [this] { SetZoom(m_zoomComboBox->currentData().toString()); });
    connect(m_btnPlay, &QToolButton::clicked, this, &DRMediaPreview::togglePlayState);
    connect(m_btnPause, &QToolButton::clicked, this, &DRMediaPreview::togglePauseState);
    connect(m_btnStop, &QToolButton::clicked, this, &DRMediaPreview::toggleStopState);
    connect(m_btnNext, &QToolButton::clicked, this, &DRMediaPreview::PlayNext);
    connect(m_btnPrior, &QToolButton::clicked, this, &DRMediaPreview::PlayPrior);
}

// Disconnecting first keeps the stop from running onPreviewStopped() on an object being torn down.
// The stop itself must happen here: m_input is freed with the members, while the player, a child
// object, is deleted later by the QObject base and was given that block's address in Init.
DRMediaPreview::~DRMediaPreview()
{
    if (m_player) {
        m_player->disconnect(this);
        m_player->Stop();
    }
    clearPreviewData();
}

// Builds the widgets under Qt parents, which own and delete them. Both viewers sit in one layout,
// and so do both speaker buttons; each pair shares a place because SetZoom() and the speaker slots
// hide one of the two.
void DRMediaPreview::buildForm()
{
    auto* main = layoutOn<QVBoxLayout>(this, "verticalLayout_4");
    auto* previewFrame = new QFrame(this);
    previewFrame->setObjectName(QStringLiteral("Previewframe"));
    auto* previewLayout = layoutOn<QVBoxLayout>(previewFrame, "verticalLayout_2");
    auto* header = new QFrame(previewFrame);
    header->setObjectName(QStringLiteral("frmPlayerHeader"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    m_lblPreviewTip = new QLabel(header);
    m_lblPreviewTip->setObjectName(QStringLiteral("lblPreviewTip"));
    m_zoomComboBox = new QComboBox(header);
    m_zoomComboBox->setObjectName(QStringLiteral("zoomComboBox"));
    m_zoomComboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    headerLayout->addWidget(m_lblPreviewTip);
    headerLayout->addStretch();
    headerLayout->addWidget(m_zoomComboBox);
    m_frmPreview = new OvVideoViewer(previewFrame);
    m_frmPreview->setObjectName(QStringLiteral("frmPreview"));
    m_frmPreview->setMinimumSize(224, 0);
    m_frmPreview169 = new OvVideoViewer(previewFrame);
    m_frmPreview169->setObjectName(QStringLiteral("frmPreview169"));
    m_frmPreview169->setMinimumSize(224, 0);
    previewLayout->addWidget(header);
    previewLayout->addWidget(m_frmPreview);
    previewLayout->addWidget(m_frmPreview169);

    auto* ctrl = new QFrame(this);
    ctrl->setObjectName(QStringLiteral("PreivewCtrlFrame"));
    auto* ctrlLayout = layoutOn<QVBoxLayout>(ctrl, "verticalLayout_3");
    auto* seekFrame = new QFrame(ctrl);
    seekFrame->setObjectName(QStringLiteral("frmSlidePreviewProcess"));
    auto* seekLayout = layoutOn<QVBoxLayout>(seekFrame, "verticalLayout_10");
    seekLayout->setSpacing(6);
    m_seekBar = new OvPlaySeekingBar(seekFrame);
    m_seekBar->setObjectName(QStringLiteral("SlidePreviewProcess"));
    m_seekBar->setOrientation(Qt::Horizontal);
    seekLayout->addWidget(m_seekBar);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(0);
    auto* buttons = new QFrame(ctrl);
    buttons->setObjectName(QStringLiteral("frmPreviewCtrl"));
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttonsLayout->setSpacing(0);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_btnPrior = toolButton(buttons, "btnPreviewPrior");
    m_btnPlay = toolButton(buttons, "btnPreviewPlay");
    m_btnPause = toolButton(buttons, "btnPreviewPause");
    m_btnStop = toolButton(buttons, "btnPreviewStop");
    m_btnNext = toolButton(buttons, "btnPreviewNext");
    for (QToolButton* b : {m_btnPrior, m_btnPlay, m_btnPause, m_btnStop, m_btnNext})
        buttonsLayout->addWidget(b);
    m_btnVoice = toolButton(ctrl, "btnPreviewVoice");
    m_btnUnVoice = toolButton(ctrl, "btnPreviewUnVoice");
    m_slideVoice = new QSlider(Qt::Horizontal, ctrl);
    m_slideVoice->setObjectName(QStringLiteral("slideVoice"));
    // The range matches the volume percentage, so the slider's value goes into the effect without
    // conversion.
    m_slideVoice->setRange(0, 100);
    row->addWidget(buttons);
    row->addStretch();
    row->addWidget(m_btnVoice);
    row->addWidget(m_btnUnVoice);
    row->addWidget(m_slideVoice);
    row->addStretch();
    ctrlLayout->addWidget(seekFrame);
    ctrlLayout->addLayout(row);
    main->addWidget(previewFrame);
    main->addWidget(ctrl);
}

// Also runs on a language change, when it rebuilds the combo box and therefore puts the picture
// back to 4:3. The tip returns to "Preview" as well, until the next progress report writes the
// time again.
void DRMediaPreview::retranslate()
{
    // The form's texts, in the page's form context.
    m_lblPreviewTip->setText(QCoreApplication::translate("DREditFileFrame", "Preview"));
    {
        // Clearing and refilling would change the current index and call SetZoom() with passing
        // values. The signals are blocked, and the final shape is applied by the explicit call
        // after the block.
        const QSignalBlocker block(m_zoomComboBox);
        m_zoomComboBox->clear();
        m_zoomComboBox->addItem(QCoreApplication::translate("DREditFileFrameClass", "4:3"), QStringLiteral("4:3"));
        m_zoomComboBox->addItem(QCoreApplication::translate("DREditFileFrameClass", "16:9"), QStringLiteral("16:9"));
        m_zoomComboBox->setCurrentIndex(0);
    }
    SetZoom(QStringLiteral("4:3"));
    m_zoomComboBox->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Change aspect ratio"));
    m_btnPrior->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Previous"));
    m_btnPlay->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Play"));
    m_btnPause->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Pause"));
    m_btnStop->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Stop"));
    m_btnNext->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Next"));
    m_btnVoice->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Mute Speakers"));
    m_btnUnVoice->setToolTip(QCoreApplication::translate("DREditFileFrameClass", "Open Speakers"));
    m_slideVoice->setToolTip(QStringLiteral("%1%").arg(m_slideVoice->value()));
}

void DRMediaPreview::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Gives each viewer the black picture of its own shape, both as the still picture and as the brush
// for the area around a video. showTrackPicture() later replaces the still picture but leaves the
// brush.
void DRMediaPreview::setPaddingPictures()
{
    const QString root = OvResourceMgr::instance()->productResourceRoot();
    const QString narrow = QStringLiteral("%1/video_padding_black.png").arg(root);
    const QString wide = QStringLiteral("%1/video_padding_black169.png").arg(root);
    m_frmPreview->setShowStaticPicture(true, narrow);
    m_frmPreview->setPaddingBrush(narrow);
    m_frmPreview169->setShowStaticPicture(true, wide);
    m_frmPreview169->setPaddingBrush(wide);
}

void DRMediaPreview::clearPreviewData()
{
    delete m_record;
    m_record = nullptr;
}

// Takes ownership of the record. The player is stopped before the old record is deleted, and the
// new record must be a different object, since the held one is deleted before the new pointer is
// stored. Null leaves the widget without a record: the Previous, Next and Play buttons go off.
void DRMediaPreview::setPlayMediaPath(TrackSelectMsgData* record)
{
    if (m_player)
        m_player->Stop();
    clearPreviewData();
    m_record = record;
    m_videoReady = false;
    if (m_record) {
        m_frmPreview->ClearVideo();
        m_frmPreview169->ClearVideo();
    }
    showTrackPicture();
    // Autoplay was requested by PlayNext() or PlayPrior(). The timer holds no record;
    // togglePlayState() uses whichever one is current when it fires. Tying the timer to this
    // widget also drops the call if the widget is gone by then.
    if (m_autoplay && m_record && !m_record->isVideoItem) {
        QPointer<DRMediaPreview> self(this);
        QTimer::singleShot(100, this, [self] {
            if (self)
                self->togglePlayState();
        });
    }
    // Cleared even when nothing was started, so a request made for one row cannot start a row the
    // user selects later.
    m_autoplay = false;
    updatePlayButtons();
}

// Artwork already in the record wins. Otherwise each viewer gets a default picture for the media
// kind, made separately because the last argument selects the shape: 0 for the 4:3 viewer, 1 for
// the 16:9 one.
void DRMediaPreview::showTrackPicture()
{
    if (!m_record)
        return;
    if (!m_record->artwork.isNull()) {
        m_frmPreview->setShowStaticPicture(true, m_record->artwork);
        m_frmPreview169->setShowStaticPicture(true, m_record->artwork);
        return;
    }
    // The default pictures are the caller's to free: held only as long as the call.
    const std::unique_ptr<QImage> narrow(createArtworkImage(TransferMediaKind(m_record->mediaKind), nullptr, 0, 0, 0));
    const std::unique_ptr<QImage> wide(createArtworkImage(TransferMediaKind(m_record->mediaKind), nullptr, 0, 0, 1));
    m_frmPreview->setShowStaticPicture(true, narrow ? *narrow : QImage());
    m_frmPreview169->setShowStaticPicture(true, wide ? *wide : QImage());
}

// Artwork can arrive after the record was set, so it is stored there too and a later
// showTrackPicture() finds it. A null image changes nothing and leaves the default picture in
// place.
void DRMediaPreview::showArtwork(const QImage& image)
{
    if (image.isNull())
        return;
    if (m_record) {
        m_record->artwork = image;
        m_record->artworkWidth = image.width();
        m_record->artworkHeight = image.height();
    }
    // The still picture is switched on only while nothing is playing or paused; otherwise the
    // image is handed over with the flag off.
    const bool still = !m_player || m_player->ffPreviewState() == QFFPreviewWrapper::FfPreviewStopped;
    m_frmPreview->setShowStaticPicture(still, image);
    m_frmPreview169->setShowStaticPicture(still, image);
}

// From the stopped state the file is probed and the player initialised again before playing. From
// the paused state playback just resumes, without touching the block. While playing, the call does
// nothing.
void DRMediaPreview::togglePlayState()
{
    if (!m_player)
        return;
    switch (m_player->ffPreviewState()) {
    case QFFPreviewWrapper::FfPreviewStopped:
        if (m_record && loadPreview())
            m_player->Play();
        break;
    case QFFPreviewWrapper::FfPreviewPaused: m_player->Play(); break;
    default: break;
    }
}

void DRMediaPreview::toggleStopState()
{
    if (m_player)
        m_player->Stop();
}

void DRMediaPreview::togglePauseState()
{
    if (m_player)
        m_player->Pause();
}

// The order matters: setupSeekBar() and startPreview() both read the block that prepareInput()
// fills. A failure there leaves the seek bar as it was.
bool DRMediaPreview::loadPreview()
{
    if (!m_record || m_record->isVideoItem || !prepareInput())
        return false;
    setupSeekBar();
    return startPreview();
}

// Fills the block from the current record and returns false when it cannot be played. The block is
// zeroed first, so after a failure no path or duration of the previous file remains. The caller
// must have checked m_player, which is used here without a test.
bool DRMediaPreview::prepareInput()
{
    m_videoReady = false;
    std::memset(m_input.get(), 0, sizeof(CIInput));
    if (!m_record || m_record->isVideoItem || !isPlayable())
        return false;
    // The block holds the path with its end; a longer one is not played at all.
    const QByteArray path = m_record->path.toUtf8();
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(m_input->path)))
        return false;
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof(info));
    if (!m_player->GetFileInfoInternal(m_record->path, &info))
        return false;
    // Decides whether videos[0] may be read below; for a file without a video stream, width and
    // height stay zero and the stream id is -1.
    m_videoReady = info.videoStreamCount != 0;
    CIInput& block = *m_input;
    // The copy leaves out the terminating zero. It is there already, because the block was zeroed
    // and the length check above keeps at least one byte free: a field of N bytes takes a path of
    // at most N - 1.
    std::memcpy(block.path, path.constData(), size_t(path.size()));
    block.marker = CIInput::FileBlockMarker;
    // A plain file's block keeps its volume in percent; it is scaled once, by the slider.
    block.effect.volume = m_slideVoice->value();
    block.effect.deinterlace = (m_videoReady && info.videos[0].interlaced != 0) ? 1 : 0;
    block.sectionStart = 0.0;
    block.sectionLength = info.duration;
    if (m_videoReady) {
        block.videoWidth = info.videos[0].width;
        block.videoHeight = info.videos[0].height;
    }
    block.fileFlag = 1;
    block.reserved624 = 50;
    block.videoStreamId = m_videoReady ? info.videos[0].streamId : -1;
    block.audioStreamId = info.audioStreamCount > 0 ? info.audios[0].streamId : -1;
    block.subtitleId = -1;
    // startPreview() and durationSeconds() read the file's details from this copy, so the file is
    // probed once per load.
    block.mediaInfo = info;
    return true;
}

// Expects a block filled by prepareInput(). Both viewers get the same size, computed by the 4:3
// one from the frame size and aspect of the first video stream. Without video the player is
// initialised with a placeholder size of 100 by 100.
bool DRMediaPreview::startPreview()
{
    QSize size(100, 100);
    const AVFileMediaInfo& info = m_input->mediaInfo;
    if (info.videoStreamCount != 0) {
        const AVVideoInfo& v = info.videos[0];
        size = m_frmPreview->calcVideoHint(QSize(v.width, v.height), v.aspectWidth, v.aspectHeight);
        m_frmPreview->setInputVideo(size);
        m_frmPreview169->setInputVideo(size);
        m_videoReady = true;
    }
    const bool ok =
            m_player->Init(false, QSize(0, 0), size, QSize(100, 100), false, window()->effectiveWinId(), m_input.get());
    // prepareInput() wrote the slider's value without regard to mute. Sending the effect again
    // once Init has succeeded applies the mute, so a file started with the speaker off gets volume
    // 0.
    if (ok)
        on_effectChanged();
    return ok;
}

// The fraction is dropped: 215.9 becomes 215. Before the first load, or after a failed one, the
// result is 0.
int DRMediaPreview::durationSeconds() const { return int(m_input->mediaInfo.duration); }

// Range and usable part come from the block. A section shorter than one second counts as the whole
// file: with a duration of 215.9 and a section from 0 of length 0.5, the usable range is 0 to 215.
// Blocking the signals keeps these changes from being reported as moves.
void DRMediaPreview::setupSeekBar()
{
    m_seeking = false;
    const int d = durationSeconds();
    int length = int(m_input->sectionLength);
    const int start = int(m_input->sectionStart);
    if (length < 1)
        length = d;
    const QSignalBlocker block(m_seekBar);
    m_seekBar->setRange(0, d);
    m_seekBar->setUsableRange(start, start + length);
    m_seekBar->setValue(start);
}

// Moves the slider with its signals blocked, so that showing progress does not come back through
// on_playPosChanged().
void DRMediaPreview::showTimeText(int position, int total)
{
    {
        const QSignalBlocker block(m_seekBar);
        m_seekBar->setValue(position);
    }
    m_lblPreviewTip->setText(
            QCoreApplication::translate("DREditFileFrame", "%1/%2").arg(clock(position), clock(total)));
}

// First half of a seek. A user action on the bar marks the value change that follows as a seek;
// value changes without this mark are ignored by on_playPosChanged(). While the mark is set,
// onProgressChanged() leaves the bar alone, so playback does not pull the handle away.
void DRMediaPreview::on_playPosPreChanged(int)
{
    if (m_player)
        m_seeking = true;
}

void DRMediaPreview::on_playPosChanged(int value)
{
    if (m_player && m_seeking) {
        m_seeking = false;
        m_player->SeekPos(value);
    }
}

void DRMediaPreview::onProgressChanged(int seconds)
{
    if (!m_seeking)
        showTimeText(seconds, durationSeconds());
}

// The still picture makes way only for a file with a video stream. For plain audio it stays, so
// the artwork remains visible during playback.
void DRMediaPreview::onPreviewStarted()
{
    updatePlayButtons();
    if (m_videoReady) {
        m_frmPreview->setShowStaticPicture(false);
        m_frmPreview169->setShowStaticPicture(false);
    }
}

void DRMediaPreview::onPreviewPaused() { updatePlayButtons(); }

// No event processing here: a queued row change could replace the record under us.
void DRMediaPreview::onPreviewStopped(bool)
{
    showTimeText(0, durationSeconds());
    {
        const QSignalBlocker block(m_seekBar);
        m_seekBar->setValue(int(m_input->sectionStart));
    }
    // Replaces the time that showTimeText() has just written into the same label.
    m_lblPreviewTip->setText(QCoreApplication::translate("DREditFileFrame", "Preview"));
    updatePlayButtons();
    // Nothing in the player has to survive the reset, because Play from the stopped state goes
    // through prepareInput() and Init again.
    if (m_player)
        m_player->reset();
    m_frmPreview->ClearVideo();
    m_frmPreview169->ClearVideo();
    m_frmPreview->setShowStaticPicture(true);
    m_frmPreview169->setShowStaticPicture(true);
}

// Each frame goes to both viewers, the hidden one included, so a change of shape during playback
// shows the current picture at once.
void DRMediaPreview::onGotOutputRender()
{
    QImage frame;
    if (m_player && m_player->retrieveOutputRender(frame)) {
        m_frmPreview->onUpdateVideo(frame);
        m_frmPreview169->onUpdateVideo(frame);
    }
}

// Sends a copy of the block's effect with the volume replaced, so settings such as deinterlacing
// from the load are kept. A disabled slider means muted: at 60, muting sends 0 while the tooltip
// still reads "60%", and unmuting sends 60 again.
void DRMediaPreview::on_effectChanged()
{
    if (m_player) {
        CIEffect effect = m_input->effect;
        // Percent of the file's level, scaled by the slider alone.
        effect.volume = m_slideVoice->isEnabled() ? m_slideVoice->value() : 0;
        m_lastVolume = effect.volume;
        m_player->SetEffect(&effect);
    }
    m_slideVoice->setToolTip(QStringLiteral("%1%").arg(m_slideVoice->value()));
}

// Runs when the button for the audible state is clicked, and mutes. Disabling the slider is what
// records the mute; its value is kept for on_speakerOff().
void DRMediaPreview::on_speakerOn()
{
    m_btnVoice->hide();
    m_btnUnVoice->show();
    m_slideVoice->setEnabled(false);
    on_effectChanged();
}

void DRMediaPreview::on_speakerOff()
{
    m_btnUnVoice->hide();
    m_btnVoice->show();
    m_slideVoice->setEnabled(true);
    on_effectChanged();
}

// Compares the untranslated shape; a value other than "16:9", an empty one included, shows the 4:3
// viewer.
void DRMediaPreview::SetZoom(const QString& zoom)
{
    const bool wide = zoom == QLatin1String("16:9");
    m_frmPreview->setVisible(!wide);
    m_frmPreview169->setVisible(wide);
}

// The flag is set before the signal is emitted, because a directly connected receiver may call
// setPlayMediaPath() before emit returns, and that is where the flag is read. Without a record
// there is no row to move from, so neither happens.
void DRMediaPreview::PlayNext()
{
    if (m_player)
        m_player->Stop();
    if (m_record) {
        m_autoplay = true;
        emit selectNextRow();
    }
}

void DRMediaPreview::PlayPrior()
{
    if (m_player)
        m_player->Stop();
    if (m_record) {
        m_autoplay = true;
        emit selectPreviousRow();
    }
}

// DRTrack::previewData() fills mediaKind with its media type; 8, 9 and 12 are the types that
// DRTrack::iconPath() gives the ePub, PDF and picture icons.
bool DRMediaPreview::isPlayable() const
{
    return m_record && !m_record->isVideoItem && m_record->mediaKind != 8 && m_record->mediaKind != 9
           && m_record->mediaKind != 12;
}

// Derives the buttons from the player's state and the record, so it must run after either changes.
// For a record that cannot be played all three flags stay false: Play is visible but disabled, and
// Pause is hidden. Previous and Next depend on the record's neighbours alone, so the user can step
// past such a row.
void DRMediaPreview::updatePlayButtons()
{
    bool playing = false;
    bool paused = false;
    bool stopped = false;
    if (m_player && isPlayable()) {
        const auto state = m_player->ffPreviewState();
        playing = state == QFFPreviewWrapper::FfPreviewPlaying;
        paused = state == QFFPreviewWrapper::FfPreviewPaused;
        stopped = state == QFFPreviewWrapper::FfPreviewStopped;
    }
    if (m_record) {
        m_btnPrior->setEnabled(m_record->hasPrevious != 0);
        m_btnNext->setEnabled(m_record->hasNext != 0);
    } else {
        m_btnPrior->setEnabled(false);
        m_btnNext->setEnabled(false);
    }
    m_seekBar->setEnabled(playing || paused);
    m_btnStop->setEnabled(playing || paused);
    // Play and Pause swap places. In the paused state Play is shown and enabled, and resumes.
    m_btnPlay->setVisible(!playing);
    m_btnPause->setVisible(playing);
    m_btnPause->setEnabled(playing);
    m_btnPlay->setEnabled(paused || stopped);
}
