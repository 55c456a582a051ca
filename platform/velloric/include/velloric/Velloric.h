#pragma once

#include <velloric/FfWatermark.h>
#include <velloric/VelloricGlobal.h>

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <mipsora/MediaRecords.h>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProcess;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;

// The edit widget of one conversion item, one tab per page: picture and sound effect,
// trim section, crop rectangle and watermark. It works on a copy of the item's edit
// block and watermark; GetEditParams writes the copy back.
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
    // The preview volume (per cent) and whether the preview follows the effect's volume.
    bool previewVolume(int& volume) const;
    void setPreviewVolume(bool follow, int volume);
    int currentPage() const;

    // The watermark as the controls now set it (none for one that draws nothing).
    FfWatermark editedWatermark() const;

public slots:
    // Shows the picture at the start of the section, with the watermark.
    void on_play();

private:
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
    bool m_previewFollows = true;
    int m_previewVolume = 100;

    QTabWidget* m_pages = nullptr;
    QLabel* m_picture = nullptr;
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
    // Waits for the typing to pause before the picture is made again.
    QTimer* m_pictureRefresh = nullptr;
    // The ffmpeg that makes the still picture, while it runs.
    QPointer<QProcess> m_grab;
};
