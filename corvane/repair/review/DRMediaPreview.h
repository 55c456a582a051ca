#pragma once

#include <mipsora/MediaRecords.h>

#include <QFrame>
#include <QImage>

#include <memory>

class OvPlaySeekingBar;
class OvVideoViewer;
class QComboBox;
class QFFPreviewWrapper;
class QLabel;
class QSlider;
class QToolButton;
struct TrackSelectMsgData;

// The review page's player for the file of the current row: a 4:3 and a 16:9 picture
// area (one shown), the seek bar with the time, play, pause, stop, previous and next,
// mute and volume. It owns the preview record it was last given.
class DRMediaPreview : public QFrame
{
    Q_OBJECT

public:
    explicit DRMediaPreview(QWidget* parent = nullptr);
    ~DRMediaPreview() override;

    QFFPreviewWrapper* player() const { return m_player; }
    TrackSelectMsgData* record() const { return m_record; }
    const CIInput& inputBlock() const { return *m_input; }
    // The volume last handed to the player, in the block's percent.
    int lastVolumeSent() const { return m_lastVolume; }
    bool isVideoReady() const { return m_videoReady; }

    // Takes the record of the new current row (null: none), stopping what plays.
    void setPlayMediaPath(TrackSelectMsgData* record);
    // The artwork of the current row arrived.
    void showArtwork(const QImage& image);
    void clearPreviewData();

signals:
    // Next and Previous: the page selects that row and hands over its record.
    void selectNextRow();
    void selectPreviousRow();

public slots:
    void togglePlayState();
    void toggleStopState();
    void togglePauseState();
    void PlayNext();
    void PlayPrior();
    void SetZoom(const QString& zoom);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void onProgressChanged(int seconds);
    void on_playPosPreChanged(int action);
    void on_playPosChanged(int value);
    void on_effectChanged();
    void on_speakerOn();
    void on_speakerOff();
    void onGotOutputRender();

private:
    void buildForm();
    void retranslate();
    void setPaddingPictures();
    void showTrackPicture();
    bool loadPreview();
    bool prepareInput();
    bool startPreview();
    void setupSeekBar();
    void showTimeText(int position, int total);
    void updatePlayButtons();
    bool isPlayable() const;
    int durationSeconds() const;

    QLabel* m_lblPreviewTip = nullptr;
    QComboBox* m_zoomComboBox = nullptr;
    OvVideoViewer* m_frmPreview = nullptr;
    OvVideoViewer* m_frmPreview169 = nullptr;
    OvPlaySeekingBar* m_seekBar = nullptr;
    QToolButton* m_btnPrior = nullptr;
    QToolButton* m_btnPlay = nullptr;
    QToolButton* m_btnPause = nullptr;
    QToolButton* m_btnStop = nullptr;
    QToolButton* m_btnNext = nullptr;
    QToolButton* m_btnVoice = nullptr;
    QToolButton* m_btnUnVoice = nullptr;
    QSlider* m_slideVoice = nullptr;

    bool m_seeking = false;
    bool m_autoplay = false;
    QFFPreviewWrapper* m_player = nullptr;
    std::unique_ptr<CIInput> m_input;
    TrackSelectMsgData* m_record = nullptr;
    bool m_videoReady = false;
    bool m_stopping = false;
    int m_lastVolume = -1;
};
