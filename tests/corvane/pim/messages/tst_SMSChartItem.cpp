// The chat rows: bubble sides from the message flags, media classes from the MIME type,
// thumbnails kept within 100 x 100, long unbreakable words wrapped anywhere, and the
// sideways move of a sent bubble in edit mode.
#include "pim/messages/SMSChartDelegate.h"
#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsView.h"

#include <transfer/PimRecords.h>

#include <QBuffer>
#include <QImage>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

class tst_SMSChartItem : public QObject
{
    Q_OBJECT

private slots:
    void kindOfFlags_data();
    void kindOfFlags();
    void mediaClass_data();
    void mediaClass();
    void thumbnailFitsTheBox();
    void longWordWrapsAnywhere();
    void editModeMovesSentBubble();
};

void tst_SMSChartItem::kindOfFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("received");
    QTest::addRow("0") << 0 << 2 << true;
    QTest::addRow("2") << 2 << 2 << true;
    QTest::addRow("33 failed") << 33 << 4 << false;
    QTest::addRow("0x3001") << 0x3001 << 5 << true;
    QTest::addRow("0x13001") << 0x13001 << 5 << true;
    QTest::addRow("0xB005") << 0xB005 << 6 << false;
    QTest::addRow("0x8005 failed") << 0x8005 << 7 << false;
    QTest::addRow("1 other") << 1 << 3 << false;
}

void tst_SMSChartItem::kindOfFlags()
{
    QFETCH(int, flags);
    QFETCH(int, kind);
    QFETCH(bool, received);
    SmsMessage m{};
    m.flags = flags;
    SMSChartItem item(nullptr);
    QVERIFY(item.setMessage(&m, false, nullptr, false));
    QCOMPARE(item.kind(), kind);
    QCOMPARE(SMSChartItem::isReceivedKind(item.kind()), received);
    QVERIFY(!item.setMessage(nullptr, false, nullptr, false));
    QCOMPARE(item.kind(), kind);
}

void tst_SMSChartItem::mediaClass_data()
{
    QTest::addColumn<QByteArray>("mime");
    QTest::addColumn<QString>("mediaClass");
    QTest::addColumn<bool>("inProxy");
    QTest::addColumn<QString>("text");
    QTest::addRow("video") << QByteArray("video/mp4") << "media" << true << QString();
    QTest::addRow("audio") << QByteArray("audio/amr") << "media" << true << QString();
    QTest::addRow("image") << QByteArray("image/jpeg") << "image" << false << QString();
    QTest::addRow("vcard") << QByteArray("text/x-vcard") << "text" << false << "BEGIN:VCARD";
    QTest::addRow("other") << QByteArray("application/pdf") << "text" << false << "application/pdf";
}

void tst_SMSChartItem::mediaClass()
{
    QFETCH(QByteArray, mime);
    QFETCH(QString, mediaClass);
    QFETCH(bool, inProxy);
    QFETCH(QString, text);
    QByteArray data("BEGIN:VCARD");
    SmsMessage m{};
    SmsAttachment a{};
    a.mimeType = mime.data();
    a.data = reinterpret_cast<unsigned char*>(data.data());
    a.size = int(data.size());
    SmsChartModel model;
    auto* item = new SMSChartItem(nullptr);
    QVERIFY(item->setMessage(&m, false, &a, false));
    model.appendPending(item);
    model.loadListData();
    QCOMPARE(item->mediaClass(), mediaClass);
    QCOMPARE(item->data(SmsChartModel::MediaClassRole).toString(), mediaClass);
    QCOMPARE(item->data(SmsChartModel::AttachmentRole).toULongLong(), qulonglong(quintptr(&a)));
    QCOMPARE(model.proxyRowCount(), inProxy ? 1 : 0);
    QString shown;
    QCOMPARE(item->text(shown), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(shown, text);
}

void tst_SMSChartItem::thumbnailFitsTheBox()
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QByteArray mime("image/png");
    SmsMessage m{};
    SmsAttachment a{};
    a.mimeType = mime.data();
    a.data = reinterpret_cast<unsigned char*>(png.data());
    a.size = int(png.size());
    SMSChartItem item(nullptr);
    QVERIFY(item.setMessage(&m, false, &a, false));
    QCOMPARE(item.picture(false).size(), QSize(100, 50));
    // A damaged picture shows nothing, and is tried again.
    QByteArray broken("not a picture");
    a.data = reinterpret_cast<unsigned char*>(broken.data());
    a.size = int(broken.size());
    SMSChartItem damaged(nullptr);
    QVERIFY(damaged.setMessage(&m, false, &a, false));
    QVERIFY(damaged.picture(false).isNull());
    a.data = reinterpret_cast<unsigned char*>(png.data());
    a.size = int(png.size());
    QCOMPARE(damaged.picture(false).size(), QSize(100, 50));
}

void tst_SMSChartItem::longWordWrapsAnywhere()
{
    SmsChartModel model;
    SmsView page(&model);
    page.resize(1400, 500);
    page.chatView()->resize(600, 400);
    QByteArray word(300, 'w');
    QByteArray normal("a few words that wrap as words do");
    SmsMessage m{};
    m.text = word.data();
    SMSChartItem item(&page);
    QVERIFY(item.setMessage(&m, false, nullptr, false));
    SMSChartDelegate delegate;
    delegate.setPage(&page);
    delegate.setModel(&model);
    const int width = page.chatView()->viewport()->width();
    const QSize size = delegate.textSize(&item, width);
    QVERIFY(size.width() <= 2 * width / 3);
    QCOMPARE(item.wrapFlag(), int(Qt::TextWrapAnywhere));
    m.text = normal.data();
    SMSChartItem plain(&page);
    QVERIFY(plain.setMessage(&m, false, nullptr, false));
    delegate.textSize(&plain, width);
    QCOMPARE(plain.wrapFlag(), int(Qt::TextWordWrap));
}

void tst_SMSChartItem::editModeMovesSentBubble()
{
    SmsChartModel model;
    SmsView page(&model);
    page.resize(900, 500);
    QByteArray text("sent");
    SmsMessage m{};
    m.flags = 3;
    m.text = text.data();
    SMSChartItem item(&page);
    QVERIFY(item.setMessage(&m, false, nullptr, false));
    SMSChartDelegate delegate;
    delegate.setPage(&page);
    delegate.setModel(&model);
    const QRect row(0, 0, 500, 60);
    const SMSChartDelegate::Layout before = delegate.layoutRow(&item, row);
    QVERIFY(before.checkBox.isNull());
    item.setEditMode(true);
    const SMSChartDelegate::Layout after = delegate.layoutRow(&item, row);
    QVERIFY(!after.checkBox.isNull());
    QCOMPARE(after.checkBox.left(), 3);
    QCOMPARE(after.bubble.right(), before.bubble.right() - (after.checkBox.width() + 6));
    QCOMPARE(after.bubble.width(), before.bubble.width());
}

QTEST_MAIN(tst_SMSChartItem)
#include "tst_SMSChartItem.moc"
