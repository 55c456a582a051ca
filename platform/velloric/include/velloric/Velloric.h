#pragma once

#include <velloric/VelloricGlobal.h>

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <mipsora/MediaRecords.h>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProcess;
class QSlider;
class QSpinBox;
class QStackedWidget;

// The edit widget of one conversion item: picture and sound effect, trim section and
// crop rectangle. It works on a copy of the item's edit block; GetEditParams writes the
// copy back. Watermarks are not offered (Init with page 3 fails).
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
    // without an edit block or a page that is not offered.
    bool Init(const QModelIndex& index, int page);
    // Sound-only products: the picture controls are hidden.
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

public slots:
    // Shows the picture at the start of the section.
    void on_play();

private:
    void buildEffectPage();
    void buildTrimPage();
    void buildCropPage();
    void loadControls();
    void readControls(CIInput& block) const;
    void updateTrimLength();

    QPersistentModelIndex m_index;
    CIInput m_original{};
    double m_duration = 0.0;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    bool m_audioMode = false;
    bool m_previewFollows = true;
    int m_previewVolume = 100;

    QStackedWidget* m_pages = nullptr;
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
    // The ffmpeg that makes the still picture, while it runs.
    QPointer<QProcess> m_grab;
};
