#include "device/log/LogHelper.h"
#include "device/log/LogHelperThread.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <OvSettings.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The pickers' dialogs are answered by a timer that finds the open file dialog.
class tst_ImportPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderPicker_data();
    void folderPicker();
    void cancelledFolderPicker();
    void filePickerRemembersAndLogs();
    void pickersStartAtHomeWithoutAMemory_data();
    void pickersStartAtHomeWithoutAMemory();

private:
    static std::unique_ptr<QTimer> answerDialog(const std::function<void(QFileDialog*)>& answer);
    static void writeFile(const QString& path);

    QTemporaryDir m_dir;
};

void tst_ImportPickers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A home of our own: other tests that log must not write into our default log.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir::setCurrent(m_dir.path())); // no "loghelper.dat" here
    for (const char* name : {"a.mp3", "b.txt", "contacts.vcf", "sub/c.m4r", "sub/d.MKV"})
        writeFile(m_dir.filePath(QString::fromLatin1(name)));
}

void tst_ImportPickers::writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Answers the file dialog for as long as the returned timer lives. A dialog that has not
// finished reading its folder may refuse an answer (and warn in a message box), so the
// answer, which must be safe to give twice, is repeated until the dialog has gone.
std::unique_ptr<QTimer> tst_ImportPickers::answerDialog(const std::function<void(QFileDialog*)>& answer)
{
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [answer] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* widget : windows) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                box->close();
                return;
            }
        }
        for (QWidget* widget : windows) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                answer(dialog);
                return;
            }
        }
    });
    timer->start(50);
    return timer;
}

void tst_ImportPickers::folderPicker_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<QStringList>("files");
    QTest::addRow("music on a phone") << 4 << 26
                                      << QStringList{QStringLiteral("a.mp3"), QStringLiteral("sub/c.m4r"),
                                                     QStringLiteral("sub/d.MKV")};
    QTest::addRow("no device") << 4 << -1 << QStringList{QStringLiteral("a.mp3"), QStringLiteral("sub/d.MKV")};
    QTest::addRow("contacts") << 38 << 26 << QStringList{QStringLiteral("contacts.vcf")};
}

void tst_ImportPickers::folderPicker()
{
    QFETCH(int, itemType);
    QFETCH(int, modelCode);
    QFETCH(QStringList, files);
    const QString folder = m_dir.path();
    QString caption;
    const auto answering = answerDialog([&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        // With nothing typed, a folder dialog answers the folder it shows; selecting the
        // folder by name would instead depend on how far the dialog has read its parent.
        dialog->setDirectory(folder);
        dialog->selectFile(QString());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QStringList chosen = selectImportFolder(nullptr, itemType, modelCode);
    QCOMPARE(caption, QStringLiteral("Select Folder"));
    QStringList expected;
    for (const QString& file : files)
        expected.append(m_dir.filePath(file));
    QCOMPARE(chosen, expected);
    QCOMPARE(OvSettings::instance()->applicationParam(QStringLiteral("Edit/LastVideoFolder")).toString(), folder);
}

void tst_ImportPickers::cancelledFolderPicker()
{
    const auto answering = answerDialog([](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(selectImportFolder(nullptr, 4, 26).isEmpty());
}

void tst_ImportPickers::filePickerRemembersAndLogs()
{
    const QString logFile = defaultLogDirectory() + QStringLiteral("/log.log");
    QFile::remove(logFile);
    const QString first = m_dir.filePath(QStringLiteral("a.mp3"));
    QString caption;
    const auto answering = answerDialog([&](QFileDialog* dialog) {
        caption = dialog->windowTitle();
        dialog->setDirectory(m_dir.path());
        // A file dialog ignores selectFile() while its name field has the focus, so the
        // name is typed into that field, as a user would.
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameField) {
            dialog->reject(); // the comparison below then fails instead of the test hanging
            return;
        }
        nameField->setText(QFileInfo(first).fileName());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QStringList chosen = selectImportFiles(nullptr, 4, 26);
    QCOMPARE(caption, QStringLiteral("Select File(s)"));
    QCOMPARE(chosen, QStringList{first});
    QCOMPARE(OvSettings::instance()->applicationParam(QStringLiteral("Edit/LastVideoFilePath")).toString(), first);

    QMetaObject::invokeMethod(
            LogHelper::instance()->worker(), [] {}, Qt::BlockingQueuedConnection);
    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList texts;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            texts.append(QString::fromUtf8(line.mid(32)));
    }
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.at(0), QStringLiteral("begin add files"));
    QVERIFY(texts.at(1).startsWith(QStringLiteral("filter string:All Support Files(")));
    QVERIFY(texts.at(2).startsWith(QStringLiteral("select string:All Support Audio Files(")));
    QCOMPARE(texts.at(3), QStringLiteral("end add files"));
}

void tst_ImportPickers::pickersStartAtHomeWithoutAMemory_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("remembered"); // relative to the test folder; "-" none
    QTest::addRow("files, nothing remembered") << false << "-";
    QTest::addRow("folder, nothing remembered") << true << "-";
    QTest::addRow("files, a file that went") << false << "gone/x.mp3";
    QTest::addRow("folder, a folder that went") << true << "gone";
    QTest::addRow("files, a remembered file") << false << "sub/c.m4r";
    QTest::addRow("folder, a remembered folder") << true << "sub";
}

void tst_ImportPickers::pickersStartAtHomeWithoutAMemory()
{
    QFETCH(bool, folder);
    QFETCH(QString, remembered);
    const QString key = folder ? QStringLiteral("Edit/LastVideoFolder") : QStringLiteral("Edit/LastVideoFilePath");
    OvSettings::instance()->setApplicationParam(
            key, remembered == QLatin1String("-") ? QVariant() : QVariant(m_dir.filePath(remembered)));
    // The working folder is neither the home nor the remembered folder.
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const QString home = QDir::homePath();
    QVERIFY(QDir(home).canonicalPath() != QDir(elsewhere.path()).canonicalPath());
    QString opened;
    const auto answering = answerDialog([&](QFileDialog* dialog) {
        opened = dialog->directory().absolutePath();
        dialog->reject();
    });
    if (folder)
        selectImportFolder(nullptr, 4, 26);
    else
        selectFiles(nullptr, QStringLiteral("All (*)"), true);
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const bool kept = remembered.startsWith(QLatin1String("sub"));
    QCOMPARE(QDir(opened).canonicalPath(), QDir(kept ? m_dir.filePath(QStringLiteral("sub")) : home).canonicalPath());
}

QTEST_MAIN(tst_ImportPickers)
#include "tst_ImportPickers.moc"
