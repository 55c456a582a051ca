#pragma once

// The signals carry the device library's track object across threads, so its type is
// complete here.
#include <transfer/ITrackMetadata.h>

#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class AbstractTrackModel;
class MediaTrackMeta;
class OvWaitingWidget;
class QAbstractItemView;
class TrackPreviewDataThread;
struct TrackSelectMsgData;

// Binds one track view to its track model for the preview: the model's current-row and
// selection reports become requests to the preview reader, the reader's answers go to
// DeviceModel (which keeps the record and tells the preview pane), and DeviceModel's
// next/previous commands move the view's current row. Only the answer to the newest
// request reaches DeviceModel, so moving quickly through the table never shows another
// row's data.
class ModelViewHelper : public QObject
{
    Q_OBJECT
public:
    // The view is also the parent.
    ModelViewHelper(QAbstractItemView* view, AbstractTrackModel* model);
    ~ModelViewHelper() override;

    // Asks for the preview of the row at index (never twice in a row for one row).
    void requestPreview(AbstractTrackModel* model, const QModelIndex& index);

signals:
    void ReadPreviewData(ITrackMetadata* track, qulonglong deviceId);
    void ReadPreviewModelData(AbstractTrackModel* model, QModelIndex index);

private slots:
    void onPlayNextTrack();
    void onPlayPreviousTrack();
    void onCurrentTrackChanged(QModelIndex index);
    void onTrackSelectionChanged();
    void TrackPreviewDataThdFinished();
    void onUpdatePreviewData(TrackSelectMsgData* record);
    void onBeginWait();
    void onEndWait();

private:
    void createReader();
    void stepTo(int rowOffset);

    QAbstractItemView* m_pView = nullptr;
    AbstractTrackModel* m_pModel = nullptr;
    TrackPreviewDataThread* m_pReader = nullptr;
    // Set while the helper closes: answers that still arrive are only freed.
    bool m_bClosing = false;
    QPersistentModelIndex m_lastRequested;
    OvWaitingWidget* m_pWaiting = nullptr;
    // The device track of the latest request: its answer also reaches it.
    QPointer<MediaTrackMeta> m_requestedTrack;
};
