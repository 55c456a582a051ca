// The message preview on a populated simulated iPhone, through the real device controller,
// content area and preview pane: a video attachment chosen in the chat plays in the pane
// from the bytes in memory, rows that are not sound or video clear the preview, a picture
// opens in the viewer decoded from memory, the current message is exported and read back,
// and the device may leave while its video plays.
#include "DeviceModelFixture.h"
#include "ReviewShots.h"
#include "SimDeviceFolder.h"
#include "TaskWindowProbe.h"

#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/ExportDestination.h"
#include "pim/export/IPhoneTransferResultDlg.h"
#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SMSContactItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsPlayHelper.h"
#include "pim/messages/SmsSaveThread.h"
#include "pim/messages/SmsView.h"
#include "shell/preview/MediaPreviewPane.h"
#include "shell/window/TrackView.h"
#include "tracks/OvPhotoPreviewDlg.h"

#include <OvResourceMgr.h>

#include <mipsora/MemorySources.h>
#include <mipsora/QFFPreviewWrapper.h>
#include <transfer/PimRecords.h>

#include <QDirIterator>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

namespace {

const QString kPhone = QStringLiteral("msgphone");

SMSContactItem* conversationRow(SmsView* view, int i)
{
    return dynamic_cast<SMSContactItem*>(view->contactList()->item(i));
}

// The chat row whose attachment's type starts so; invalid when none.
QModelIndex rowWithType(SmsChartModel* chat, const QByteArray& typeStart)
{
    for (int r = 0; r < chat->sourceModel()->rowCount(); ++r) {
        auto* item = dynamic_cast<SMSChartItem*>(chat->item(r));
        if (item && item->attachment() && QByteArray(item->attachment()->mimeType).startsWith(typeStart))
            return chat->sourceModel()->index(r, 0);
    }
    return {};
}

QModelIndex firstTextRow(SmsChartModel* chat)
{
    for (int r = 0; r < chat->sourceModel()->rowCount(); ++r) {
        auto* item = dynamic_cast<SMSChartItem*>(chat->item(r));
        if (item && item->kind() != SMSChartItem::DateRow && !item->attachment() && !item->isSubjectRow())
            return chat->sourceModel()->index(r, 0);
    }
    return {};
}

SmsAttachment* attachmentAt(SmsChartModel* chat, const QModelIndex& index)
{
    auto* item = dynamic_cast<SMSChartItem*>(chat->itemFromIndex(index));
    return item ? item->attachment() : nullptr;
}

QByteArray bytesOf(const SmsAttachment* a) { return QByteArray(reinterpret_cast<const char*>(a->data), a->size); }

// Closes the first shown dialog content of type T once it is up, after looking at it.
template <class T>
void closeWhenShown(const std::function<void(T*)>& look)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
        T* content = TaskWindowProbe::shownContent<T>();
        if (!content)
            return;
        poll->stop();
        look(content);
        content->reject();
        poll->deleteLater();
    });
    poll->start();
}

} // namespace

class tst_SmsPlayHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void videoPlaysFromMemory();
    void rowsWithoutSoundOrVideoClearThePreview_data();
    void rowsWithoutSoundOrVideoClearThePreview();
    void quickRequestsGiveOnePreview();
    void pictureOpensInTheViewerFromMemory();
    void currentMessageExportReadBack_data();
    void currentMessageExportReadBack();
    void currentMessageResultNamesTheDevice();
    void exportsThatCannotWriteTheirTextSayIt_data();
    void exportsThatCannotWriteTheirTextSayIt();
    void deviceLeavesWhileItsVideoPlays();

private:
    SmsChartModel* chat() const { return m_sms->chatModel(); }
    // Makes the row the chat's current one and waits until the pane has its answer.
    bool previewRow(const QModelIndex& index);
    bool showConversationWithMedia();

    StubHttpServer m_server;
    QTemporaryDir m_out;
    AppleDevice* m_phone = nullptr;
    std::unique_ptr<QWidget> m_window;
    TrackView* m_content = nullptr;
    MediaPreviewPane* m_pane = nullptr;
    SmsView* m_sms = nullptr;
};

void tst_SmsPlayHelper::initTestCase()
{
    showMediaLists();
    ProductFeatures.isContainSMS = 1;
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainCalllist = 1;
    ProductFeatures.isSupportPlay = 1;
    QVERIFY(startEngine(m_server));
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    ReviewShots::applySkin();
    m_phone = connectDevice(kPhone, 2);
    QVERIFY(m_phone);

    // The pane under the tree's place, beside the content area, as the main window holds them.
    m_window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(m_window.get());
    m_pane = new MediaPreviewPane(m_window.get());
    m_pane->setFixedWidth(240);
    m_content = new TrackView(m_window.get());
    layout->addWidget(m_pane, 0, Qt::AlignBottom);
    layout->addWidget(m_content, 1);
    connect(m_content, &TrackView::playselection, m_pane, &MediaPreviewPane::onPlaySelection);
    m_window->resize(1000, 560);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QVERIFY(selectList(m_phone, ItemType::Messages));
    m_sms = m_content->findChild<SmsView*>();
    QVERIFY(m_sms);
    QTRY_VERIFY_WITH_TIMEOUT(m_sms->contactList()->count() == 4, 20000);
    QVERIFY(m_sms->playHelper());
    QVERIFY(showConversationWithMedia());
}

void tst_SmsPlayHelper::cleanupTestCase()
{
    m_window.reset();
    DeviceModel::destroyInstance();
    QCOMPARE(MemorySources::count(), 0);
}

bool tst_SmsPlayHelper::showConversationWithMedia()
{
    for (int i = 0; i < m_sms->contactList()->count(); ++i) {
        if (!m_sms->selectConversation(i))
            return false;
        if (rowWithType(chat(), "video/").isValid())
            return rowWithType(chat(), "image/").isValid();
    }
    return false;
}

bool tst_SmsPlayHelper::previewRow(const QModelIndex& index)
{
    m_sms->chatView()->setCurrentIndex(index);
    SmsAttachment* a = attachmentAt(chat(), index);
    if (!a)
        return false;
    return QTest::qWaitFor(
            [&] {
                TrackSelectMsgData* record = m_pane->record();
                return record && record->isMessageAttachment
                       && record->path.startsWith(QStringLiteral("mem:%1/").arg(quintptr(a->data)));
            },
            20000);
}

void tst_SmsPlayHelper::videoPlaysFromMemory()
{
    const QModelIndex video = rowWithType(chat(), "video/");
    QVERIFY(previewRow(video));
    SmsAttachment* a = attachmentAt(chat(), video);
    TrackSelectMsgData* record = m_pane->record();
    QCOMPARE(record->path, QStringLiteral("mem:%1/%2.quicktime").arg(quintptr(a->data)).arg(a->size));
    QCOMPARE(MemorySources::bytes(record->path), bytesOf(a));
    // The conversation's only video: no step either way.
    QCOMPARE(record->hasNext, 0);
    QCOMPARE(record->hasPrevious, 0);
    QVERIFY(!m_window->findChild<QToolButton*>(QStringLiteral("btnPreviewNext"))->isEnabled());
    DeviceModel::instance()->onPlayNext(record);
    QCOMPARE(m_sms->chatView()->currentIndex(), video);

    // The device's copy of the file goes: what plays can only be the bytes in memory.
    QString file;
    for (QDirIterator it(SimDeviceFolder::folderOf(kPhone), {QStringLiteral("IMG_0101.MOV")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        file = it.next();
    QVERIFY2(!file.isEmpty(), "the populated phone keeps its video attachment as a file");
    QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));

    // A click on the video plays it after the click delay, through the content area.
    QSignalSpy rendered(m_pane->player(), &QFFPreviewWrapper::gotOutputRender);
    QSignalSpy stopped(m_pane->player(), &QFFPreviewWrapper::previewStopped);
    m_sms->requestDelayedPlay(video);
    QTRY_VERIFY_WITH_TIMEOUT(rendered.count() >= 3, 20000);
    QCOMPARE(QString::fromUtf8(m_pane->inputBlock().path), record->path);
    QCOMPARE(m_pane->inputBlock().mediaInfo.videos[0].width, 320);
    QCOMPARE(m_pane->inputBlock().mediaInfo.videos[0].height, 240);
    QVERIFY(m_pane->hasVideo());
    ReviewShots::shoot(m_window.get(), QStringLiteral("message-preview-video"));
    QVERIFY(stopped.wait(20000));
    QCOMPARE(stopped.first().at(0).toBool(), false);
    QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
}

void tst_SmsPlayHelper::rowsWithoutSoundOrVideoClearThePreview_data()
{
    QTest::addColumn<QString>("then");
    QTest::addRow("a picture row") << "picture";
    QTest::addRow("a text row") << "text";
    QTest::addRow("no row selected") << "none";
}

void tst_SmsPlayHelper::rowsWithoutSoundOrVideoClearThePreview()
{
    QFETCH(QString, then);
    QVERIFY(previewRow(rowWithType(chat(), "video/")));
    if (then == QLatin1String("picture"))
        m_sms->chatView()->setCurrentIndex(rowWithType(chat(), "image/"));
    else if (then == QLatin1String("text"))
        m_sms->chatView()->setCurrentIndex(firstTextRow(chat()));
    else
        m_sms->chatView()->clearSelection();
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->record(), 20000);
    QVERIFY(!DeviceModel::instance()->trackPlayInfo());
}

void tst_SmsPlayHelper::quickRequestsGiveOnePreview()
{
    m_sms->chatView()->clearSelection();
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->record(), 20000);
    const QModelIndex video = rowWithType(chat(), "video/");
    QSignalSpy previews(DeviceModel::instance(), &DeviceModel::trackPlayInfoChange);
    // Three rows asked for before the worker serves any: only the last is answered.
    m_sms->playHelper()->request(rowWithType(chat(), "image/"));
    m_sms->playHelper()->request(firstTextRow(chat()));
    m_sms->playHelper()->request(video);
    QTRY_VERIFY_WITH_TIMEOUT(m_pane->record(), 20000);
    QCOMPARE(previews.count(), 1);
    QCOMPARE(m_pane->record()->path.section(QLatin1Char('/'), 0, 0),
             QStringLiteral("mem:%1").arg(quintptr(attachmentAt(chat(), video)->data)));
}

void tst_SmsPlayHelper::pictureOpensInTheViewerFromMemory()
{
    const QModelIndex picture = rowWithType(chat(), "image/");
    QImage expected;
    QVERIFY(expected.loadFromData(bytesOf(attachmentAt(chat(), picture))));
    QSize shownSize;
    QSize displaySize;
    QColor shownCentre;
    closeWhenShown<OvPhotoPreviewDlg>([&](OvPhotoPreviewDlg* viewer) {
        shownSize = viewer->imageSize();
        displaySize = viewer->displaySize();
        const QImage& shown = viewer->displayImage();
        shownCentre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        ReviewShots::shoot(viewer->window(), QStringLiteral("message-preview-picture"));
    });
    // A double click on the picture asks for it; the content area runs the viewer.
    emit m_sms->imagePreviewRequested(picture);
    QCOMPARE(shownSize, expected.size());
    // The viewer opens sized to the picture (it fits the screen), not shrunk to its own
    // first size.
    QCOMPARE(displaySize, expected.size());
    const QColor centre = expected.pixelColor(expected.width() / 2, expected.height() / 2);
    QVERIFY2(qAbs(shownCentre.red() - centre.red()) < 24 && qAbs(shownCentre.green() - centre.green()) < 24
                     && qAbs(shownCentre.blue() - centre.blue()) < 24,
             qPrintable(shownCentre.name() + QLatin1Char(' ') + centre.name()));
}

void tst_SmsPlayHelper::currentMessageExportReadBack_data()
{
    QTest::addColumn<QString>("row");
    QTest::addRow("text") << "text";
    QTest::addRow("picture") << "image/";
    QTest::addRow("video") << "video/";
}

void tst_SmsPlayHelper::currentMessageExportReadBack()
{
    QFETCH(QString, row);
    // The products that export into the tool bar's folder ask for no folder.
    ProductType = ProductTypes::Basic;
    exportDestinationDir = m_out.filePath(QStringLiteral("Current"));
    const QModelIndex index = row == QLatin1String("text") ? firstTextRow(chat()) : rowWithType(chat(), row.toUtf8());
    QVERIFY(index.isValid());
    m_sms->chatView()->setCurrentIndex(index);
    QTRY_COMPARE(chat()->selectedIndexes().size(), 1);
    const QString folder = m_sms->chooseExportFolder();
    QCOMPARE(folder, exportDestinationDir + QStringLiteral("/SMS"));
    QVERIFY(QFileInfo(folder).isDir());
    const QString path = m_sms->exportCurrentMessage(folder);
    QVERIFY2(!path.isEmpty(), qPrintable(m_sms->lastExportError()));
    QCOMPARE(QFileInfo(path).absolutePath(), folder);
    const QString name =
            SmsView::conversationName(conversationRow(m_sms, m_sms->contactList()->currentRow())->conversation());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    auto* item = dynamic_cast<SMSChartItem*>(chat()->itemFromIndex(index));
    if (row == QLatin1String("text")) {
        // SMS_<name>_<row>_<stamp>.txt: the row counts the date rows too.
        QVERIFY2(QFileInfo(path).fileName().startsWith(QStringLiteral("SMS_%1_%2_").arg(name).arg(index.row())),
                 qPrintable(path));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), name + QLatin1Char(':'));
        QCOMPARE(lines.value(1), QStringLiteral("\tMessage 1:"));
        const SmsMessage* m = item->messageRecord();
        QVERIFY(lines.value(2).startsWith(QStringLiteral("\t") + SmsView::directionWord(m->flags)
                                          + QString::fromUtf8(m->address) + QStringLiteral(" At ")));
        QCOMPARE(lines.value(3), QStringLiteral("\t") + QString::fromUtf8(m->text));
        QCOMPARE(lines.value(4), QString());
    } else {
        // The attachment as it is, under the conversation's name and its own extension.
        QCOMPARE(bytes, bytesOf(item->attachment()));
        QVERIFY2(QFileInfo(path).fileName().startsWith(QStringLiteral("SMS_%1_").arg(name)), qPrintable(path));
        QCOMPARE(QFileInfo(path).suffix(),
                 row == QLatin1String("video/") ? QStringLiteral("MOV") : QStringLiteral("JPG"));
    }
}

void tst_SmsPlayHelper::currentMessageResultNamesTheDevice()
{
    ProductType = ProductTypes::Basic;
    exportDestinationDir = m_out.filePath(QStringLiteral("Menu"));
    m_sms->chatView()->setCurrentIndex(firstTextRow(chat()));
    QTRY_COMPARE(chat()->selectedIndexes().size(), 1);
    QStringList texts;
    QString shownFolder;
    closeWhenShown<IPhoneTransferResultDlg>([&](IPhoneTransferResultDlg* result) {
        shownFolder = result->folderPath();
        for (QLabel* label : result->findChildren<QLabel*>())
            texts << label->text();
    });
    m_sms->transferitemmsg();
    QCOMPARE(shownFolder, exportDestinationDir + QStringLiteral("/SMS"));
    QVERIFY2(texts.join(QLatin1Char('|'))
                     .contains(QStringLiteral("Transfer SMS in %1 Successfully.").arg(m_phone->name())),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(QDir(shownFolder).entryList(QDir::Files).size(), 1);
}

void tst_SmsPlayHelper::exportsThatCannotWriteTheirTextSayIt_data()
{
    QTest::addColumn<bool>("wholeConversation");
    QTest::addRow("current message") << false;
    QTest::addRow("whole conversation") << true;
}

void tst_SmsPlayHelper::exportsThatCannotWriteTheirTextSayIt()
{
    QFETCH(bool, wholeConversation);
    const QString folder =
            m_out.filePath(wholeConversation ? QStringLiteral("Blocked/Group") : QStringLiteral("Blocked/Item"));
    QVERIFY(QDir().mkpath(folder));
    const QModelIndex text = firstTextRow(chat());
    m_sms->chatView()->setCurrentIndex(text);
    QTRY_COMPARE(chat()->selectedIndexes().size(), 1);
    const QString name =
            SmsView::conversationName(conversationRow(m_sms, m_sms->contactList()->currentRow())->conversation());
    // A folder stands where the text file would go, in this minute and the next.
    const QString middle = wholeConversation ? QString() : QString::number(text.row()) + QLatin1Char('_');
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime& when : {now, now.addSecs(60)}) {
        const QString stamp = when.toString(QStringLiteral("yyyyMMddhhmm"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/SMS_%1_%2%3.txt").arg(name, middle, stamp)));
    }
    const QString written = wholeConversation ? m_sms->exportSelectedConversation(folder, SmsSaveThread::PlainText)
                                              : m_sms->exportCurrentMessage(folder);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    QVERIFY(m_sms->lastExportError().contains(QStringLiteral("could not be written")));
}

void tst_SmsPlayHelper::deviceLeavesWhileItsVideoPlays()
{
    const QModelIndex video = rowWithType(chat(), "video/");
    m_sms->chatView()->clearSelection();
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->record(), 20000);
    QVERIFY(previewRow(video));
    QSignalSpy rendered(m_pane->player(), &QFFPreviewWrapper::gotOutputRender);
    m_pane->onPlaySelection();
    QTRY_VERIFY_WITH_TIMEOUT(rendered.count() >= 1, 20000);
    QVERIFY(unplugAndWait(kPhone));
    // The page gave its messages back: the preview of one of them went with them.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pane->record(), 20000);
    QCOMPARE(m_pane->player()->ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(m_sms->contactList()->count(), 0);
    QCOMPARE(MemorySources::count(), 0);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_SmsPlayHelper test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SmsPlayHelper.moc"
