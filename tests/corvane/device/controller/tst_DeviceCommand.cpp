#include "device/controller/ContactListCommand.h"
#include "device/controller/DeviceCommand.h"
#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"
#include "device/settings/PreferenceParams.h"
#include "pim/contacts/ContactModel.h"
#include "pim/messages/SmsChartModel.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A subsystem's command as a coming page would add it; counts its lives.
class CountingCommand : public DeviceCommand
{
    Q_OBJECT

public:
    explicit CountingCommand(DeviceModel* model)
        : DeviceCommand(model)
    {
        ++made;
    }
    ~CountingCommand() override { ++deleted; }

    static int made;
    static int deleted;
};

int CountingCommand::made = 0;
int CountingCommand::deleted = 0;

} // namespace

// The registration point of the device model's subsystem commands, and the defaults of
// the hooks through which the model opens the windows of higher folders.
class tst_DeviceCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void contactListsComeFromTheirLibrary();
    void registeredCommandIsMadeOwnedAndDeleted();
    void hookDefaultsShowNoWindow();
};

void tst_DeviceCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    currentPreferences.cacheDirectory.clear();
}

void tst_DeviceCommand::cleanup() { DeviceModel::destroyInstance(); }

void tst_DeviceCommand::contactListsComeFromTheirLibrary()
{
    // pim registers its command when its library is loaded, before any model is made.
    DeviceModel* model = DeviceModel::instance();
    auto* lists = model->command<ContactListCommand>();
    QVERIFY(lists);
    QCOMPARE(lists->deviceModel(), model);
    QVERIFY(model->contactModel());
    QVERIFY(model->smsChartModel());
    QCOMPARE(model->contactModel(), lists->contactModel());
    QCOMPARE(model->smsChartModel(), lists->smsChartModel());
    // The pages expect the models to be the device model's children.
    QCOMPARE(model->contactModel()->parent(), model);
    QCOMPARE(model->smsChartModel()->parent(), model);
    QCOMPARE(model->checkedContactCount(), 0);

    const QPointer<ContactModel> contacts = model->contactModel();
    const QPointer<SmsChartModel> messages = model->smsChartModel();
    DeviceModel::destroyInstance();
    QVERIFY(!contacts);
    QVERIFY(!messages);
}

void tst_DeviceCommand::registeredCommandIsMadeOwnedAndDeleted()
{
    DeviceModel* model = DeviceModel::instance();
    QVERIFY(!model->command<CountingCommand>());
    const int before = int(model->commands().size());

    // Registered while a model exists: made for it at once.
    DeviceModel::registerCommand([](DeviceModel* owner) { return new CountingCommand(owner); });
    QCOMPARE(CountingCommand::made, 1);
    auto* command = model->command<CountingCommand>();
    QVERIFY(command);
    QCOMPARE(command->deviceModel(), model);
    QCOMPARE(int(model->commands().size()), before + 1);
    QCOMPARE(model->commands().last(), command);

    DeviceModel::destroyInstance();
    QCOMPARE(CountingCommand::deleted, 1);

    // Every model made later gets its own.
    DeviceModel* next = DeviceModel::instance();
    QCOMPARE(CountingCommand::made, 2);
    QVERIFY(next->command<CountingCommand>());
    QVERIFY(next->command<ContactListCommand>());

    // A factory that makes nothing adds nothing.
    DeviceModel::registerCommand([](DeviceModel*) -> DeviceCommand* { return nullptr; });
    QCOMPARE(int(next->commands().size()), before + 1);
}

void tst_DeviceCommand::hookDefaultsShowNoWindow()
{
    DeviceModelHooks saved = DeviceModelHooks::instance();
    DeviceModelHooks::restoreDefaults();
    DeviceModelHooks& hooks = DeviceModelHooks::instance();

    QVERIFY(!hooks.isConfirmationShown(DeviceModelHooks::Confirmation::Transfer));
    QVERIFY(hooks.confirm(DeviceModelHooks::Confirmation::PhotoImport, nullptr, QStringLiteral("?")));
    QVERIFY(hooks.chooseDevices(nullptr, nullptr, QString(), {QStringLiteral("a"), QStringLiteral("b")}, {}).isEmpty());
    QVERIFY(hooks.pickLists(nullptr, QString(), QString(), {{0, QStringLiteral("list")}}).isEmpty());

    QStringList files{QStringLiteral("a.avi")};
    QVERIFY(hooks.confirmConversionList(nullptr, QString(), &files, nullptr));
    QCOMPARE(files, QStringList{QStringLiteral("a.avi")});
    QVERIFY(hooks.acceptUnsupportedProfiles(nullptr, QString(), QString(), QString(), files));

    // Without the scan every file is copied as it is.
    QStringList needConvert;
    QStringList justTransfer;
    QStringList leftOut;
    hooks.scanImportFiles(nullptr, QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.avi")}, 0, nullptr,
                          &needConvert, &justTransfer, &leftOut);
    QVERIFY(needConvert.isEmpty());
    QVERIFY(leftOut.isEmpty());
    QCOMPARE(justTransfer, (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.avi")}));

    // Without the scan window the folders are still walked; what is not there is left out.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("inner")));
    const QString song = root.filePath(QStringLiteral("inner/c.mp3"));
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = root.filePath(QStringLiteral("gone.mp3"));
    QStringList walked;
    QVERIFY(hooks.walkImportFolders(nullptr, {root.path(), missing}, &walked, &leftOut));
    QCOMPARE(walked, QStringList{song});
    QCOMPARE(leftOut, QStringList{QDir::toNativeSeparators(missing)});
    QCOMPARE(hooks.notKeptLines({song, missing}, {song}), QStringList{QDir::toNativeSeparators(missing)});
    hooks.tellNothingImported(nullptr, leftOut);

    // An empty task list runs through without a window.
    hooks.runTaskList(nullptr, false, nullptr, QString());

    // The libraries above installed their windows: they are back once put back.
    DeviceModelHooks::instance() = saved;
    QVERIFY(DeviceModelHooks::instance().chooseDevices);
}

QTEST_MAIN(tst_DeviceCommand)
#include "tst_DeviceCommand.moc"
