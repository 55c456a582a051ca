#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QStandardItem>
#include <QString>

class QImage;
class SmsView;
struct TrackSelectMsgData;
struct SmsAttachment;
struct SmsMessage;

// One row of the chat: a date line, a subject, a text bubble or an attachment. The
// records belong to the device library; everything is drawn by SMSChartDelegate.
class SMSChartItem : public QStandardItem
{
public:
    enum Kind {
        NoKind = 0,
        DateRow = 1
    };

    explicit SMSChartItem(SmsView* page);
    ~SMSChartItem() override;

    // Bubble kind 2-7 of a message's flags: 2 and 5 received, 4 and 7 failed sends.
    static int kindOfFlags(int flags);
    static bool isReceivedKind(int kind) { return kind == 2 || kind == 5; }

    void setDateRow(const QDateTime& date, bool editMode);
    bool setMessage(SmsMessage* message, bool editMode, SmsAttachment* attachment, bool subjectRow);
    void setEditMode(bool editMode);
    bool editMode() const { return m_editMode; }
    int checkState() const { return m_checkState; }
    void toggleCheckState() { m_checkState = m_checkState == 2 ? 0 : 2; }

    int kind() const { return m_kind; }
    bool isSubjectRow() const { return m_subjectRow; }
    QDateTime date() const { return m_date; }
    SmsMessage* messageRecord() const { return m_message; }
    SmsAttachment* attachment() const { return m_attachment; }
    QString mediaClass() const { return m_mediaClass; }
    int messageType() const { return m_messageType; }
    int wrapFlag() const { return m_wrapFlag; }
    void setWrapFlag(int flag) { m_wrapFlag = flag; }

    // The text the row shows; false when it shows a picture instead.
    bool text(QString& out) const;
    // The thumbnail of a picture (decoded once, at most 100 x 100) or a media icon.
    QPixmap picture(bool hovered);

    // A new preview record of the row (the receiver owns it): a message attachment played
    // from memory, "mem:<address>/<size>.<subtype>" (empty without attachment data). Its
    // neighbours are the requester's to set.
    TrackSelectMsgData* previewRecord() const;

    // Measured text size kept for one view width, so a long chat is measured once.
    bool cachedSize(int width, QSize& size) const;
    void keepSize(int width, const QSize& size);

private:
    int m_kind = NoKind;
    QDateTime m_date;
    SmsMessage* m_message = nullptr;
    SmsAttachment* m_attachment = nullptr;
    bool m_editMode = false;
    int m_checkState = 0;
    QString m_mediaClass;
    int m_wrapFlag = Qt::TextWordWrap;
    bool m_subjectRow = false;
    int m_messageType = 0;
    bool m_thumbnailLoaded = false;
    QPixmap m_thumbnail;
    QImage* m_previewImage = nullptr;
    QPointer<SmsView> m_page;
    int m_sizeWidth = -1;
    QSize m_size;
};
