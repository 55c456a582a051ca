/*
 * Edits one list item on four pages, effect, trim, crop and watermark, beside a small preview.
 * Init copies the item's block to m_original and fills the controls; the item itself is written in
 * GetEditParams. readControls turns the controls back into block fields and serves the change
 * test, the picture edits, the player and the final write alike. Still and played pictures are
 * kept unedited, so a changed control just means drawing them again through m_pictureEdit. The
 * player is made at the first play, and its signals drive the buttons, the position text and the
 * screen.
 */
#include "Velloric.h"

#include "DvdTitleDevice.h"
#include "FfCommandBuilder.h"
#include "FfDiscItems.h"
#include "FfVideoModel.h"
#include "FfVideoModelItem.h"

#include <mipsora/QFFPreviewWrapper.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

QSlider* slider(int minimum, int maximum, QWidget* parent)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(minimum, maximum);
    s->setMinimumWidth(220);
    return s;
}

// Null for an invalid index, whose model is null, and for an index of another model class. Callers
// use this as their test for having an item.
FfVideoModelItem* itemOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const FfVideoModel*>(index.model());
    return model ? model->itemByModelIndex(index) : nullptr;
}

// The block's volume in per cent, whatever unit it keeps it in.
int volumePercent(const CIInput& block)
{
    if (block.marker == CIInput::FileBlockMarker)
        return block.effect.volume;
    // A block made for an item counts in ItemVolumeUnity: half of that unit gives 50, the full
    // unit 100.
    return int(std::lround(block.effect.volume * 100.0 / CIInput::ItemVolumeUnity));
}

// A time on the source as minutes and seconds.
QString clockText(int seconds)
{
    // Minutes do not turn into hours: 125 gives "2:05" and 3725 gives "62:05".
    seconds = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A watermark that draws nothing is no watermark, whatever its other fields hold.
FfWatermark normalized(const FfWatermark& watermark) { return watermark.isActive() ? watermark : FfWatermark(); }

} // namespace

Velloric::Velloric(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* previewColumn = new QVBoxLayout;
    // Two labels share one place: m_picture holds the still, m_video the playing pictures.
    // Changing the current widget switches between them.
    m_screen = new QStackedWidget(this);
    m_screen->setFixedSize(320, 240);
    m_picture = new QLabel(m_screen);
    m_picture->setObjectName(QStringLiteral("lblPicture"));
    m_video = new QLabel(m_screen);
    m_video->setObjectName(QStringLiteral("lblVideo"));
    for (QLabel* screen : {m_picture, m_video}) {
        screen->setAlignment(Qt::AlignCenter);
        screen->setStyleSheet(QStringLiteral("background: black; color: white;"));
        m_screen->addWidget(screen);
    }
    previewColumn->addWidget(m_screen);
    auto* transport = new QHBoxLayout;
    m_play = new QPushButton(tr("Play"), this);
    m_play->setObjectName(QStringLiteral("btnPlay"));
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("btnStop"));
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPosition"));
    transport->addWidget(m_play);
    transport->addWidget(m_stop);
    transport->addWidget(m_position, 1);
    previewColumn->addLayout(transport);
    auto* listening = new QHBoxLayout;
    m_sound = new QCheckBox(tr("Sound"), this);
    m_sound->setObjectName(QStringLiteral("chkPreviewSound"));
    // The listening controls get their values before their signals are connected, so no slot runs
    // while the widget is half built.
    m_sound->setChecked(m_previewSound);
    m_listeningLevel = new QSlider(Qt::Horizontal, this);
    m_listeningLevel->setObjectName(QStringLiteral("sldPreviewVolume"));
    m_listeningLevel->setRange(0, 200);
    m_listeningLevel->setValue(m_previewVolume);
    m_listeningLevel->setToolTip(tr("Preview volume"));
    listening->addWidget(m_sound);
    listening->addWidget(m_listeningLevel, 1);
    previewColumn->addLayout(listening);
    previewColumn->addStretch(1);
    layout->addLayout(previewColumn);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("tabPages"));
    layout->addWidget(m_pages, 1);
    // One button both plays and pauses, so the player's state is asked at the click instead of
    // being kept in a flag.
    connect(m_play, &QPushButton::clicked, this, [this] {
        if (m_player && m_player->ffPreviewState() == QFFPreviewWrapper::FfPreviewPlaying)
            on_pause();
        else
            on_play();
    });
    connect(m_stop, &QPushButton::clicked, this, &Velloric::on_stop);
    connect(m_sound, &QCheckBox::toggled, this, [this](bool on) {
        // Stored before applyPreviewLevel, because previewLevel reads the member and not the check
        // box.
        m_previewSound = on;
        m_listeningLevel->setEnabled(on);
        applyPreviewLevel();
    });
    connect(m_listeningLevel, &QSlider::valueChanged, this, [this](int value) {
        m_previewVolume = value;
        applyPreviewLevel();
    });
    // The pages are built before the connections below, which need the controls they create. The
    // order must match EffectPage, TrimPage, CropPage and WatermarkPage, since these values are
    // used as tab indexes.
    buildEffectPage();
    buildTrimPage();
    buildCropPage();
    buildWatermarkPage();
    connect(m_volume, &QSlider::valueChanged, this, &Velloric::applyPreviewLevel);
    // Every picture control shows at once, on the still and on the playing pictures.
    for (QSlider* control : {m_brightness, m_contrast, m_saturation, m_hue})
        connect(control, &QSlider::valueChanged, this, &Velloric::updatePictureEdit);
    connect(m_cropEnabled, &QCheckBox::toggled, this, &Velloric::updatePictureEdit);
    for (QSpinBox* control : {m_cropX, m_cropY, m_cropWidth, m_cropHeight, m_watermarkSize, m_watermarkOpacity})
        connect(control, &QSpinBox::valueChanged, this, &Velloric::updatePictureEdit);
    for (QLineEdit* control : {m_watermarkText, m_watermarkPicture})
        connect(control, &QLineEdit::textChanged, this, &Velloric::updatePictureEdit);
    for (QComboBox* control : {m_watermarkPosition, m_watermarkKind})
        connect(control, &QComboBox::currentIndexChanged, this, &Velloric::updatePictureEdit);
    // No item is set yet, so this greys out both buttons.
    updatePlayControls();
    setFocusPolicy(Qt::StrongFocus);
}

Velloric::~Velloric()
{
    // Neither the player nor the picture's ffmpeg may report to a half-destroyed widget.
    if (m_player) {
        m_player->disconnect(this);
        // Deleted here and not left to the parent's clean-up, which would run after the members of
        // this class are gone.
        delete m_player;
    }
    if (m_grab) {
        m_grab->disconnect(this);
        m_grab->kill();
        m_grab->waitForFinished(1000);
    }
}

void Velloric::buildEffectPage()
{
    auto* page = new QWidget(m_pages);
    auto* form = new QFormLayout(page);
    // The picture controls sit in a widget of their own, so a source without a picture can hide
    // them together and keep the volume.
    m_pictureRows = new QWidget(page);
    auto* pictureForm = new QFormLayout(m_pictureRows);
    pictureForm->setContentsMargins(0, 0, 0, 0);
    // The sliders count in hundredths of the block's values: 25 means 0.25, and saturation reaches
    // 2.0. The hue is passed on unscaled.
    m_brightness = slider(-100, 100, page);
    m_contrast = slider(-100, 100, page);
    m_saturation = slider(-100, 200, page);
    m_hue = slider(-180, 180, page);
    m_deinterlace = new QCheckBox(tr("Deinterlace"), page);
    pictureForm->addRow(tr("Brightness:"), m_brightness);
    pictureForm->addRow(tr("Contrast:"), m_contrast);
    pictureForm->addRow(tr("Saturation:"), m_saturation);
    pictureForm->addRow(tr("Hue:"), m_hue);
    pictureForm->addRow(QString(), m_deinterlace);
    form->addRow(m_pictureRows);
    m_volume = slider(0, 200, page);
    m_volumeText = new QLabel(page);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volume);
    volumeRow->addWidget(m_volumeText);
    form->addRow(tr("Volume:"), volumeRow);
    connect(m_volume, &QSlider::valueChanged, this,
            [this](int value) { m_volumeText->setText(tr("%1 %").arg(value)); });
    m_volume->setObjectName(QStringLiteral("sldVolume"));
    m_brightness->setObjectName(QStringLiteral("sldBrightness"));
    m_contrast->setObjectName(QStringLiteral("sldContrast"));
    m_saturation->setObjectName(QStringLiteral("sldSaturation"));
    m_hue->setObjectName(QStringLiteral("sldHue"));
    m_applyToAll = new QCheckBox(tr("Apply to all"), page);
    m_applyToAll->setObjectName(QStringLiteral("chkApplyToAll"));
    form->addRow(QString(), m_applyToAll);
    m_pages->addTab(page, tr("Effect"));
}

void Velloric::buildTrimPage()
{
    auto* page = new QWidget(m_pages);
    auto* form = new QFormLayout(page);
    m_trimStart = new QDoubleSpinBox(page);
    m_trimEnd = new QDoubleSpinBox(page);
    for (QDoubleSpinBox* box : {m_trimStart, m_trimEnd}) {
        box->setDecimals(1);
        box->setSingleStep(0.5);
        box->setSuffix(tr(" s"));
        // The length follows each change of value, while typing as well.
        connect(box, &QDoubleSpinBox::valueChanged, this, &Velloric::updateTrimLength);
    }
    m_trimStart->setObjectName(QStringLiteral("spnTrimStart"));
    m_trimEnd->setObjectName(QStringLiteral("spnTrimEnd"));
    m_trimLength = new QLabel(page);
    form->addRow(tr("Start time:"), m_trimStart);
    form->addRow(tr("End time:"), m_trimEnd);
    form->addRow(tr("Length:"), m_trimLength);
    // A new still or a restart of the player costs time, so it waits until the user has finished
    // editing the box.
    connect(m_trimStart, &QDoubleSpinBox::editingFinished, this, &Velloric::onSectionEdited);
    connect(m_trimEnd, &QDoubleSpinBox::editingFinished, this, &Velloric::onSectionEdited);
    m_pages->addTab(page, tr("Trim"));
}

void Velloric::buildCropPage()
{
    auto* page = new QWidget(m_pages);
    auto* form = new QFormLayout(page);
    m_cropEnabled = new QCheckBox(tr("Crop the picture"), page);
    m_cropX = new QSpinBox(page);
    m_cropY = new QSpinBox(page);
    m_cropWidth = new QSpinBox(page);
    m_cropHeight = new QSpinBox(page);
    m_cropEnabled->setObjectName(QStringLiteral("chkCrop"));
    m_cropX->setObjectName(QStringLiteral("spnCropLeft"));
    m_cropWidth->setObjectName(QStringLiteral("spnCropWidth"));
    m_cropHeight->setObjectName(QStringLiteral("spnCropHeight"));
    form->addRow(QString(), m_cropEnabled);
    form->addRow(tr("Left:"), m_cropX);
    form->addRow(tr("Top:"), m_cropY);
    form->addRow(tr("Width:"), m_cropWidth);
    form->addRow(tr("Height:"), m_cropHeight);
    for (QSpinBox* box : {m_cropX, m_cropY, m_cropWidth, m_cropHeight}) {
        box->setSuffix(tr(" px"));
        // Fits the check box, which starts unchecked: toggled fires on a change, so it would not
        // set this first state.
        box->setEnabled(false);
        connect(m_cropEnabled, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }
    // The rectangle stays inside the picture.
    const auto bound = [this] {
        // With a picture 1920 wide and a left edge of 400, the width can be at most 1520; a larger
        // value in the box is pulled down by setMaximum.
        m_cropWidth->setMaximum(qMax(2, m_sourceWidth - m_cropX->value()));
        m_cropHeight->setMaximum(qMax(2, m_sourceHeight - m_cropY->value()));
    };
    connect(m_cropX, &QSpinBox::valueChanged, this, bound);
    connect(m_cropY, &QSpinBox::valueChanged, this, bound);
    m_pages->addTab(page, tr("Crop"));
}

void Velloric::buildWatermarkPage()
{
    auto* page = new QWidget(m_pages);
    auto* form = new QFormLayout(page);
    m_watermarkKind = new QComboBox(page);
    m_watermarkKind->setObjectName(QStringLiteral("cmbWatermark"));
    // The entries carry their kind as data. The code reads and searches by that data, so it does
    // not depend on the rows' order.
    m_watermarkKind->addItem(tr("None"), int(FfWatermark::NoWatermark));
    m_watermarkKind->addItem(tr("Text"), int(FfWatermark::TextWatermark));
    m_watermarkKind->addItem(tr("Picture"), int(FfWatermark::PictureWatermark));
    m_watermarkText = new QLineEdit(page);
    m_watermarkText->setObjectName(QStringLiteral("edtWatermarkText"));
    m_watermarkText->setMaxLength(200);
    m_watermarkPicture = new QLineEdit(page);
    m_watermarkPicture->setObjectName(QStringLiteral("edtWatermarkPicture"));
    // Set by the file dialog only, so it always names a picture that could be read.
    m_watermarkPicture->setReadOnly(true);
    m_watermarkBrowse = new QPushButton(tr("Browse..."), page);
    m_watermarkBrowse->setObjectName(QStringLiteral("btnWatermarkPicture"));
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_watermarkPicture, 1);
    pictureRow->addWidget(m_watermarkBrowse);
    m_watermarkPosition = new QComboBox(page);
    m_watermarkPosition->setObjectName(QStringLiteral("cmbWatermarkPosition"));
    m_watermarkPosition->addItem(tr("Top left"), int(FfWatermark::TopLeft));
    m_watermarkPosition->addItem(tr("Top right"), int(FfWatermark::TopRight));
    m_watermarkPosition->addItem(tr("Bottom left"), int(FfWatermark::BottomLeft));
    m_watermarkPosition->addItem(tr("Bottom right"), int(FfWatermark::BottomRight));
    m_watermarkPosition->addItem(tr("Centre"), int(FfWatermark::Centre));
    m_watermarkSize = new QSpinBox(page);
    m_watermarkSize->setObjectName(QStringLiteral("spnWatermarkSize"));
    m_watermarkSize->setRange(1, 100);
    m_watermarkSize->setSuffix(tr(" %"));
    m_watermarkOpacity = new QSpinBox(page);
    m_watermarkOpacity->setObjectName(QStringLiteral("spnWatermarkOpacity"));
    m_watermarkOpacity->setRange(0, 100);
    m_watermarkOpacity->setSuffix(tr(" %"));
    form->addRow(tr("Watermark:"), m_watermarkKind);
    form->addRow(tr("Text:"), m_watermarkText);
    form->addRow(tr("Picture:"), pictureRow);
    form->addRow(tr("Position:"), m_watermarkPosition);
    form->addRow(tr("Size:"), m_watermarkSize);
    form->addRow(tr("Opacity:"), m_watermarkOpacity);
    m_watermarkSize->setToolTip(tr("The text's height or the picture's width, in per cent of the picture"));
    // activated fires for a choice by the user and not for setCurrentIndex. So loading an item or
    // resetting the page neither replaces the stored size nor opens the file dialog.
    connect(m_watermarkKind, &QComboBox::activated, this, [this] {
        // Each kind starts at the size that suits it.
        const int kind = m_watermarkKind->currentData().toInt();
        m_watermarkSize->setValue(kind == FfWatermark::PictureWatermark ? FfWatermark::DefaultPictureSize
                                                                        : FfWatermark::DefaultTextSize);
        updateWatermarkControls();
        // A picture watermark without a picture has nothing to draw, so the file dialog opens at
        // once.
        if (kind == FfWatermark::PictureWatermark && m_watermarkPicture->text().isEmpty())
            choosePicture();
    });
    connect(m_watermarkBrowse, &QPushButton::clicked, this, &Velloric::choosePicture);
    m_pages->addTab(page, tr("Watermark"));
}

// Must be called by hand wherever code sets the kind, because the connection to activated stays
// silent then.
void Velloric::updateWatermarkControls()
{
    const int kind = m_watermarkKind->currentData().toInt();
    m_watermarkText->setEnabled(kind == FfWatermark::TextWatermark);
    m_watermarkPicture->setEnabled(kind == FfWatermark::PictureWatermark);
    m_watermarkBrowse->setEnabled(kind == FfWatermark::PictureWatermark);
    // The casts give the list one common type; without them the compiler could not deduce it from
    // a QComboBox and two QSpinBox pointers.
    for (QWidget* control : {static_cast<QWidget*>(m_watermarkPosition), static_cast<QWidget*>(m_watermarkSize),
                             static_cast<QWidget*>(m_watermarkOpacity)})
        control->setEnabled(kind != FfWatermark::NoWatermark);
}

void Velloric::choosePicture()
{
    const QString start = m_watermarkPicture->text().isEmpty() ? QDir::homePath()
                                                               : QFileInfo(m_watermarkPicture->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, tr("Select Watermark Picture"), start,
                                                      tr("Pictures (*.png *.jpg *.jpeg *.bmp)"));
    // Cancelling keeps the picture chosen before.
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    // The content is checked before the path is taken, so a file with a fitting suffix but no
    // readable picture does not reach the field.
    if (!reader.canRead()) {
        QMessageBox::information(this, tr("Watermark"),
                                 tr("\"%1\" is not a picture that can be read.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    // Setting the text fires textChanged, which redraws the preview with the new picture.
    m_watermarkPicture->setText(QFileInfo(file).absoluteFilePath());
}

FfWatermark Velloric::editedWatermark() const
{
    FfWatermark watermark;
    watermark.kind = m_watermarkKind->currentData().toInt();
    watermark.text = m_watermarkText->text();
    watermark.picturePath = m_watermarkPicture->text();
    watermark.position = m_watermarkPosition->currentData().toInt();
    watermark.sizePercent = m_watermarkSize->value();
    watermark.opacityPercent = m_watermarkOpacity->value();
    // Only what the kind draws is kept.
    if (watermark.kind != FfWatermark::TextWatermark)
        watermark.text.clear();
    // A picture chosen before the kind was switched to text stays in its field but does not go
    // into the result, so it does not count as a change.
    if (watermark.kind != FfWatermark::PictureWatermark)
        watermark.picturePath.clear();
    // An inactive watermark comes back as a default one, so leftover values for size or position
    // do not make isParamsChanged report a change.
    return normalized(watermark);
}

// False leaves the editor on its former item: the index, the input block and the page number are
// checked before anything is touched. The index has to come from an FfVideoModel.
bool Velloric::Init(const QModelIndex& index, int page)
{
    FfVideoModelItem* item = itemOf(index);
    if (!item || !item->input() || page < EffectPage || page > WatermarkPage)
        return false;
    // Stopped while m_index still names the old item.
    if (m_player)
        m_player->Stop();
    m_index = index;
    // Minus one means not yet read. The value belongs to one title, so a new item must clear it.
    m_dvdOriginMs = -1;
    // The preview stops when its item leaves the list.
    disconnect(m_rowsRemoved);
    disconnect(m_modelReset);
    // The earlier connections were cut just above; without that, each Init would add another pair,
    // also to models no longer in use.
    m_rowsRemoved = connect(index.model(), &QAbstractItemModel::rowsRemoved, this, &Velloric::onModelChanged);
    m_modelReset = connect(index.model(), &QAbstractItemModel::modelReset, this, &Velloric::onModelChanged);
    // Copied byte by byte, padding included, because isParamsChanged compares blocks with memcmp.
    std::memcpy(&m_original, item->input(), sizeof(CIInput));
    m_originalWatermark = normalized(item->watermark());
    m_duration = item->duration();
    const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(item->input());
    // Without a selected video stream the size stored in the block itself is used; zero there
    // means that there is no picture.
    m_sourceWidth = video ? video->width : item->input()->videoWidth;
    m_sourceHeight = video ? video->height : item->input()->videoHeight;
    const bool hasVideo = m_sourceWidth > 0 && m_sourceHeight > 0;
    const bool picture = hasVideo && !m_audioMode;
    // The asked page may be hidden for this source, so the effect page is opened in its place.
    if ((page == CropPage || page == WatermarkPage) && !picture)
        page = EffectPage;
    m_pictureRows->setVisible(picture);
    // Kept as a flag because isVisible() is also false while the editor itself has not been shown.
    m_pictureShown = picture;
    m_screen->setVisible(picture);
    m_pages->setTabVisible(CropPage, picture);
    m_pages->setTabVisible(WatermarkPage, picture);
    // Emptied before loadControls: its setValue calls fire updatePictureEdit, which would
    // otherwise draw the old item's picture with the new item's edits.
    m_stillSource = QImage();
    m_playedSource = QImage();
    m_picture->clear();
    m_video->clear();
    loadControls();
    // Called directly as well, because a control that already had the right value sends no signal.
    updatePictureEdit();
    m_pages->setCurrentIndex(page);
    updatePlayControls();
    return true;
}

// Stays in force for later items, since Init reads m_audioMode; nothing here turns it off again.
// The current page moves to the effect page before its tab is hidden.
void Velloric::setAudioMode()
{
    m_audioMode = true;
    m_pictureRows->hide();
    m_pictureShown = false;
    m_screen->hide();
    if (m_pages->currentIndex() == CropPage || m_pages->currentIndex() == WatermarkPage)
        m_pages->setCurrentIndex(EffectPage);
    m_pages->setTabVisible(CropPage, false);
    m_pages->setTabVisible(WatermarkPage, false);
}

int Velloric::currentPage() const { return m_pages->currentIndex(); }

// Fills the controls from m_original and m_originalWatermark, the reverse of readControls and
// editedWatermark. Ranges are set before values, and the slots connected to the controls run in
// between.
void Velloric::loadControls()
{
    const CIInput& block = m_original;
    m_brightness->setValue(int(std::lround(block.effect.brightness * 100)));
    m_contrast->setValue(int(std::lround(block.effect.contrast * 100)));
    m_saturation->setValue(int(std::lround(block.effect.saturation * 100)));
    m_hue->setValue(int(std::lround(block.effect.hue)));
    m_deinterlace->setChecked(block.effect.deinterlace != 0);
    m_volume->setValue(volumePercent(block));
    // Set by hand because valueChanged does not fire when the slider already stood at this value.
    m_volumeText->setText(tr("%1 %").arg(m_volume->value()));
    m_applyToAll->setChecked(false);

    // The range comes first, or the boxes would cut the new times to the length of the previous
    // item.
    for (QDoubleSpinBox* box : {m_trimStart, m_trimEnd})
        box->setRange(0.0, m_duration);
    const double start = qBound(0.0, block.sectionStart, m_duration);
    // A length of 0 means up to the end: with 60 s of source and a start at 10 it becomes 50.
    const double length = block.sectionLength > 0 ? qMin(block.sectionLength, m_duration - start) : m_duration - start;
    // The start goes in before the end. Its signal can make updateTrimLength push the old end
    // forward, and the next line then puts the right end in place.
    m_trimStart->setValue(start);
    m_trimEnd->setValue(start + length);
    updateTrimLength();
    showPosition(int(start));

    m_cropX->setRange(0, qMax(0, m_sourceWidth - 2));
    m_cropY->setRange(0, qMax(0, m_sourceHeight - 2));
    m_cropWidth->setRange(2, qMax(2, m_sourceWidth));
    m_cropHeight->setRange(2, qMax(2, m_sourceHeight));
    // A crop without a size counts as none; the boxes then show the whole picture.
    const bool crop = block.cropEnabled && block.cropWidth > 0 && block.cropHeight > 0;
    m_cropEnabled->setChecked(crop);
    // Positions come before sizes, because a new position changes the largest size allowed.
    m_cropX->setValue(crop ? block.cropX : 0);
    m_cropY->setValue(crop ? block.cropY : 0);
    m_cropWidth->setValue(crop ? block.cropWidth : m_sourceWidth);
    m_cropHeight->setValue(crop ? block.cropHeight : m_sourceHeight);

    const FfWatermark& watermark = m_originalWatermark;
    // findData gives -1 for an unknown value, which would leave the box without a choice; the
    // first entry is taken instead.
    m_watermarkKind->setCurrentIndex(qMax(0, m_watermarkKind->findData(watermark.kind)));
    m_watermarkText->setText(watermark.text);
    m_watermarkPicture->setText(watermark.picturePath);
    m_watermarkPosition->setCurrentIndex(qMax(0, m_watermarkPosition->findData(watermark.position)));
    m_watermarkSize->setValue(watermark.sizePercent);
    m_watermarkOpacity->setValue(watermark.opacityPercent);
    updateWatermarkControls();
}

// With a start of 10 and an end of 8 the end moves to 10.1. That setValue calls this slot again,
// which then finds a fitting end and stops. With the start at the very end of the source, the end
// stays at m_duration and the length shown is 0.
void Velloric::updateTrimLength()
{
    // The end never comes before the start; the section is at least a tenth of a second.
    if (m_trimEnd->value() < m_trimStart->value() + 0.1)
        m_trimEnd->setValue(qMin(m_duration, m_trimStart->value() + 0.1));
    const double length = qMax(0.0, m_trimEnd->value() - m_trimStart->value());
    m_trimLength->setText(tr("%1 s").arg(length, 0, 'f', 1));
}

// Writes just the fields this widget edits. The block must be filled beforehand, because its
// marker decides the unit of the volume; the callers copy a whole block into it first.
void Velloric::readControls(CIInput& block) const
{
    block.effect.brightness = m_brightness->value() / 100.0;
    block.effect.contrast = m_contrast->value() / 100.0;
    block.effect.saturation = m_saturation->value() / 100.0;
    block.effect.hue = m_hue->value();
    block.effect.deinterlace = m_deinterlace->isChecked() ? 1 : 0;
    const int percent = m_volume->value();
    block.effect.volume =
            block.marker == CIInput::FileBlockMarker ? percent : int(percent * CIInput::ItemVolumeUnity / 100);
    const double start = m_trimStart->value();
    const double end = m_trimEnd->value();
    // The whole source is kept as "no section", as a new item has it.
    const bool whole = start <= 0.0 && end >= m_duration - 0.05;
    // The slack of 0.05 s covers the boxes' single decimal: a source of 60.04 s shows an end of
    // 60.0, which still counts as whole because 60.0 is not below 59.99.
    block.sectionStart = whole ? 0.0 : start;
    block.sectionLength = whole ? 0.0 : qMax(0.1, end - start);
    block.cropEnabled = m_cropEnabled->isChecked() ? 1 : 0;
    // Clearing the lowest bit makes the numbers even, since common video formats share colour
    // values between neighbouring pixels: 101 becomes 100. Without a crop all four fields are
    // zero, whatever the boxes hold.
    block.cropX = block.cropEnabled ? m_cropX->value() & ~1 : 0;
    block.cropY = block.cropEnabled ? m_cropY->value() & ~1 : 0;
    // Measured against the rounded position, so the rectangle ends inside the source.
    block.cropWidth = block.cropEnabled ? qMin(m_cropWidth->value(), m_sourceWidth - block.cropX) & ~1 : 0;
    block.cropHeight = block.cropEnabled ? qMin(m_cropHeight->value(), m_sourceHeight - block.cropY) & ~1 : 0;
}

// Compares the controls with the state at Init, not with the item as it is now. A ticked "Apply to
// all" counts as a change by itself, because the other items may still differ.
bool Velloric::isParamsChanged() const
{
    CIInput now;
    std::memcpy(&now, &m_original, sizeof(CIInput));
    readControls(now);
    return std::memcmp(&now, &m_original, sizeof(CIInput)) != 0 || m_applyToAll->isChecked()
           || editedWatermark() != m_originalWatermark;
}

// Writes the edits into the item, provided that the index is the one given to Init. On failure
// applyToAll is false and the item is untouched. Carrying the settings to other items is left to
// the caller, who learns of the wish through applyToAll.
bool Velloric::GetEditParams(const QModelIndex& index, bool& applyToAll)
{
    applyToAll = false;
    FfVideoModelItem* item = itemOf(index);
    if (!item || !item->input() || index != QModelIndex(m_index))
        return false;
    CIInput* block = item->input();
    // Only what this widget edits: the stream choice and the rest stay as they are now.
    CIInput edited;
    // Starts from the item's present block and not from m_original, which may be older.
    std::memcpy(&edited, block, sizeof(CIInput));
    readControls(edited);
    block->effect = edited.effect;
    block->sectionStart = edited.sectionStart;
    block->sectionLength = edited.sectionLength;
    block->cropEnabled = edited.cropEnabled;
    block->cropX = edited.cropX;
    block->cropY = edited.cropY;
    block->cropWidth = edited.cropWidth;
    block->cropHeight = edited.cropHeight;
    item->setWatermark(editedWatermark());
    applyToAll = m_applyToAll->isChecked();
    return true;
}

// Resets the controls of the open page and leaves the others alone. The item does not change until
// GetEditParams.
void Velloric::resetCurrentPage()
{
    switch (m_pages->currentIndex()) {
    case EffectPage:
        m_brightness->setValue(0);
        m_contrast->setValue(0);
        m_saturation->setValue(0);
        m_hue->setValue(0);
        m_volume->setValue(100);
        // The source's own default, as fromFile sets it, rather than simply off.
        m_deinterlace->setChecked(m_original.mediaInfo.videoStreamCount > 0
                                  && m_original.mediaInfo.videos[0].interlaced);
        m_applyToAll->setChecked(false);
        break;
    case TrimPage:
        m_trimStart->setValue(0.0);
        m_trimEnd->setValue(m_duration);
        break;
    case CropPage:
        m_cropEnabled->setChecked(false);
        // Positions first: with a left edge of 400 in a 1920 picture the width is limited to 1520,
        // so setting 1920 before this would be cut.
        m_cropX->setValue(0);
        m_cropY->setValue(0);
        m_cropWidth->setValue(m_sourceWidth);
        m_cropHeight->setValue(m_sourceHeight);
        break;
    case WatermarkPage: {
        // A default-built watermark supplies the values, so the defaults are kept in one place.
        const FfWatermark none;
        m_watermarkKind->setCurrentIndex(m_watermarkKind->findData(none.kind));
        m_watermarkText->clear();
        m_watermarkPicture->clear();
        m_watermarkPosition->setCurrentIndex(m_watermarkPosition->findData(none.position));
        m_watermarkSize->setValue(none.sizePercent);
        m_watermarkOpacity->setValue(none.opacityPercent);
        updateWatermarkControls();
        break;
    }
    default: break;
    }
}

// Returns whether the sound is on; the volume is filled in either way, so a muted level is not
// lost.
bool Velloric::previewVolume(int& volume) const
{
    volume = m_previewVolume;
    return m_previewSound;
}

void Velloric::setPreviewVolume(bool soundOn, int volume)
{
    // The slider holds the limits, so the member is read back from it: 250 is stored as 200. The
    // members are also set directly, because a control whose value does not change sends no
    // signal.
    m_listeningLevel->setValue(qBound(0, volume, 200));
    m_sound->setChecked(soundOn);
    m_previewVolume = m_listeningLevel->value();
    m_previewSound = soundOn;
    m_listeningLevel->setEnabled(soundOn);
    applyPreviewLevel();
}

// Joins the item's volume with the listening volume: 150 % heard at 50 % gives 75 % of the block's
// unit. The listening part goes to the player alone and is not written to the item.
int Velloric::previewLevel() const
{
    if (!m_previewSound)
        return 0;
    const double unit = m_original.marker == CIInput::FileBlockMarker ? 1.0 : CIInput::ItemVolumeUnity / 100.0;
    return int(std::lround(m_volume->value() * unit * m_previewVolume / 100.0));
}

void Velloric::applyPreviewLevel()
{
    // Before the first play there is nothing to adjust; startPreview puts the level into its block
    // itself.
    if (!m_player)
        return;
    CIEffect effect = m_original.effect;
    effect.volume = previewLevel();
    m_player->SetEffect(&effect);
}

// Made at the first call and then kept, so its signals are connected once.
QFFPreviewWrapper* Velloric::player()
{
    if (m_player)
        return m_player;
    auto* preview = new QFFPreviewWrapper(this);
    preview->setObjectName(QStringLiteral("previewPlayer"));
    m_player = preview;
    connect(preview, &QFFPreviewWrapper::previewStarted, this, &Velloric::updatePlayControls);
    connect(preview, &QFFPreviewWrapper::previewPaused, this, &Velloric::updatePlayControls);
    connect(preview, &QFFPreviewWrapper::previewStopped, this, [this] {
        if (!m_player)
            return;
        m_player->reset();
        // Dropped so that later edits redraw the still and not the last picture played.
        m_playedSource = QImage();
        m_screen->setCurrentWidget(m_picture);
        showPosition(int(m_trimStart->value()));
        updatePlayControls();
    });
    connect(preview, &QFFPreviewWrapper::progressChanged, this, &Velloric::showPosition);
    connect(preview, &QFFPreviewWrapper::gotOutputRender, this, [this] {
        QImage picture;
        // False means that no picture could be fetched; the screen then keeps what it shows.
        if (!m_player || !m_player->retrieveOutputRender(picture))
            return;
        m_playedSource = picture;
        // A disc title has no still of its own: its first picture played at the section's
        // start serves (the back end may show one from the title's start before it seeks).
        const FfVideoModelItem* item = itemOf(m_index);
        // With a section start of 12.5 s, pictures from 12.4 s on are accepted as the still. The
        // 100 ms leave room for a first picture just before the start.
        if (m_stillSource.isNull() && item && !item->inputArguments().isEmpty()
            && m_player->positionMs() + 100 >= qint64(m_trimStart->value() * 1000)) {
            m_stillSource = picture;
            m_picture->setText(QString());
            showEditedPicture(m_picture, m_stillSource);
        }
        // Drawn before the label comes to the front, so no older picture flashes up.
        showEditedPicture(m_video, m_playedSource);
        m_screen->setCurrentWidget(m_video);
    });
    return preview;
}

// Gives the largest size of the picture's shape that fits the screen; item must not be null. In
// 320 by 240, a 16:9 picture gets 320 by 180. Cropped to half its width its aspect is about 0.89,
// which gives 212 by 240 after rounding.
QSize Velloric::previewPictureSize(const FfVideoModelItem* item) const
{
    int width = m_screen->width();
    int height = m_screen->height();
    if (const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(item->input())) {
        double aspect = video->aspectWidth > 0 && video->aspectHeight > 0
                                ? double(video->aspectWidth) / video->aspectHeight
                                : double(qMax(1, video->width)) / qMax(1, video->height);
        // The pixels keep their shape: the cropped part keeps its share of the aspect.
        if (m_cropEnabled->isChecked() && m_sourceWidth > 0 && m_sourceHeight > 0)
            aspect *= (double(m_cropWidth->value()) / m_sourceWidth) / (double(m_cropHeight->value()) / m_sourceHeight);
        if (aspect * height > width)
            height = int(width / aspect);
        else
            width = int(height * aspect);
    }
    // Even numbers and at least 2 in each direction, so a very flat crop still yields a picture.
    return {qMax(2, width & ~1), qMax(2, height & ~1)};
}

// Runs at each change of a connected control, so it uses the pictures already in memory and starts
// no ffmpeg.
void Velloric::updatePictureEdit()
{
    CIInput block;
    std::memcpy(&block, &m_original, sizeof(CIInput));
    readControls(block);
    m_pictureEdit.setEffect(block.effect);
    m_pictureEdit.setCrop(block, QSize(m_sourceWidth, m_sourceHeight));
    m_pictureEdit.setWatermark(editedWatermark());
    showEditedPictures();
}

void Velloric::showEditedPictures()
{
    showEditedPicture(m_picture, m_stillSource);
    showEditedPicture(m_video, m_playedSource);
}

// The source picture stays unedited and the result goes to the label alone; otherwise a second
// change of brightness would add to the first.
void Velloric::showEditedPicture(QLabel* label, const QImage& source)
{
    const FfVideoModelItem* item = itemOf(m_index);
    if (!item || !m_pictureShown || source.isNull())
        return;
    label->setPixmap(QPixmap::fromImage(m_pictureEdit.apply(source, previewPictureSize(item))));
}

bool Velloric::isPlayable(const FfVideoModelItem* item) const
{
    if (!item)
        return false;
    // A Blu-ray playlist is read by ffmpeg's own disc input, which the player has not.
    return item->inputArguments().isEmpty() || dynamic_cast<const FfDvdTitleItem*>(item);
}

void Velloric::on_play()
{
    if (!itemOf(m_index))
        return;
    if (m_player && m_player->ffPreviewState() == QFFPreviewWrapper::FfPreviewPlaying)
        return;
    // A paused preview goes on where it stood, with the block it was started with.
    if (m_player && m_player->ffPreviewState() == QFFPreviewWrapper::FfPreviewPaused) {
        m_player->Play();
        return;
    }
    // The still of the edited picture is ready for when the playing ends.
    showStill();
    // Asked here too, because onSectionEdited calls this method without the button.
    if (m_play->isEnabled())
        startPreview();
}

// Plays a copy of the block with the present controls, so edits can be judged before they are
// written to the item.
void Velloric::startPreview()
{
    FfVideoModelItem* item = itemOf(m_index);
    if (!item)
        return;
    CIInput block;
    std::memcpy(&block, &m_original, sizeof(CIInput));
    readControls(block);
    // Replaces the volume for the converter with the level for listening.
    block.effect.volume = previewLevel();
    const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(item->input());
    // Rounded down to a width divisible by 4 and an even height: 1918 by 1079 becomes 1916 by
    // 1078.
    const QSize source = video ? QSize(video->width & ~3, video->height & ~1) : QSize(100, 100);
    // The pictures come in the source's size: the edits crop and scale them.
    const QSize picture = m_pictureShown ? QSize() : QSize(100, 100);
    QFFPreviewWrapper* preview = player();
    if (const auto* dvd = dynamic_cast<const FfDvdTitleItem*>(item)) {
        // The title's sectors from the disc, read as the player asks for them.
        const QString root = dvd->filePath();
        const DvdTitle title = dvd->title();
        // The title's time, as the converter counts it, begins at its first time stamp.
        if (m_dvdOriginMs < 0) {
            // Opening the title reads the disc, so the result is kept until the next Init. A
            // failed opening is stored as 0 and not tried again for this item.
            DvdTitleDevice probe(root, title);
            m_dvdOriginMs = probe.open(QIODevice::ReadOnly) ? qMax<qint64>(0, probe.firstTimeStampMs()) : 0;
        }
        // The function captures the path and the title by value, so it does not depend on the item
        // still existing when the player calls it.
        preview->setSourceOpener([root, title] { return std::make_unique<DvdTitleDevice>(root, title); },
                                 QStringLiteral("title%1.mpg").arg(title.number), m_dvdOriginMs);
    }
    // Play runs just when Init succeeded. A failure of either shows in the position text, and the
    // buttons return to the player's state.
    if (!preview->Init(true, QSize(100, 100), picture, source, false, WId(0), &block) || !preview->Play()) {
        m_position->setText(tr("This item cannot be played."));
        updatePlayControls();
    }
}

void Velloric::on_pause()
{
    if (m_player)
        m_player->Pause();
}

// The return to the still picture and the start position happens in the previewStopped handler.
void Velloric::on_stop()
{
    if (m_player)
        m_player->Stop();
}

void Velloric::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nothing plays behind a closed editor.
    on_stop();
}

void Velloric::onSectionEdited()
{
    // A paused preview counts as well, so editing the section then starts it playing.
    if (m_player && m_player->ffPreviewState() != QFFPreviewWrapper::FfPreviewStopped) {
        // The new section plays from its start.
        m_player->Stop();
        on_play();
        return;
    }
    showStill();
}

void Velloric::onModelChanged()
{
    // This runs for the removal of any rows. m_index turns invalid when its own row goes or the
    // model is reset, so other removals do not disturb the playing.
    if (!m_index.isValid()) {
        on_stop();
        updatePlayControls();
    }
}

// Derives all three button states from the player and the item, so it can be called at any time.
// Stop stays enabled during a pause.
void Velloric::updatePlayControls()
{
    const int state = m_player ? m_player->ffPreviewState() : QFFPreviewWrapper::FfPreviewStopped;
    const bool playable = isPlayable(itemOf(m_index));
    m_play->setText(state == QFFPreviewWrapper::FfPreviewPlaying ? tr("Pause") : tr("Play"));
    m_play->setEnabled(playable);
    m_stop->setEnabled(state != QFFPreviewWrapper::FfPreviewStopped);
}

// Both times count from the start of the source, not of the section: second 125 with an end at 300
// shows "2:05 / 5:00".
void Velloric::showPosition(int seconds)
{
    m_position->setText(QStringLiteral("%1 / %2").arg(clockText(seconds), clockText(int(m_trimEnd->value()))));
}

// Fetches the still for the section's start in the background, unlike the item's loadThumbnail,
// which waits. The label is redrawn when ffmpeg has finished.
void Velloric::showStill()
{
    FfVideoModelItem* item = itemOf(m_index);
    if (!item || !m_pictureShown)
        return;
    if (!item->inputArguments().isEmpty()) {
        // The first picture the title plays becomes its still.
        m_stillSource = QImage();
        m_picture->setPixmap(QPixmap());
        m_picture->setText(isPlayable(item) ? tr("The picture shows when the title plays")
                                            : tr("No picture for disc titles"));
        return;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return;
    if (m_grab) {
        // Cut off first, so a late result of the earlier run cannot replace the new picture. Its
        // own handler, which would have deleted it, is then gone too, hence the deleteLater here.
        m_grab->disconnect(this);
        m_grab->kill();
        m_grab->waitForFinished(1000);
        m_grab->deleteLater();
    }
    // One picture of the section's start in the source's own size, read from a pipe; the
    // edits are applied to it as to the played pictures.
    auto* grab = new QProcess(this);
    m_grab = grab;
    // The handler holds its own process pointer, since m_grab may name a newer one by then.
    connect(grab, &QProcess::finished, this, [this, grab] {
        QImage picture;
        // If ffmpeg failed, its output is no PNG and the previous still stays.
        if (picture.loadFromData(grab->readAllStandardOutput(), "PNG")) {
            m_stillSource = picture;
            showEditedPictures();
        }
        // Deleted later and not at once, because this code runs inside a signal of that very
        // object.
        grab->deleteLater();
    });
    grab->start(program,
                {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                 QStringLiteral("error"), QStringLiteral("-ss"), QString::number(m_trimStart->value(), 'f', 2),
                 QStringLiteral("-i"), QStringLiteral("file:") + FfCommandBuilder::localPath(item->filePath()),
                 QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2pipe"),
                 QStringLiteral("-c:v"), QStringLiteral("png"), QStringLiteral("pipe:1")});
}
