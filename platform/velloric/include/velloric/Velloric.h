#pragma once

#include <velloric/FfPictureEdit.h>
#include <velloric/FfWatermark.h>
#include <velloric/VelloricGlobal.h>

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <mipsora/MediaRecords.h>

class FfVideoModelItem;
class QFFPreviewWrapper;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProcess;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

// The edit widget of one conversion item, one tab per page: picture and sound effect,
// trim section, crop rectangle and watermark. It works on a copy of the item's edit
// block and watermark; GetEditParams writes the copy back.
//
// Its preview plays the trimmed section with the edited volume, at the preview's own
// listening level, and shows each played picture with the picture effects, the crop
// and the watermark as the controls now set them; while it is stopped it shows a still
// picture of the section's start with the same edits. DVD titles play from the disc
// through a device that reads the title's sectors.
class VELLORIC_EXPORT Velloric : public QWidget
{
    Q_OBJECT
public:
    enum Page {
        EffectPage = 0,
        TrimPage = 1,
        CropPage = 2,
        WatermarkPage = 3
    };

    explicit Velloric(QWidget* parent = nullptr);
    ~Velloric() override;

    // Shows the page for the item of index (an FfVideoModel index). False for an index
    // without an edit block or a page that is not offered. The crop and watermark pages
    // are offered only for a source with a picture (otherwise the effect page shows).
    bool Init(const QModelIndex& index, int page);
    // Sound-only products: the picture controls and pages are hidden.
    void setAudioMode();
    // Writes the edits into the item; applyToAll tells whether the effect is meant for
    // every item. False when nothing could be written.
    bool GetEditParams(const QModelIndex& index, bool& applyToAll);
    bool isParamsChanged() const;
    // The current page back to the source's own values.
    void resetCurrentPage();
    // The preview's listening level (per cent, on top of the edited volume) and whether
    // its sound is on.
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool soundOn, int volume);
    int currentPage() const;

    // The watermark as the controls now set it (none for one that draws nothing).
    FfWatermark editedWatermark() const;

public slots:
    // Plays the section from its start, or resumes a paused preview.
    void on_play();
    void on_pause();
    // Stops playing; the still picture of the section's start shows again.
    void on_stop();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Makes the still picture of the section's start, with the picture edits.
    void showStill();
    // The size pictures are shown in: the picture area less the bars that keep the
    // shape of the (cropped) source.
    QSize previewPictureSize(const FfVideoModelItem* item) const;
    // Takes the picture edits from the controls and shows the still and the last played
    // picture with them.
    void updatePictureEdit();
    void showEditedPictures();
    // Shows one source picture with the edits in its label; a played frame edits only
    // itself, not the still behind it.
    void showEditedPicture(QLabel* label, const QImage& source);
    // The item can be played: a file, or a DVD title read from its disc.
    bool isPlayable(const FfVideoModelItem* item) const;
    QFFPreviewWrapper* player();
    void startPreview();
    // The edited volume times the listening level, in the block's unit (0 with the sound off).
    int previewLevel() const;
    void applyPreviewLevel();
    void updatePlayControls();
    void showPosition(int seconds);
    void onSectionEdited();
    void onModelChanged();
    void buildEffectPage();
    void buildTrimPage();
    void buildCropPage();
    void buildWatermarkPage();
    void loadControls();
    void readControls(CIInput& block) const;
    void updateTrimLength();
    void updateWatermarkControls();
    void choosePicture();

    QPersistentModelIndex m_index;
    CIInput m_original{};
    FfWatermark m_originalWatermark;
    double m_duration = 0.0;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    bool m_audioMode = false;
    bool m_previewSound = true;
    int m_previewVolume = 100;
    bool m_pictureShown = true;

    QTabWidget* m_pages = nullptr;
    QStackedWidget* m_screen = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_video = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_position = nullptr;
    QCheckBox* m_sound = nullptr;
    QSlider* m_listeningLevel = nullptr;
    QPointer<QFFPreviewWrapper> m_player;
    QMetaObject::Connection m_rowsRemoved;
    QMetaObject::Connection m_modelReset;
    QSlider* m_brightness = nullptr;
    QSlider* m_contrast = nullptr;
    QSlider* m_saturation = nullptr;
    QSlider* m_hue = nullptr;
    QSlider* m_volume = nullptr;
    QLabel* m_volumeText = nullptr;
    QCheckBox* m_deinterlace = nullptr;
    QCheckBox* m_applyToAll = nullptr;
    QDoubleSpinBox* m_trimStart = nullptr;
    QDoubleSpinBox* m_trimEnd = nullptr;
    QLabel* m_trimLength = nullptr;
    QCheckBox* m_cropEnabled = nullptr;
    QSpinBox* m_cropX = nullptr;
    QSpinBox* m_cropY = nullptr;
    QSpinBox* m_cropWidth = nullptr;
    QSpinBox* m_cropHeight = nullptr;
    QWidget* m_pictureRows = nullptr;
    QComboBox* m_watermarkKind = nullptr;
    QLineEdit* m_watermarkText = nullptr;
    QLineEdit* m_watermarkPicture = nullptr;
    QPushButton* m_watermarkBrowse = nullptr;
    QComboBox* m_watermarkPosition = nullptr;
    QSpinBox* m_watermarkSize = nullptr;
    QSpinBox* m_watermarkOpacity = nullptr;
    // The edits shown, and the source pictures they are applied to: the still of the
    // section's start and the newest played picture.
    FfPictureEdit m_pictureEdit;
    QImage m_stillSource;
    QImage m_playedSource;
    // The first time stamp of the DVD title being edited, read once per Init (every
    // start of the preview would otherwise read the disc for it again); -1 unread.
    qint64 m_dvdOriginMs = -1;
    // The ffmpeg that makes the still picture, while it runs.
    QPointer<QProcess> m_grab;
};
