// The task list of an import from the computer: one node per file per device, the node
// type, media kind and type bits of each file ending, and what each item carries.

#include "device/utils/SharedUtils.h"
#include "transfer/ComputerToDeviceList.h"

#include <transfer/TransferTask.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Device handles are only carried, never called, by the builder.
IIPod* fakeDevice(quintptr n) { return reinterpret_cast<IIPod*>(n * 0x100); }

// A null pointer becomes an empty string, so a missing name shows up as a failed comparison and
// not as a crash.
QString wide(const wchar_t* text) { return text ? QString::fromWCharArray(text) : QString(); }

// Frees the list when the test function ends, also when a failed check returns early. A copy would
// free the same list twice, so each test keeps a single holder in place.
struct ListHolder
{
    ~ListHolder() { freeTaskList(head); }
    tasklist_st* head = nullptr;
};

} // namespace

// Each test calls buildComputerToDeviceTaskList() directly and walks the linked list it returns.
// No device is needed, as the handles are made-up pointers that are only compared.
class tst_ComputerToDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void classifiesByEnding_data();
    void classifiesByEnding();
    void oneNodePerFilePerDevice();
    void carriesPathSizeAndMarks();
    void buildsNothingWithoutInput();
};

// Upper and lower case endings are mixed on purpose: ".MP3", ".PDF" and ".JPEG" must be recognised
// like their lower case forms.
void tst_ComputerToDeviceList::classifiesByEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bits");

    QTest::addRow("MP3") << "/in/Song.MP3" << 5 << 1 << 0x1;
    QTest::addRow("aiff") << "/in/a.aiff" << 5 << 1 << 0x1;
    QTest::addRow("m4v") << "/in/clip.m4v" << 5 << 2 << 0x2;
    // This path has no dot at all, so the ending is matched as plain text and not as a file
    // suffix.
    QTest::addRow("xm4v counts as video") << "/in/clipxm4v" << 5 << 2 << 0x2;
    QTest::addRow("mov") << "/in/clip.mov" << 5 << 2 << 0x2;
    QTest::addRow("ringtone") << "/in/tone.m4r" << 5 << 7 << 0x4000;
    QTest::addRow("ePub") << "/in/book.epub" << 5 << 5 << 0x400000;
    QTest::addRow("PDF") << "/in/book.PDF" << 5 << 5 << 0x800000;
    QTest::addRow("JPEG picture") << "/in/photo.JPEG" << 6 << 9 << 0;
    QTest::addRow("artwork picture") << "/in/cover.artwork" << 6 << 9 << 0;
    // An unknown ending still gets a node of type 5, with kind and bits 0; the builder does not
    // drop the file.
    QTest::addRow("anything else") << "/in/notes.txt" << 5 << 0 << 0;
}

void tst_ComputerToDeviceList::classifiesByEnding()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(int, bits);

    const QList<IIPod*> devices{fakeDevice(1)};
    ListHolder list;
    // Every row passes both a playlist and an album, and the file decides which one its item
    // carries: "photo.JPEG" ends with "Holiday" and playlist 0, "Song.MP3" with an empty album and
    // playlist 77.
    list.head = buildComputerToDeviceTaskList({path}, &devices, 77, QStringLiteral("Holiday"), false);
    QVERIFY(list.head);
    QCOMPARE(list.head->type, type);
    const taskitem_st* item = list.head->item;
    QCOMPARE(item->mediaKind, kind);
    QCOMPARE(item->mediaTypeBits, bits);
    // Pictures go into the album, everything else into the playlist.
    QCOMPARE(QString::fromUtf8(item->albumName), type == 6 ? QStringLiteral("Holiday") : QString());
    QCOMPARE(item->targetPlaylistId, type == 6 ? 0 : 77);
}

void tst_ComputerToDeviceList::oneNodePerFilePerDevice()
{
    const QStringList files{"/in/a.mp3", "/in/b.jpg", "/in/c.pdf"};
    // The null stands between two devices to show that building goes on after it: three files for
    // two usable devices make six nodes.
    const QList<IIPod*> devices{fakeDevice(1), nullptr, fakeDevice(2)};
    ListHolder list;
    list.head = buildComputerToDeviceTaskList(files, &devices, 5, QStringLiteral("Album"), false);

    // Flattening the list into pairs lets one comparison check the number of nodes, their order
    // and their contents.
    QList<QPair<IIPod*, QString>> nodes;
    for (const tasklist_st* node = list.head; node; node = node->next) {
        QCOMPARE(node->reserved, 0);
        QCOMPARE(node->item->status, int(ItemPending));
        nodes.append({node->item->device, QString::fromUtf8(node->item->sourcePath)});
    }
    // The null device adds nothing; the files follow each other device by device.
    const QList<QPair<IIPod*, QString>> expected{{fakeDevice(1), files[0]}, {fakeDevice(1), files[1]},
                                                 {fakeDevice(1), files[2]}, {fakeDevice(2), files[0]},
                                                 {fakeDevice(2), files[1]}, {fakeDevice(2), files[2]}};
    QCOMPARE(nodes, expected);
}

void tst_ComputerToDeviceList::carriesPathSizeAndMarks()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sized.mp3"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(1234, 'x'));
    // Closing writes out what QFile still buffers; without it the builder could read a size below
    // 1234.
    out.close();
    // The device library's own paths pass on as they are; their size is asked as given.
    const QString libraryPath = QStringLiteral("apple:/media/F01/X.mp3");

    const QList<IIPod*> devices{fakeDevice(3)};
    ListHolder list;
    // The last argument is the mark checked below: true here must give deviceOnly 1 on both items.
    list.head = buildComputerToDeviceTaskList({file, libraryPath}, &devices, 9, QString(), true);
    QVERIFY(list.head && list.head->next);
    const taskitem_st* first = list.head->item;
    QCOMPARE(wide(first->name), file);
    QCOMPARE(QString::fromUtf8(first->sourcePath), file);
    QCOMPARE(first->fileSize, 1234);
    QCOMPARE(first->deviceOnly, 1);
    const taskitem_st* second = list.head->next->item;
    QCOMPARE(QString::fromUtf8(second->sourcePath), libraryPath);
    QCOMPARE(wide(second->name), libraryPath);
    QCOMPARE(second->deviceOnly, 1);
}

// Three kinds of missing input give a null list: no files, no device list, and a device list that
// holds only a null. There is nothing to free, so no ListHolder is used.
void tst_ComputerToDeviceList::buildsNothingWithoutInput()
{
    const QList<IIPod*> devices{fakeDevice(1)};
    QVERIFY(!buildComputerToDeviceTaskList({}, &devices, 1, QString(), false));
    QVERIFY(!buildComputerToDeviceTaskList({"/in/a.mp3"}, nullptr, 1, QString(), false));
    const QList<IIPod*> none{nullptr};
    QVERIFY(!buildComputerToDeviceTaskList({"/in/a.mp3"}, &none, 1, QString(), false));
}

// The builder needs no widgets, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(tst_ComputerToDeviceList)
#include "tst_ComputerToDeviceList.moc"
