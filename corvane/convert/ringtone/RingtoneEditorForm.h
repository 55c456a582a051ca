#pragma once

#include <mipsora/MediaRecords.h>

#include <QFrame>
#include <QModelIndex>
#include <QPointer>
#include <QTime>

#include <memory>

class FfVideoModel;
class FfVideoModelItem;
class OvSlider;
class OvTrimSeekingBar;
class QCheckBox;
class QFFPreviewWrapper;
class QLabel;
class QSpinBox;
class QTimeEdit;
class QToolButton;

// The editing strip of the ringtone maker: the section of the current source (start and
// end in whole seconds, on a trim bar and in two time fields), its volume (0 to 200 %)
// and fades (0 to 10 seconds each), and a preview that plays the whole source or only
// the section. Every change goes at once into the item's edit block, which the later
// conversion reads; the editor converts nothing itself.
class RingtoneEditorForm : public QFrame
{
    Q_OBJECT
public:
    explicit RingtoneEditorForm(QWidget* parent = nullptr);
    ~RingtoneEditorForm() override;

    void setModel(FfVideoModel* model);
    FfVideoModelItem* currentItem() const { return m_currentItem; }
    QFFPreviewWrapper* preview() const;
    // The working copy of the current item's edit block.
    const CIInput& editBlock() const { return *m_editBlock; }

    // Volume in per cent to the block's 1/256 units and back, truncated.
    static int volumeToBlock(int percent) { return percent * CIInput::ItemVolumeUnity / 100; }
    static int volumeToPercent(int stored) { return stored * 100 / CIInput::ItemVolumeUnity; }

signals:
    void updateInput();

public slots:
    void onTrimStartChanged(int start);
    void onTrimEndChanged(int end);
    void on_trimStartChanged(const QTime& time);
    void on_trimEndChanged(const QTime& time);
    void onUpdateInput();
    void SelectedItemsChanged(const QModelIndex& index);
    void onVolumnChanged(int percent);
    void on_volumnChanged(int percent);
    void on_FadeInChanged(int seconds);
    void on_FadeOutChanged(int seconds);
    void on_chkFadeInStateChanged(int state);
    void on_chkFadeOutStateChanged(int state);
    void on_play();
    void on_pause();
    void on_playTrim();
    void on_stop();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void onProgressChanged(int seconds);
    void on_playPosPreChanged(int action);
    void on_playPosChanged(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpForm();
    void retranslate();
    void resetEditor();
    void updatePlayPosition(int pos, int total);
    bool createPreview(bool sectionOnly);
    void deletePreview();
    int startSeconds() const { return int(m_editBlock->sectionStart); }
    int lengthSeconds() const { return int(m_editBlock->sectionLength); }
    int durationSeconds() const { return int(m_editBlock->mediaInfo.duration); }

public:
    // Form widgets (object names as the style sheets know them).
    QFrame* frmTrimControls = nullptr;
    QFrame* frmTopControlBar = nullptr;
    QLabel* labelPlayPos = nullptr;
    OvTrimSeekingBar* trimSeekingBar = nullptr;
    QFrame* frmBottomControlBar = nullptr;
    QFrame* frmTrimTimes = nullptr;
    QLabel* label_1 = nullptr;
    QLabel* label_2 = nullptr;
    QTimeEdit* tmTrimStart = nullptr;
    QTimeEdit* tmTrimEnd = nullptr;
    QFrame* frmPlayControls = nullptr;
    QToolButton* btnPlay = nullptr;
    QToolButton* btnPause = nullptr;
    QToolButton* btnStop = nullptr;
    QToolButton* btnPlayTrim = nullptr;
    QFrame* frmEffect = nullptr;
    QCheckBox* chkFadeIn = nullptr;
    QSpinBox* spinFadeInTime = nullptr;
    QLabel* label_4 = nullptr;
    QCheckBox* chkFadeOut = nullptr;
    QSpinBox* spinFadeOutTime = nullptr;
    QLabel* label_5 = nullptr;
    QFrame* frmsliderVolumn = nullptr;
    QLabel* label_7 = nullptr;
    QSpinBox* spinVolume = nullptr;
    OvSlider* sliderVolumn = nullptr;
    QLabel* label = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_6 = nullptr;

private:
    std::unique_ptr<CIInput> m_editBlock;
    QPointer<FfVideoModel> m_videoModel;
    FfVideoModelItem* m_currentItem = nullptr;
    QPointer<QFFPreviewWrapper> m_preview;
    bool m_seeking = false;
    bool m_loading = false;
};
