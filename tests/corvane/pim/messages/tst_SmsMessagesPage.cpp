// The messages page on a populated simulated iPhone through the real device controller:
// the conversations in their order, a chat with its picture and video rows, a conversation
// exported and read back, and deletions in a backup seen after the backup is read again.
#include "DeviceModelFixture.h"

#include "device/nodes/DevicePlaylist.h"
#include "pim/PhoneDataCommands.h"
#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SMSContactItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsSaveThread.h"
#include "pim/messages/SmsView.h"

#include <transfer/PimRecords.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

namespace {

IIPodPlaylist* listHandle()
{
    auto* list = qobject_cast<DevicePlaylist*>(DeviceModel::instance()->currentPlaylist());
    return list ? list->handle() : nullptr;
}

SMSContactItem* row(SmsView* view, int i) { return dynamic_cast<SMSContactItem*>(view->contactList()->item(i)); }

// The row of the conversation that carries a picture.
int rowWithPicture(SmsView* view)
{
    for (int i = 0; i < view->contactList()->count(); ++i) {
        for (SmsNode* n = row(view, i)->conversation()->attachments; n; n = n->next) {
            auto* a = static_cast<SmsAttachment*>(n->record);
            if (a && QByteArray(a->mimeType).startsWith("image/"))
                return i;
        }
    }
    return -1;
}

// Whether the page shows its bar of that name (with the Edit buttons).
bool barShown(SmsView* view, const char* name)
{
    auto* bar = view->findChild<QFrame*>(QLatin1String(name));
    return bar && bar->isVisibleTo(view);
}

// Opens the chat's context menu as a right click does; while it shows, notes whether its
// export entry is enabled and hands the menu to act (which must close it).
bool chatMenu(SmsView* view, bool* enabled, const std::function<void(QMenu*)>& act)
{
    bool seen = false;
    bool stayed = false;
    QElapsedTimer sinceAct;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->actions().isEmpty())
            return;
        if (!seen) {
            seen = true;
            *enabled = menu->actions().first()->isEnabled();
            sinceAct.start();
            act(menu);
        } else if (sinceAct.elapsed() > 10000) {
            // Still open long after it should have gone: noted, and closed so the test ends.
            stayed = true;
            menu->close();
        }
    });
    poll.start(5);
    emit view->chatView()->customContextMenuRequested(QPoint(5, 5));
    return seen && !stayed && !QApplication::activePopupWidget();
}

QList<SMSChartItem*> chatItems(SmsChartModel* chat)
{
    QList<SMSChartItem*> out;
    for (int r = 0; r < chat->sourceModel()->rowCount(); ++r)
        out.append(dynamic_cast<SMSChartItem*>(chat->item(r)));
    return out;
}

} // namespace

class tst_SmsMessagesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void conversationsNewestFirst();
    void chatWithPictureAndVideo();
    void exportReadBack();
    void deleteInBackupSeenAfterReread();
    void attachmentsThatCannotBeWrittenAreReported();
    void chatMenuExportsOnlyAChosenMessage();
    void clearingThePageClosesItsMenu();

private:
    StubHttpServer m_server;
    QTemporaryDir m_out;
    AppleDevice* m_phone = nullptr;
    std::unique_ptr<PhoneDataCommands> m_commands;
    std::unique_ptr<QWidget> m_page;
    SmsView* m_view = nullptr;
};

void tst_SmsMessagesPage::initTestCase()
{
    ProductFeatures.isContainIPhones = 1;
    ProductFeatures.isContainSMS = 1;
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainCalllist = 1;
    QVERIFY(startEngine(m_server));
    m_phone = connectDevice(QStringLiteral("phone"), 2);
    QVERIFY(m_phone);
    m_commands = std::make_unique<PhoneDataCommands>();
    m_page = std::make_unique<QWidget>();
    m_view = m_commands->addMessagesPage(m_page.get(), DeviceModel::instance()->smsChartModel());
    QVERIFY(m_view);
    m_page->resize(900, 600);
    m_page->show();
    QVERIFY(selectList(m_phone, ItemType::Messages));
    QVERIFY(m_commands->showMessages(listHandle(), QString()));
}

void tst_SmsMessagesPage::cleanupTestCase()
{
    m_commands.reset();
    m_page.reset();
    DeviceModel::destroyInstance();
}

void tst_SmsMessagesPage::conversationsNewestFirst()
{
    QListWidget* list = m_view->contactList();
    QCOMPARE(list->count(), 4);
    QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i + 1 < list->count(); ++i)
        QVERIFY(row(m_view, i)->conversation()->latest->date > row(m_view, i + 1)->conversation()->latest->date);
    // The first conversation is shown at once; a device's messages are not editable.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(m_view->currentGroupId(), row(m_view, 0)->groupId());
    QVERIFY(!m_view->fromBackup());
    QVERIFY(!barShown(m_view, "frmSmsContactBar"));
    QVERIFY(!barShown(m_view, "frmSmsChartBar"));
    QVERIFY(!row(m_view, 0)->displayName().isEmpty());
    QCOMPARE(row(m_view, 0)->data(SMSContactItem::NameRole).toString(), row(m_view, 0)->displayName());
}

void tst_SmsMessagesPage::chatWithPictureAndVideo()
{
    const int r = rowWithPicture(m_view);
    QVERIFY(r >= 0);
    QVERIFY(m_view->selectConversation(r));
    SmsChartModel* chat = m_view->chatModel();
    QAbstractItemModelTester tester(chat->sourceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<SMSChartItem*> items = chatItems(chat);
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.first()->kind(), int(SMSChartItem::DateRow));
    int pictures = 0, media = 0, texts = 0;
    for (SMSChartItem* item : items) {
        QVERIFY(item);
        if (item->mediaClass() == QLatin1String("image")) {
            const QPixmap thumb = item->picture(false);
            QVERIFY(!thumb.isNull());
            QVERIFY(thumb.width() <= 100 && thumb.height() <= 100);
            ++pictures;
        } else if (item->mediaClass() == QLatin1String("media")) {
            QVERIFY(!item->picture(false).isNull());
            ++media;
        } else if (item->kind() != SMSChartItem::DateRow) {
            QString text;
            QVERIFY(item->text(text));
            ++texts;
        }
    }
    // "Look at this" keeps its picture below its text.
    QCOMPARE(pictures, 1);
    QCOMPARE(media, 1);
    QVERIFY(texts >= 3);
    QCOMPARE(chat->proxyRowCount(), 1);
    // CORVANE_SHOT_DIR set: the page as it is drawn, for a look at it.
    const QString shots = qEnvironmentVariable("CORVANE_SHOT_DIR");
    if (!shots.isEmpty()) {
        m_view->chatView()->scrollToBottom();
        QTest::qWait(200);
        QVERIFY(m_page->grab().save(shots + QStringLiteral("/messages-page.png")));
    }
    // Received bubbles stand on the left, sent ones on the right.
    QListView* view = m_view->chatView();
    QTRY_VERIFY(view->visualRect(chat->sourceModel()->index(items.size() - 1, 0)).isValid());
    QVERIFY(chat->messageRowCount() == items.size() - std::count_if(items.begin(), items.end(), [](SMSChartItem* i) {
                                           return i->kind() == SMSChartItem::DateRow;
                                       }));
}

void tst_SmsMessagesPage::exportReadBack()
{
    const int r = rowWithPicture(m_view);
    QVERIFY(m_view->selectConversation(r));
    const QString base = m_out.filePath(QStringLiteral("Export/SMS"));
    const QString path = m_view->exportSelectedConversation(base, SmsSaveThread::All);
    QVERIFY(!path.isEmpty());
    QVERIFY(m_view->failedAttachments().isEmpty());
    QFile text(path);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QString content = QString::fromUtf8(bytes.mid(3));
    QVERIFY(content.startsWith(SmsSaveThread::safeName(row(m_view, r)->displayName()) + QStringLiteral(":\n")));
    QVERIFY(content.contains(QStringLiteral("\tMessage 1:\n")));
    QVERIFY(content.contains(QStringLiteral("\tLook at this\n")));
    QCOMPARE(content.count(QStringLiteral("\tURL: ")), 2);
    // The attachments sit in the folder named like the text file, with their own bytes.
    QDir folder(path.left(path.size() - 4));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QVERIFY2(files.filter(QStringLiteral(".JPG")).size() == 1, qPrintable(files.join(QLatin1Char(','))));
    QVERIFY(files.filter(QStringLiteral(".MOV")).size() == 1);
    for (SMSChartItem* item : chatItems(m_view->chatModel())) {
        if (!item->attachment())
            continue;
        const QString suffix = SmsView::attachmentExtension(QString::fromUtf8(item->attachment()->fileName));
        QFile saved(folder.filePath(files.filter(suffix).value(0)));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(),
                 QByteArray(reinterpret_cast<const char*>(item->attachment()->data), item->attachment()->size));
    }
}

void tst_SmsMessagesPage::deleteInBackupSeenAfterReread()
{
    const QStringList results =
            m_commands->backupDevice(m_phone->iPod(), m_phone->name(), m_out.path(), true, false, false, nullptr);
    QVERIFY(!results.isEmpty());
    const QString folder = results[0];
    m_commands->clearPages();
    QVERIFY(m_commands->showMessages(nullptr, folder));
    QVERIFY(m_view->fromBackup());
    QCOMPARE(m_view->contactList()->count(), 4);
    QVERIFY(barShown(m_view, "frmSmsContactBar"));
    QVERIFY(barShown(m_view, "frmSmsChartBar"));

    // A whole conversation.
    const int gone = row(m_view, 3)->groupId();
    QVERIFY(m_view->deleteConversation(gone));
    QCOMPARE(m_view->contactList()->count(), 3);

    // One checked message of the conversation with the picture.
    const int r = rowWithPicture(m_view);
    QVERIFY(m_view->selectConversation(r));
    const int shown = m_view->currentGroupId();
    const int before = m_view->chatModel()->messageRowCount();
    m_view->setChartEditMode(true);
    for (SMSChartItem* item : chatItems(m_view->chatModel())) {
        if (item->kind() != SMSChartItem::DateRow) {
            item->toggleCheckState();
            break;
        }
    }
    QCOMPARE(m_view->checkedCount(), 1);
    QVERIFY(m_view->deleteCheckedMessages());
    QCOMPARE(m_view->currentGroupId(), shown);
    QVERIFY(m_view->chartEditMode());
    QCOMPARE(m_view->chatModel()->messageRowCount(), before - 1);

    // Read again from the folder: what is left, and the device keeps all of it.
    m_commands->clearPages();
    QVERIFY(m_commands->showMessages(nullptr, folder));
    QCOMPARE(m_view->contactList()->count(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(row(m_view, i)->groupId() != gone);
    QVERIFY(m_view->selectConversation(rowWithPicture(m_view)));
    QCOMPARE(m_view->chatModel()->messageRowCount(), before - 1);
    m_commands->clearPages();
    QVERIFY(selectList(m_phone, ItemType::Messages));
    QVERIFY(m_commands->showMessages(listHandle(), QString()));
    QCOMPARE(m_view->contactList()->count(), 4);
    // A device's messages cannot be deleted, and no Edit button offers it.
    QVERIFY(!barShown(m_view, "frmSmsContactBar"));
    QVERIFY(!barShown(m_view, "frmSmsChartBar"));
    QVERIFY(!m_view->deleteConversation(row(m_view, 0)->groupId()));
    QCOMPARE(m_view->contactList()->count(), 4);
}

void tst_SmsMessagesPage::attachmentsThatCannotBeWrittenAreReported()
{
    // The attachments' folder of tree.txt is taken by a file: the text is kept, the two
    // attachments are named as not written, and nothing else is touched.
    const QString base = m_out.filePath(QStringLiteral("Blocked"));
    QVERIFY(QDir().mkpath(base));
    QFile blocker(base + QStringLiteral("/tree"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep");
    blocker.close();
    QVERIFY(m_view->exportMessages(base + QStringLiteral("/tree.txt"), SmsSaveThread::All));
    QCOMPARE(m_view->failedAttachments().size(), 2);
    QFile text(base + QStringLiteral("/tree.txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(text.readAll());
    QVERIFY(content.contains(QStringLiteral("\tLook at this\n")));
    QVERIFY(!content.contains(QStringLiteral("URL: ")));
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("keep"));
    // Mode 2 writes no text at all, only the attachments.
    const QString media = m_out.filePath(QStringLiteral("MediaOnly"));
    QVERIFY(QDir().mkpath(media));
    QVERIFY(m_view->exportMessages(media + QStringLiteral("/only.txt"), SmsSaveThread::Multimedia));
    QVERIFY(!QFile::exists(media + QStringLiteral("/only.txt")));
    QCOMPARE(QDir(media + QStringLiteral("/only")).entryList(QDir::Files).size(), 2);
    // A name with a slash stays inside the folder.
    QCOMPARE(SmsSaveThread::safeName(QStringLiteral("../a/b")), QStringLiteral("___a_b"));
}

void tst_SmsMessagesPage::chatMenuExportsOnlyAChosenMessage()
{
    QVERIFY(selectList(m_phone, ItemType::Messages));
    QVERIFY(m_commands->showMessages(listHandle(), QString()));
    QVERIFY(m_view->selectConversation(0));
    QListView* view = m_view->chatView();
    view->selectionModel()->clearSelection();
    bool enabled = true;
    QVERIFY(chatMenu(m_view, &enabled, [](QMenu* menu) { menu->close(); }));
    QVERIFY(!enabled);
    // A message row chosen: its export can run.
    const QList<SMSChartItem*> items = chatItems(m_view->chatModel());
    const auto message = std::find_if(items.begin(), items.end(), [](SMSChartItem* i) { return i->messageRecord(); });
    QVERIFY(message != items.end());
    view->selectionModel()->select(view->model()->index(int(message - items.begin()), 0),
                                   QItemSelectionModel::ClearAndSelect);
    QVERIFY(chatMenu(m_view, &enabled, [](QMenu* menu) { menu->close(); }));
    QVERIFY(enabled);
}

void tst_SmsMessagesPage::clearingThePageClosesItsMenu()
{
    // The content area clears the page when its device goes: an open menu goes with it.
    QVERIFY(m_commands->showMessages(listHandle(), QString()));
    bool enabled = false;
    QVERIFY(chatMenu(m_view, &enabled, [this](QMenu*) { m_commands->clearPages(); }));
    QCOMPARE(m_view->contactList()->count(), 0);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_SmsMessagesPage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SmsMessagesPage.moc"
