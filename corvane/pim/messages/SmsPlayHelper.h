#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class OvWaitingWidget;
class QAbstractItemView;
class SmsChartModel;
class SmsPreviewDataThread;
struct TrackSelectMsgData;

// Binds the chat view to the preview pane: the chat's current and single selected rows
// become preview requests, served by SmsPreviewDataThread; the answer goes to DeviceModel,
// which keeps it and tells the pane. Audio and video attachments play from memory: their
// bytes are kept with the pane's player layer (MemorySources) while their records may
// be current, and let go when the chat is emptied. The pane's next and previous move the
// view's current row through the chat's audio and video rows.
class SmsPlayHelper : public QObject
{
    Q_OBJECT
public:
    // The view is also the parent.
    SmsPlayHelper(QAbstractItemView* view, SmsChartModel* model);
    ~SmsPlayHelper() override;

    // Asks for the preview of the row at index (never twice in a row for one row).
    void request(const QModelIndex& index);

signals:
    void ReadPreviewData(SmsChartModel* model, QModelIndex index);

public slots:
    void onCurrentTrackChanged(QModelIndex index);
    void onTrackSelectionChanged();
    void onPlayNextTrack();
    void onPlayPreviousTrack();
    void onUpdatePreviewData(TrackSelectMsgData* record);
    void onBeginWait();
    void onEndWait();

private:
    void createWorker();
    void stepTo(int rowOffset);
    // The chat is emptied: its bytes go, and so does a preview of one of its rows.
    void onChatCleared();
    // Clears the pane's preview when it shows a message attachment.
    void clearAttachmentPreview();

    QPointer<QAbstractItemView> m_view;
    QPointer<SmsChartModel> m_model;
    SmsPreviewDataThread* m_worker = nullptr;
    QPersistentModelIndex m_lastRequest;
    OvWaitingWidget* m_waitWidget = nullptr;
    // Set while the helper closes: answers that still arrive are only freed.
    bool m_closing = false;
};
