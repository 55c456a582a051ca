// The reading rules of the message tree: which conversations are listed and in what order,
// their names, the direction of a message, and the kinds and extensions of attachments.
#include "pim/messages/SmsView.h"

#include <transfer/PimRecords.h>

#include <QTest>

#include <deque>

namespace {

// A message tree built by hand, as the library lays it out.
struct Tree
{
    SmsListData root{};
    std::deque<SmsConversation> conversations;
    std::deque<SmsGroup> groups;
    std::deque<SmsMessage> messages;
    std::deque<SmsNode> nodes;
    std::deque<SmsParticipant> participants;
    std::deque<ContactRecord> records;
    std::deque<ContactNode> contacts;

    SmsConversation* add(int group, long long latestDate, int valid = 1)
    {
        SmsConversation& c = conversations.emplace_back();
        SmsGroup& g = groups.emplace_back();
        g.groupId = group;
        g.valid = valid;
        c.group = &g;
        if (latestDate >= 0) {
            SmsMessage& m = messages.emplace_back();
            m.date = latestDate;
            m.groupId = group;
            c.latest = &m;
        }
        SmsConversation** tail = &root.first;
        while (*tail)
            tail = &(*tail)->next;
        *tail = &c;
        return &c;
    }
    void participant(SmsConversation* c, const char* address, const char* first = nullptr, const char* last = nullptr)
    {
        SmsParticipant& p = participants.emplace_back();
        p.address = const_cast<char*>(address);
        if (first) {
            ContactRecord& r = records.emplace_back();
            r.firstName = const_cast<char*>(first);
            r.lastName = const_cast<char*>(last);
            ContactNode& n = contacts.emplace_back();
            n.record = &r;
            p.contact = &n;
        }
        SmsNode& node = nodes.emplace_back();
        node.record = &p;
        SmsNode** tail = &c->participants;
        while (*tail)
            tail = &(*tail)->next;
        *tail = &node;
    }
};

} // namespace

class tst_SmsView : public QObject
{
    Q_OBJECT

private slots:
    void newestConversationFirst();
    void conversationNames();
    void directionWords_data();
    void directionWords();
    void attachments();
};

void tst_SmsView::newestConversationFirst()
{
    Tree tree;
    tree.add(1, 36000);
    tree.add(2, 43200);
    tree.add(3, 39600);
    tree.add(4, 50000, 0);             // its group word is 0: not listed
    tree.conversations.emplace_back(); // no group record at all
    tree.conversations[2].next = &tree.conversations.back();
    QList<int> groups;
    for (SmsConversation* c : SmsView::listedConversations(&tree.root))
        groups.append(c->group->groupId);
    QCOMPARE(groups, QList<int>({2, 3, 1}));
    QVERIFY(SmsView::listedConversations(nullptr).isEmpty());
    SmsConversation* withoutLatest = tree.add(5, -1);
    QVERIFY(!SmsView::newerConversation(withoutLatest, &tree.conversations[0]));
    QVERIFY(!SmsView::newerConversation(&tree.conversations[0], withoutLatest));
    QVERIFY(!SmsView::newerConversation(nullptr, &tree.conversations[0]));
}

void tst_SmsView::conversationNames()
{
    Tree tree;
    SmsConversation* c = tree.add(1, 1);
    tree.participant(c, "+1 555 0100", "Ann", "Lee");
    tree.participant(c, "+1 555 0177");
    QCOMPARE(SmsView::conversationName(c), QStringLiteral("Lee Ann, +1 555 0177"));
    QCOMPARE(SmsView::conversationName(tree.add(2, 2)), QString());
}

void tst_SmsView::directionWords_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("word");
    for (int received : {0, 2, 12289, 77825})
        QTest::addRow("%d", received) << received << QStringLiteral("From ");
    for (int sent : {3, 5, 33, 35, 32773, 36869, 45061, 102405})
        QTest::addRow("%d", sent) << sent << QStringLiteral("To ");
}

void tst_SmsView::directionWords()
{
    QFETCH(int, flags);
    QFETCH(QString, word);
    QCOMPARE(SmsView::directionWord(flags), word);
}

void tst_SmsView::attachments()
{
    QCOMPARE(SmsView::attachmentExtension(QStringLiteral("voice.amr")), QStringLiteral(".amr"));
    QCOMPARE(SmsView::attachmentExtension(QStringLiteral("a.b.jpg")), QStringLiteral(".b.jpg"));
    QCOMPARE(SmsView::attachmentExtension(QStringLiteral("part")), QStringLiteral(".unknow"));
    QCOMPARE(SmsView::attachmentKind(QStringLiteral("image/jpeg")), SmsView::PictureAttachment);
    QCOMPARE(SmsView::attachmentKind(QStringLiteral("video/quicktime")), SmsView::MediaAttachment);
    QCOMPARE(SmsView::attachmentKind(QStringLiteral("audio/amr")), SmsView::MediaAttachment);
    QCOMPARE(SmsView::attachmentKind(QStringLiteral("text/x-vcard")), SmsView::TextAttachment);
    QCOMPARE(SmsView::attachmentKind(QStringLiteral("application/pdf")), SmsView::OtherAttachment);
    QCOMPARE(SmsView::attachmentKind(QStringLiteral("IMAGE/PNG")), SmsView::OtherAttachment); // case-sensitive

    SmsMessage first{}, second{};
    first.id = 7;
    second.id = 8;
    SmsAttachment a{}, b{}, c{};
    a.messageId = 7;
    b.messageId = 8;
    c.messageId = 7;
    SmsNode nc{&c, nullptr}, nb{&b, &nc}, na{&a, &nb};
    SmsConversation conv{};
    conv.attachments = &na;
    QCOMPARE(SmsView::attachmentsOf(&conv, &first), QList<SmsAttachment*>({&a, &c}));
    QCOMPARE(SmsView::attachmentsOf(&conv, &second), QList<SmsAttachment*>({&b}));
}

QTEST_GUILESS_MAIN(tst_SmsView)
#include "tst_SmsView.moc"
