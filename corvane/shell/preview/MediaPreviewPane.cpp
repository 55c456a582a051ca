#include "shell/preview/MediaPreviewPane.h"
#include "ui_MediaPreviewPane.h"

#include "device/controller/DeviceModel.h"
#include "device/log/Logging.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <OvMessageBox.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <cobbery/OvPlaySeekingBar.h>
#include <cobbery/OvVideoViewer.h>
#include <mipsora/QFFPreviewWrapper.h>
#include <velloric/COOutput.h>
#include <velloric/FfVideoModelItem.h>

#include <transfer/TransferTypes.h>

#include <QEvent>
#include <QTime>
#include <QTimer>

#include <cstring>

namespace {

const char kPreviewDisplayKey[] = "Application/PreviewDisplay";
const char kPreviewZoomKey[] = "Application/PreviewZoom";
const char kWideZoom[] = "16:9";

// The picture box used when the picture area is hidden, at 96 dpi.
constexpr int kHiddenBoxWidth = 224;
constexpr int kHiddenBoxHeight = 168;
// How long quick previous/next clicks are gathered into one step.
constexpr int kStepDelayMs = 300;
// How long after a stepped-to record arrives it starts playing.
constexpr int kAutoPlayDelayMs = 100;

// Constants of a file's edit block, whose meaning is the media library's.
constexpr int kFileSourceFlag = 1;
constexpr int kFileReserved624 = 50;
// A file's own level: the slider alone sets what is heard.
constexpr int kFileUnityVolume = 100;

// Books and pictures show their artwork but never play.
bool isPlayableKind(TransferMediaKind mediaKind)
{
    return mediaKind != MediaKindEPub && mediaKind != MediaKindPdf && mediaKind != MediaKindPicture;
}

QString clockText(int seconds) { return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss")); }

} // namespace

MediaPreviewPane::MediaPreviewPane(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::MediaPreviewPane>())
    , m_input(std::make_unique<CIInput>())
{
    m_ui->setupUi(this);
    std::memset(m_input.get(), 0, sizeof(CIInput));

    OvSettings* settings = OvSettings::instance();
    m_previewShown = settings->applicationParam(QLatin1String(kPreviewDisplayKey), true).toBool();
    m_ui->Previewframe->setVisible(m_previewShown);
    m_ui->btnPreviewShow->setVisible(!m_previewShown);
    m_ui->btnPreviewHide->setVisible(m_previewShown);
    m_ui->btnOutlayPreview->hide();

    const bool withPlayer = ProductFeatures.isContainPlayer != 0;
    m_ui->PreivewCtrlFrame->setVisible(withPlayer);
    m_ui->Previewframe->setVisible(withPlayer && m_previewShown);
    if (!withPlayer) {
        m_ui->btnPreviewShow->hide();
        m_ui->btnPreviewHide->hide();
    }

    m_zoom = settings->applicationParam(QLatin1String(kPreviewZoomKey), QStringLiteral("4:3")).toString();
    if (m_zoom == QLatin1String(kWideZoom))
        m_ui->zoomComboBox->setCurrentIndex(1);
    SetZoom(m_zoom);

    m_ui->frmPreview->setAspectRatio(OvVideoViewer::Aspect4x3);
    m_ui->frmPreview169->setAspectRatio(OvVideoViewer::Aspect16x9);
    showBackgroundPictures(BlankBackground);

    m_ui->slideVoice->setValue(100);
    m_ui->btnPreviewUnVoice->hide();
    m_ui->btnPreviewVoice->show();
    m_ui->slideVoice->setEnabled(true);
    on_effectChanged();

    m_ui->SlidePreviewProcess->setOutterTrimRangeClickable(false);

    m_player = new QFFPreviewWrapper(this);
    updatePlayerButtons();
    connectSignals();
    applyProductTypeLayout();
}

MediaPreviewPane::~MediaPreviewPane() { savePreviewSettings(); }

void MediaPreviewPane::connectSignals()
{
    DeviceModel* model = DeviceModel::instance();
    connect(model, &DeviceModel::trackPlayInfoChange, this, &MediaPreviewPane::setPlayMediaPath);
    connect(model, &DeviceModel::updateCurrentPlayItem, this, &MediaPreviewPane::onUpdateCurrentItem);
    connect(model, &DeviceModel::updatePlayPrevNextStatus, this, &MediaPreviewPane::onUpdatePrevNextStatus);
    connect(model, &DeviceModel::stopPlayer, this, &MediaPreviewPane::toggleStopState);
    connect(model, &DeviceModel::ConvertShowup, this, &MediaPreviewPane::onNotifyConvertState);
    connect(model, &DeviceModel::deviceDeleting, this, &MediaPreviewPane::onDeviceDeleting);

    connect(m_ui->btnPreviewPlay, &QToolButton::clicked, this, &MediaPreviewPane::togglePlayState);
    connect(m_ui->btnPreviewPause, &QToolButton::clicked, this, &MediaPreviewPane::togglePauseState);
    connect(m_ui->btnPreviewStop, &QToolButton::clicked, this, &MediaPreviewPane::toggleStopState);
    connect(m_ui->btnPreviewNext, &QToolButton::clicked, this, &MediaPreviewPane::PlayNext);
    connect(m_ui->btnPreviewPrior, &QToolButton::clicked, this, &MediaPreviewPane::PlayPrior);
    connect(m_ui->btnPreviewVoice, &QToolButton::clicked, this, &MediaPreviewPane::on_speakerOn);
    connect(m_ui->btnPreviewUnVoice, &QToolButton::clicked, this, &MediaPreviewPane::on_speakerOff);
    connect(m_ui->btnPreviewShow, &QToolButton::clicked, this, &MediaPreviewPane::ShowPreview);
    connect(m_ui->btnPreviewHide, &QToolButton::clicked, this, &MediaPreviewPane::HidePreview);
    connect(m_ui->slideVoice, &QSlider::valueChanged, this, &MediaPreviewPane::on_effectChanged);
    connect(m_ui->zoomComboBox, &QComboBox::currentTextChanged, this, &MediaPreviewPane::SetZoom);
    connect(m_ui->SlidePreviewProcess, &OvPlaySeekingBar::actionTriggered, this,
            &MediaPreviewPane::on_playPosPreChanged);
    connect(m_ui->SlidePreviewProcess, &OvPlaySeekingBar::valueChanged, this, &MediaPreviewPane::on_playPosChanged);

    connect(m_player, &QFFPreviewWrapper::previewStarted, this, &MediaPreviewPane::onPreviewStarted);
    connect(m_player, &QFFPreviewWrapper::previewPaused, this, &MediaPreviewPane::onPreviewPaused);
    connect(m_player, &QFFPreviewWrapper::previewStopped, this, &MediaPreviewPane::onPreviewStopped);
    connect(m_player, &QFFPreviewWrapper::progressChanged, this, &MediaPreviewPane::onProgressChanged);
    connect(m_player, &QFFPreviewWrapper::gotOutputRender, this, &MediaPreviewPane::onGotOutputRender);
}

void MediaPreviewPane::savePreviewSettings()
{
    OvSettings* settings = OvSettings::instance();
    settings->setApplicationParam(QLatin1String(kPreviewDisplayKey), m_previewShown);
    settings->setApplicationParam(QLatin1String(kPreviewZoomKey), m_zoom);
}

void MediaPreviewPane::stopPreviewAndClear()
{
    m_player->Stop();
    DeviceModel::instance()->setTrackPlayInfo(nullptr);
}

bool MediaPreviewPane::isConversionItem() const { return m_record && m_record->isVideoItem; }

int MediaPreviewPane::duration() const { return int(m_input->mediaInfo.duration); }

int MediaPreviewPane::effectiveVolume(int blockVolume) const
{
    return m_ui->slideVoice->isEnabled() ? m_ui->slideVoice->value() * blockVolume / 100 : 0;
}

// Records

void MediaPreviewPane::setPlayMediaPath(TrackSelectMsgData* record)
{
    m_player->Stop();
    m_record = record;
    m_hasVideo = false;
    const bool ok = resetForRecord();
    showArtwork();
    if (m_autoPlay && record && ok)
        QTimer::singleShot(kAutoPlayDelayMs, this, &MediaPreviewPane::togglePlayState);
    m_autoPlay = false;
    updatePlayerButtons();
}

void MediaPreviewPane::onUpdateCurrentItem()
{
    m_player->Stop();
    resetForRecord();
    showArtwork();
    updatePlayerButtons();
}

void MediaPreviewPane::onUpdatePrevNextStatus(int hasNext, int hasPrevious)
{
    if (m_record) {
        m_record->hasNext = hasNext;
        m_record->hasPrevious = hasPrevious;
    }
    updatePlayerButtons();
}

bool MediaPreviewPane::resetForRecord()
{
    if (!m_record)
        return false;
    m_ui->frmPreview->ClearVideo();
    m_ui->frmPreview169->ClearVideo();
    if (isConversionItem()) {
        const bool fromInput = copyItemInput();
        setSeekRange(fromInput);
        return fromInput;
    }
    m_userSeeking = false;
    m_ui->SlidePreviewProcess->setRange(0, 100);
    m_ui->SlidePreviewProcess->setUsableRange(0, 100);
    m_ui->SlidePreviewProcess->setValue(0);
    return true;
}

bool MediaPreviewPane::copyItemInput()
{
    const CIInput* block = m_record && m_record->videoItem ? m_record->videoItem->input() : nullptr;
    if (!block)
        return false;
    std::memcpy(m_input.get(), block, sizeof(CIInput));
    return true;
}

bool MediaPreviewPane::setSeekRange(bool fromInput)
{
    if (!m_record)
        return false;
    m_userSeeking = false;
    OvPlaySeekingBar* bar = m_ui->SlidePreviewProcess;
    if (fromInput) {
        const int start = int(m_input->sectionStart);
        int length = int(m_input->sectionLength);
        if (length < 1)
            length = duration();
        bar->setRange(0, duration());
        bar->setUsableRange(start, start + length);
        bar->setValue(start);
    } else {
        bar->setRange(0, 100);
        bar->setUsableRange(0, 100);
        bar->setValue(0);
    }
    return true;
}

// Transport

void MediaPreviewPane::togglePlayState()
{
    if (!m_player)
        return;
    switch (m_player->ffPreviewState()) {
    case QFFPreviewWrapper::FfPreviewPaused: m_player->Play(); break;
    case QFFPreviewWrapper::FfPreviewPlaying: break;
    case QFFPreviewWrapper::FfPreviewStopped:
        if (!m_record)
            return;
        if (preparePlayer()) {
            if ((m_input->mediaInfo.flags & 3) == 3) {
                QTimer::singleShot(100, this, &MediaPreviewPane::onPlayNotSupportTips);
                return;
            }
            m_player->Play();
        }
        break;
    }
    if (m_record && !isConversionItem() && m_record->path.isEmpty())
        QTimer::singleShot(5, this, &MediaPreviewPane::onPlayFailedTips);
}

void MediaPreviewPane::togglePauseState()
{
    if (m_player)
        m_player->Pause();
}

void MediaPreviewPane::toggleStopState()
{
    if (m_player)
        m_player->Stop();
}

void MediaPreviewPane::onPlaySelection()
{
    toggleStopState();
    togglePlayState();
}

void MediaPreviewPane::PlayNext()
{
    ++m_pendingSteps;
    QTimer::singleShot(kStepDelayMs, this, &MediaPreviewPane::onDelayedPlayNext);
}

void MediaPreviewPane::PlayPrior()
{
    ++m_pendingSteps;
    QTimer::singleShot(kStepDelayMs, this, &MediaPreviewPane::onDelayedPlayPrior);
}

void MediaPreviewPane::onDelayedPlayNext() { takeDelayedStep(true); }

void MediaPreviewPane::onDelayedPlayPrior() { takeDelayedStep(false); }

void MediaPreviewPane::takeDelayedStep(bool next)
{
    // The first of a burst of clicks steps once; the timers of the others find nothing.
    if (m_pendingSteps > 0) {
        toggleStopState();
        if (m_record) {
            m_autoPlay = true;
            if (next)
                DeviceModel::instance()->onPlayNext(m_record);
            else
                DeviceModel::instance()->onPlayPrevious(m_record);
        }
    }
    m_pendingSteps = 0;
}

// Preparation

bool MediaPreviewPane::preparePlayer()
{
    if (!m_record)
        return false;
    if (isConversionItem())
        return initItemPlayer();
    if (!prepareFileInput())
        return false;
    setSeekRange(true);
    return initFilePlayer();
}

bool MediaPreviewPane::prepareFileInput()
{
    m_hasVideo = false;
    std::memset(m_input.get(), 0, sizeof(CIInput));
    if (!m_record || isConversionItem() || !isPlayableKind(TransferMediaKind(m_record->mediaKind)))
        return false;

    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof(info));
    if (!m_player->GetFileInfoInternal(m_record->path, &info))
        return false;
    // The block holds the path with its end; a longer one would not fit.
    const QByteArray path = m_record->path.toUtf8();
    if (path.size() >= qsizetype(sizeof(m_input->path))) {
        qCWarning(lcCorvaneShell) << "preview path too long to play:" << logSafe(m_record->path);
        return false;
    }
    m_hasVideo = info.videoStreamCount > 0;

    CIInput& block = *m_input;
    std::memcpy(block.path, path.constData(), size_t(path.size()));
    block.marker = CIInput::FileBlockMarker;
    block.effect.volume = kFileUnityVolume;
    block.effect.deinterlace = m_hasVideo && info.videos[0].interlaced != 0 ? 1 : 0;
    block.sectionStart = 0.0;
    block.sectionLength = info.duration;
    block.videoWidth = m_hasVideo ? info.videos[0].width : 0;
    block.videoHeight = m_hasVideo ? info.videos[0].height : 0;
    block.fileFlag = kFileSourceFlag;
    block.reserved624 = kFileReserved624;
    block.videoStreamId = m_hasVideo ? info.videos[0].streamId : -1;
    block.audioStreamId = info.audioStreamCount > 0 ? info.audios[0].streamId : -1;
    block.subtitleId = -1;
    block.mediaInfo = info;
    return true;
}

QSize MediaPreviewPane::pictureSizeFor(const QSize& size, int aspectWidth, int aspectHeight)
{
    OvVideoViewer* shown = nullptr;
    if (m_ui->frmPreview->isVisibleTo(this))
        shown = m_ui->frmPreview;
    else if (m_ui->frmPreview169->isVisibleTo(this))
        shown = m_ui->frmPreview169;
    QSize picture;
    if (shown) {
        picture = shown->calcVideoHint(size, aspectWidth, aspectHeight);
    } else {
        const double zoom = OvResourceMgr::getZoomDPI();
        picture = fitVideoSize(QSize(int(kHiddenBoxWidth * zoom), int(kHiddenBoxHeight * zoom)), size, aspectWidth,
                               aspectHeight);
    }
    m_ui->frmPreview->setInputVideo(picture);
    m_ui->frmPreview169->setInputVideo(picture);
    m_hasVideo = true;
    return picture;
}

bool MediaPreviewPane::initFilePlayer()
{
    QSize picture(100, 100);
    if (m_input->mediaInfo.videoStreamCount > 0) {
        const AVVideoInfo& video = m_input->mediaInfo.videos[0];
        picture = pictureSizeFor(QSize(video.width, video.height), video.aspectWidth, video.aspectHeight);
    }
    const int volume = m_input->effect.volume;
    m_input->effect.volume = effectiveVolume(volume);
    const bool ok = m_player->Init(false, QSize(0, 0), picture, QSize(100, 100), false, window()->effectiveWinId(),
                                   m_input.get());
    m_input->effect.volume = volume;
    return ok;
}

bool MediaPreviewPane::initItemPlayer()
{
    FfVideoModelItem* item = m_record ? m_record->videoItem : nullptr;
    const CIInput* block = item ? item->input() : nullptr;
    if (!block)
        return false;
    std::memcpy(m_input.get(), block, sizeof(CIInput));
    // An item without an output of its own (a disc's title) is converted with its
    // parent's settings.
    FfVideoModelItem* owner = item->outputCount(0) == 0 ? item->parentItem() : item;
    const COOutput* output = owner ? owner->output(0, 0) : nullptr;
    if (!output)
        return false;

    const int volume = m_input->effect.volume;
    m_input->effect.volume = effectiveVolume(volume);
    const WId window = this->window()->effectiveWinId();
    const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(m_input.get());
    bool ok = false;
    if (!video) {
        const QSize box(100, 100);
        ok = m_player->Init(m_input->mediaInfo.videoStreamCount > 0, box, box, box, false, window, m_input.get());
    } else {
        // The picture is previewed in the shape it is converted to: the output's size and
        // aspect, or the source's where the output keeps them (or has no picture).
        QSize reference(output->width, output->height);
        int aspectWidth = output->displayRatioWidth;
        int aspectHeight = output->displayRatioHeight;
        if (output->audioOnly == 1 || reference.isEmpty()) {
            reference = QSize(video->width, video->height);
            aspectWidth = video->aspectWidth;
            aspectHeight = video->aspectHeight;
        }
        const QSize picture = pictureSizeFor(reference, aspectWidth, aspectHeight);
        // The crop is given in the reference's pixels; the player takes it in the picture's.
        int saved[6];
        std::memcpy(saved, &m_input->cropEnabled, sizeof(saved));
        if (!reference.isEmpty()) {
            m_input->cropX = m_input->cropX * picture.width() / reference.width();
            m_input->cropWidth = m_input->cropWidth * picture.width() / reference.width();
            m_input->cropY = m_input->cropY * picture.height() / reference.height();
            m_input->cropHeight = m_input->cropHeight * picture.height() / reference.height();
        }
        const QSize source(video->width / 4 * 4, video->height / 2 * 2);
        ok = m_player->Init(true, QSize(100, 100), picture, source, false, window, m_input.get());
        std::memcpy(&m_input->cropEnabled, saved, sizeof(saved));
    }
    setPositionText(int(m_input->sectionStart), duration());
    m_input->effect.volume = volume;
    return ok;
}

QSize MediaPreviewPane::fitVideoSize(const QSize& box, const QSize& size, int aspectWidth, int aspectHeight)
{
    QSize shape = size;
    if (aspectWidth > 0 && aspectHeight > 0) {
        int k = shape.width() / aspectWidth;
        if (k * aspectHeight > shape.height())
            k = shape.height() / aspectHeight;
        shape = QSize(aspectWidth * k, aspectHeight * k);
    }
    if (shape.isEmpty())
        return {};
    double factor = double(box.width()) / shape.width();
    if (factor * shape.height() > box.height())
        factor = double(box.height()) / shape.height();
    return QSize(int(shape.width() * factor) / 4 * 4, int(shape.height() * factor) / 2 * 2);
}

// Player reports

void MediaPreviewPane::onPreviewStarted()
{
    updatePlayerButtons();
    if (m_hasVideo) {
        showBackgroundPictures(BlankBackground);
        m_ui->frmPreview->setShowStaticPicture(false);
        m_ui->frmPreview169->setShowStaticPicture(false);
    }
    if (isConversionItem() && m_record->videoItem)
        m_record->videoItem->setPlayState(1);
}

void MediaPreviewPane::onPreviewPaused()
{
    updatePlayerButtons();
    if (isConversionItem() && m_record->videoItem)
        m_record->videoItem->setPlayState(2);
}

void MediaPreviewPane::onPreviewStopped(bool)
{
    setPositionText(0, duration());
    m_ui->SlidePreviewProcess->setValue(int(m_input->sectionStart));
    m_ui->lblPreviewTip->setText(tr("Preview"));
    updatePlayerButtons();
    m_player->reset();
    m_ui->frmPreview->ClearVideo();
    m_ui->frmPreview169->ClearVideo();
    m_ui->frmPreview->setShowStaticPicture(true);
    m_ui->frmPreview169->setShowStaticPicture(true);
    if (isConversionItem() && m_record->videoItem)
        m_record->videoItem->setPlayState(0);
}

void MediaPreviewPane::onProgressChanged(int seconds)
{
    if (!m_userSeeking)
        setPositionText(seconds, duration());
}

void MediaPreviewPane::onGotOutputRender()
{
    QImage picture;
    if (!m_player->retrieveOutputRender(picture))
        return;
    m_ui->frmPreview->onUpdateVideo(picture);
    m_ui->frmPreview169->onUpdateVideo(picture);
}

void MediaPreviewPane::setPositionText(int current, int total)
{
    m_ui->SlidePreviewProcess->setValue(current);
    m_ui->lblPreviewTip->setText(tr("%1/%2").arg(clockText(current), clockText(total)));
}

// Position, volume and picture shape

void MediaPreviewPane::on_playPosPreChanged(int)
{
    if (m_player)
        m_userSeeking = true;
}

void MediaPreviewPane::on_playPosChanged(int value)
{
    if (!m_player || !m_userSeeking)
        return;
    m_player->SeekPos(value);
    m_userSeeking = false;
}

void MediaPreviewPane::on_effectChanged()
{
    if (m_player) {
        CIEffect effect = m_input->effect;
        effect.volume = effectiveVolume(m_input->effect.volume);
        m_player->SetEffect(&effect);
    }
    m_ui->slideVoice->setToolTip(tr("%1%").arg(m_ui->slideVoice->value()));
}

void MediaPreviewPane::on_speakerOn()
{
    m_ui->btnPreviewVoice->hide();
    m_ui->btnPreviewUnVoice->show();
    m_ui->slideVoice->setEnabled(false);
    on_effectChanged();
}

void MediaPreviewPane::on_speakerOff()
{
    m_ui->btnPreviewUnVoice->hide();
    m_ui->btnPreviewVoice->show();
    m_ui->slideVoice->setEnabled(true);
    on_effectChanged();
}

void MediaPreviewPane::SetZoom(const QString& zoom)
{
    const bool wide = zoom == QLatin1String(kWideZoom);
    m_ui->frmPreview->setVisible(!wide);
    m_ui->frmPreview169->setVisible(wide);
    m_zoom = zoom;
}

void MediaPreviewPane::ShowPreview()
{
    m_ui->Previewframe->show();
    m_ui->btnPreviewShow->hide();
    m_ui->btnPreviewHide->show();
    m_previewShown = true;
}

void MediaPreviewPane::HidePreview()
{
    m_ui->Previewframe->hide();
    m_ui->btnPreviewShow->show();
    m_ui->btnPreviewHide->hide();
    m_previewShown = false;
}

// Outside events

void MediaPreviewPane::onNotifyConvertState(bool) { toggleStopState(); }

void MediaPreviewPane::onPlayFailedTips()
{
    OvMessageBox::information(this, tr("Information"), tr("The music/movie could not be played"), QDialogButtonBox::Ok);
}

void MediaPreviewPane::onPlayNotSupportTips()
{
    OvMessageBox::information(this, tr("Information"),
                              tr("Protected files. The program does not support playing them."), QDialogButtonBox::Ok);
}

void MediaPreviewPane::onDeviceDeleting(qulonglong deviceId)
{
    if (!m_player || m_player->ffPreviewState() != QFFPreviewWrapper::FfPreviewPlaying || !m_record
        || qulonglong(m_record->deviceId) != deviceId)
        return;
    m_player->Stop();
    showBackgroundPictures(BlankBackground);
    updatePlayerButtons();
}

// Buttons and pictures

void MediaPreviewPane::updatePlayerButtons()
{
    const bool conversion = isConversionItem();
    const bool playable = m_record && !conversion && isPlayableKind(TransferMediaKind(m_record->mediaKind));
    const bool canPlay =
            m_player && m_record && (playable || (conversion && m_record->videoItem && m_record->videoItem->input()));
    const int state = m_player ? m_player->ffPreviewState() : QFFPreviewWrapper::FfPreviewStopped;
    const bool playing = canPlay && state == QFFPreviewWrapper::FfPreviewPlaying;
    const bool paused = canPlay && state == QFFPreviewWrapper::FfPreviewPaused;
    const bool stopped = canPlay && state == QFFPreviewWrapper::FfPreviewStopped;

    m_ui->btnPreviewPrior->setEnabled(m_record && m_record->hasPrevious);
    m_ui->btnPreviewNext->setEnabled(m_record && m_record->hasNext);
    m_ui->SlidePreviewProcess->setEnabled(playing || paused);
    m_ui->btnPreviewStop->setEnabled(playing || paused);
    if (ProductType != ProductTypes::Books) {
        m_ui->btnPreviewPlay->setVisible(!playing);
        m_ui->btnPreviewPause->setVisible(playing);
    }
    m_ui->btnPreviewPause->setEnabled(playing);
    m_ui->btnPreviewPlay->setEnabled(paused || stopped);
    applyProductTypeLayout();
}

void MediaPreviewPane::applyProductTypeLayout()
{
    if (ProductType != ProductTypes::Books)
        return;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->frmSlidePreviewProcess), static_cast<QWidget*>(m_ui->slideVoice),
          static_cast<QWidget*>(m_ui->zoomComboBox), static_cast<QWidget*>(m_ui->btnPreviewPlay),
          static_cast<QWidget*>(m_ui->btnPreviewPause), static_cast<QWidget*>(m_ui->btnPreviewStop),
          static_cast<QWidget*>(m_ui->btnPreviewVoice), static_cast<QWidget*>(m_ui->btnPreviewUnVoice),
          static_cast<QWidget*>(m_ui->btnOutlayPreview)})
        widget->hide();
}

void MediaPreviewPane::showStill(const QImage& narrow, const QImage& wide)
{
    m_ui->frmPreview->setShowStaticPicture(true, narrow);
    m_ui->frmPreview169->setShowStaticPicture(true, wide);
}

void MediaPreviewPane::showArtwork()
{
    if (!m_record) {
        showBackgroundPictures(BlankBackground);
        return;
    }
    if (!isConversionItem()) {
        if (!m_record->artwork.isNull()) {
            showStill(m_record->artwork, m_record->artwork);
        } else {
            const QString root = DeviceModel::instance()->productResourceRoot();
            m_ui->frmPreview->setShowStaticPicture(true,
                                                   defaultArtworkPath(root, TransferMediaKind(m_record->mediaKind), 0));
            m_ui->frmPreview169->setShowStaticPicture(
                    true, defaultArtworkPath(root, TransferMediaKind(m_record->mediaKind), 1));
        }
        return;
    }
    // A conversion item shows its thumbnail; without one, its background tells video
    // from sound.
    FfVideoModelItem* item = m_record->videoItem;
    if (item) {
        item->loadThumbnail();
        if (item->hasThumbnail()) {
            QImage thumbnail;
            item->thumbnail(thumbnail);
            showStill(thumbnail, thumbnail);
            return;
        }
    }
    const CIInput* block = item ? item->input() : nullptr;
    if (!block)
        showBackgroundPictures(BlankBackground);
    else
        showBackgroundPictures(block->mediaInfo.videoStreamCount > 0 ? VideoBackground : AudioBackground);
}

void MediaPreviewPane::showBackgroundPictures(int kind)
{
    QString narrow;
    QString wide;
    if (kind == AudioBackground || kind == VideoBackground) {
        const QString root = DeviceModel::instance()->productResourceRoot();
        const QString name = kind == AudioBackground ? QStringLiteral("audio_back") : QStringLiteral("video_back");
        narrow = root + QStringLiteral("/device_ico/") + name + QStringLiteral(".png");
        wide = root + QStringLiteral("/device_ico/") + name + QStringLiteral("169.png");
    } else {
        const QString root = OvResourceMgr::instance()->productResourceRoot();
        narrow = root + QStringLiteral("/video_padding_black.png");
        wide = root + QStringLiteral("/video_padding_black169.png");
    }
    m_ui->frmPreview->setShowStaticPicture(true, narrow);
    m_ui->frmPreview->setPaddingBrush(narrow);
    m_ui->frmPreview169->setShowStaticPicture(true, wide);
    m_ui->frmPreview169->setPaddingBrush(wide);
}

void MediaPreviewPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
