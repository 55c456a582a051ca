#pragma once

#include <velloric/VelloricGlobal.h>

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <memory>

class FfVideoModelItem;

// Converts one output part of a conversion item at a time with the ffmpeg program and
// shows a small preview of it. Positions (progressChanged, the getm_ values) are on the
// source's time line in tenths of a second, the unit of FfVideoModel's lengths.
//
// Every signal is queued: none is emitted inside a call. After onConvert exactly one
// convertStopped follows; a part the caller cancelled reports failed = false. A part that
// fails or is cancelled removes the output file it made (never one that was there before).
class VELLORIC_EXPORT FfVideoConverter : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PositionUnitsPerSecond = 10;

    explicit FfVideoConverter(QWidget* parent = nullptr);
    ~FfVideoConverter() override;

    // Encoder threads (0: the encoder chooses).
    void setConvertThreadCount(int count);
    int convertThreadCount() const;
    // Processors the conversion may run on (bit i = processor i; 0: any).
    void setCpuAffinity(quint32 mask);
    // The run's total length; starts the count of converted length afresh.
    void setTotalConvertLength(double length);
    // The part the next onConvert converts: part of the item of index (an FfVideoModel
    // index).
    void setCurrentItem(const QModelIndex& index, int part);

    // The item being converted (null before setCurrentItem), the start and length of its
    // section, and the length already converted in the run, all in position units.
    FfVideoModelItem* getm_pFfVMItem() const;
    int getm_nConvertStart() const;
    int getm_nConvertLength() const;
    int getm_nConvertFinish() const;

    // Why the last part failed, for the user; empty after a good one.
    QString lastError() const;
    // The command line of the last part (for logs and tests).
    QStringList lastArguments() const;
    bool isConverting() const;
    bool isPaused() const;

    // Where every part's command and outcome are appended ("" for nowhere). Set once at
    // start-up by the application.
    static void setConvertLogPath(const QString& path);

    // Where a part's temporary files go: the DVD titles of a merged item are copied into
    // a fresh folder inside it before the output is made, and the folder is removed when
    // the part ends, whatever its outcome. The system's temporary folder by default.
    void setTemporaryFolder(const QString& folder);
    QString temporaryFolder() const;

public slots:
    void onConvert();
    void onPause();
    void onContinue();
    void onCancel();
    // The sound-only view in the preview area, or the picture of the conversion.
    void showAudioPriview(bool audio);
    void showPreview(bool show);

signals:
    void convertStarted();
    void progressChanged(int pos);
    void convertStopped(bool failed, bool reserved);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
