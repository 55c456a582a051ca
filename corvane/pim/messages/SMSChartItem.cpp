#include "pim/messages/SMSChartItem.h"

#include "device/nodes/TrackSelectMsgData.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsView.h"

#include <mipsora/MemorySources.h>
#include <transfer/PimRecords.h>

#include <QImage>

SMSChartItem::SMSChartItem(SmsView* page)
    : m_page(page)
{
    setEditable(false);
}

SMSChartItem::~SMSChartItem() { delete m_previewImage; }

int SMSChartItem::kindOfFlags(int flags)
{
    switch (flags) {
    case 0:
    case 2: return 2;
    case 33:
    case 35: return 4;
    case 0x3001:
    case 0x13001: return 5;
    case 0x9005:
    case 0xB005:
    case 0x19005: return 6;
    case 5:
    case 0x8005: return 7;
    default: return 3;
    }
}

void SMSChartItem::setDateRow(const QDateTime& date, bool editMode)
{
    m_date = date;
    m_kind = DateRow;
    setEditMode(editMode);
}

bool SMSChartItem::setMessage(SmsMessage* message, bool editMode, SmsAttachment* attachment, bool subjectRow)
{
    if (!message)
        return false;
    m_message = message;
    m_attachment = attachment;
    m_kind = kindOfFlags(message->flags);
    setEditMode(editMode);
    m_mediaClass = QStringLiteral("text");
    if (attachment) {
        const QString mime = QString::fromUtf8(attachment->mimeType ? attachment->mimeType : "");
        if (mime.contains(QLatin1String("image")))
            m_mediaClass = QStringLiteral("image");
        else if (mime.contains(QLatin1String("video")) || mime.contains(QLatin1String("audio")))
            m_mediaClass = QStringLiteral("media");
    }
    setData(m_mediaClass, SmsChartModel::MediaClassRole);
    setData(qulonglong(quintptr(attachment)), SmsChartModel::AttachmentRole);
    m_subjectRow = subjectRow;
    m_messageType = message->type;
    return true;
}

void SMSChartItem::setEditMode(bool editMode)
{
    if (m_editMode == editMode)
        return;
    m_editMode = editMode;
    m_checkState = 0;
    m_sizeWidth = -1;
    emitDataChanged();
}

bool SMSChartItem::text(QString& out) const
{
    if (!m_message)
        return false;
    if (m_subjectRow) {
        out = QString::fromUtf8(m_message->subject ? m_message->subject : "");
        return true;
    }
    if (!m_attachment) {
        out = QString::fromUtf8(m_message->text ? m_message->text : "");
        return true;
    }
    const QByteArray mime(m_attachment->mimeType ? m_attachment->mimeType : "");
    if (mime.contains("image") || mime.contains("video") || mime.contains("audio"))
        return false;
    if (mime.contains("text")) {
        out = m_attachment->data && m_attachment->size > 0
                      ? QString::fromUtf8(reinterpret_cast<const char*>(m_attachment->data), m_attachment->size)
                      : QString();
        return true;
    }
    out = QString::fromUtf8(mime);
    return true;
}

QPixmap SMSChartItem::picture(bool hovered)
{
    if (m_thumbnailLoaded || !m_attachment)
        return m_thumbnail;
    const QByteArray mime(m_attachment->mimeType ? m_attachment->mimeType : "");
    if (mime.contains("image")) {
        QImage image;
        if (m_attachment->data && m_attachment->size > 0
            && image.loadFromData(m_attachment->data, m_attachment->size)) {
            if (image.width() > 100 || image.height() > 100)
                image = image.scaled(100, 100, Qt::KeepAspectRatio, Qt::FastTransformation);
            m_thumbnail = QPixmap::fromImage(image);
            m_thumbnailLoaded = true;
        }
        return m_thumbnail;
    }
    if (!m_page)
        return m_thumbnail;
    if (mime.contains("audio"))
        return m_page->stylePicture("chartMediaImage", hovered ? 3 : 1);
    if (mime.contains("video"))
        return m_page->stylePicture("chartMediaImage", hovered ? 2 : 0);
    return m_thumbnail;
}

bool SMSChartItem::cachedSize(int width, QSize& size) const
{
    if (width != m_sizeWidth)
        return false;
    size = m_size;
    return true;
}

void SMSChartItem::keepSize(int width, const QSize& size)
{
    m_sizeWidth = width;
    m_size = size;
}

TrackSelectMsgData* SMSChartItem::previewRecord() const
{
    auto* record = new TrackSelectMsgData;
    record->isMessageAttachment = true;
    if (m_attachment && m_attachment->data) {
        const QString mime = QString::fromUtf8(m_attachment->mimeType ? m_attachment->mimeType : "");
        record->path =
                MemorySources::nameOf(m_attachment->data, m_attachment->size, mime.section(QLatin1Char('/'), 1, 1));
    }
    if (m_previewImage)
        record->artwork = *m_previewImage;
    return record;
}
