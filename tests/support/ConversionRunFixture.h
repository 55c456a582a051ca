#pragma once

// What the tests of the conversion before a transfer share: a simulated iPhone behind the
// real device model, the product's profiles set up as the application's start sets them
// up, conversions on two processors, media made with ffmpeg, and what the tests read of
// the "Task Process" window, of its model's messages and of the ffmpeg it starts.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "ReviewShots.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"
#include "TaskWindowProbe.h"

#include "convert/options/ConversionProfileSetup.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/online/DRVersionChecker.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "transfer/TransferProgressForm.h"

#include <OvDialogContainer.h>

#include <prandel/PrandelModel.h>
#include <transfer/IIPod.h>
#include <velloric/FfVideoConverter.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sched.h>
#include <unistd.h>

namespace ConversionRun {

using Runner = OvDialogContainer<TransferProgressForm>;

inline FfVideoConverter* converterOf(TransferProgressForm* form)
{
    return TaskWindowProbe::child<FfVideoConverter>(form, "ffVideoConverter");
}

// The conversion list model's own messages are plain message boxes: each is closed with
// OK as it opens, and its text kept.
class ModelMessageCloser : public QObject
{
public:
    ModelMessageCloser()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_last)
                return;
            m_last = box;
            texts << box->text();
            box->accept();
        });
        m_poll.start();
    }
    QStringList texts;

private:
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
};

inline QString procStatus(qint64 pid)
{
    return QString::fromUtf8(SimFixture::readAll(QStringLiteral("/proc/%1/status").arg(pid)));
}

// The ffmpeg programs this test process has started and that still run.
inline QList<qint64> ffmpegChildren()
{
    QList<qint64> found;
    const QString parent = QStringLiteral("\nPPid:\t%1\n").arg(::getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString status = procStatus(pid);
        if (status.contains(parent) && status.startsWith(QLatin1String("Name:\tffmpeg\n")))
            found.append(pid);
    }
    return found;
}

inline QString statusLine(qint64 pid, const QString& key)
{
    for (const QString& line : procStatus(pid).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

inline QStringList commandLine(qint64 pid)
{
    QStringList args;
    for (const QByteArray& arg : SimFixture::readAll(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0'))
        args.append(QString::fromUtf8(arg));
    return args;
}

// Makes a test medium by its name. Bad input: a text file named .mp4 (notes.mp4); an
// MP4 without a single stream (empty.mp4); an MP4 cut before its index (cut.mp4); a
// Matroska file cut to a third, whose header still promises 6 seconds (broken.mkv).
inline bool makeMedium(const QDir& folder, const QString& name)
{
    using namespace ConversionFixture;
    const QString path = folder.filePath(name);
    const QStringList mpeg4{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                            QStringLiteral("libmp3lame")};
    if (name == QLatin1String("holiday.avi"))
        return clip(path, QStringLiteral("640x480"), 5, mpeg4);
    if (name == QLatin1String("long.avi"))
        return clip(path, QStringLiteral("640x480"), 20, mpeg4);
    if (name == QLatin1String("concert.mkv"))
        return clip(path, QStringLiteral("1280x720"), 2);
    if (name == QLatin1String("clip.mkv") || name == QLatin1String("ready.mp4"))
        return clip(path, QStringLiteral("320x240"), 2);
    if (name == QLatin1String("song.flac"))
        return tone(path, 3);
    if (name == QLatin1String("ready.mp3"))
        return TestMedia::sine(path);
    if (name == QLatin1String("notes.mp4"))
        return writeFile(path, "Shopping list\nmilk\n");
    if (name == QLatin1String("empty.mp4")) {
        const QString srt = folder.filePath(QStringLiteral("words.srt"));
        const QString subtitles = folder.filePath(QStringLiteral("subtitles.mp4"));
        if (!writeFile(srt, "1\n00:00:00,000 --> 00:00:01,000\nhello\n")
            || !ffmpeg({QStringLiteral("-i"), srt, QStringLiteral("-c:s"), QStringLiteral("mov_text"), subtitles}))
            return false;
        // Its only track, renamed to free space, is no track.
        QByteArray bytes = readAllOf(subtitles);
        const int track = int(bytes.indexOf("trak"));
        return track > 0 && writeFile(path, bytes.replace(track, 4, "free"));
    }
    if (name == QLatin1String("cut.mp4") || name == QLatin1String("broken.mkv")) {
        const bool mp4 = name.endsWith(QLatin1String(".mp4"));
        const QString whole = folder.filePath(mp4 ? QStringLiteral("whole.mp4") : QStringLiteral("whole.mkv"));
        if (!clip(whole, QStringLiteral("320x240"), mp4 ? 4 : 6))
            return false;
        const QByteArray bytes = readAllOf(whole);
        return writeFile(path, bytes.left(mp4 ? bytes.size() / 2 : bytes.size() / 3));
    }
    return false;
}

class Fixture : public QObject
{
protected:
    // The run's start: call from initTestCase with the media the test needs.
    void setUp(const QStringList& mediaNames)
    {
        QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
        const QString profiles = QStringLiteral(
                "<Param name=\"profile_set_id\" value=\"2\"/>"
                "<Param name=\"profile_group_id\" value=\"2\"/><Param name=\"profile_item_id\" value=\"40\"/>"
                "<Param name=\"video_profile_group_id\" value=\"2\"/><Param name=\"video_profile_item_id\" "
                "value=\"40\"/>"
                "<Param name=\"audio_profile_group_id\" value=\"3\"/><Param name=\"audio_profile_item_id\" "
                "value=\"26\"/>");
        QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl(), profiles));
        DRVersionChecker::setRequestTimeout(500);
        m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
        ProductType = 3;
        ReviewShots::applySkin();

        // As the application's start does: the product's profiles for conversions.
        PrandelModel* model = ConversionProfileSetup::setUp(&m_profileOwner);
        QVERIFY2(model->rowCount() > 0, qPrintable(model->loadError()));
        QCOMPARE(defaultPreferences.profileModel, model);
        QVERIFY(model->profileByModelIndex(defaultPreferences.audioProfileIndex));

        // Conversions run on the first two processors this process may use.
        cpu_set_t allowed;
        QCOMPARE(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
        int mask = 0;
        QStringList cpus;
        for (int cpu = 0; cpu < 32 && cpus.size() < 2; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                mask |= 1 << cpu;
                cpus << QString::number(cpu);
            }
        }
        m_threads = int(cpus.size());
        m_allowedCpus = cpus.size() == 2 && cpus[1].toInt() == cpus[0].toInt() + 1 ? cpus.join(QLatin1Char('-'))
                                                                                   : cpus.join(QLatin1Char(','));
        ConverterOptionHolder::instance()->setCPUAffinity(mask);

        for (const QString& name : mediaNames)
            QVERIFY2(makeMedium(QDir(m_media.path()), name), qPrintable(name));

        QVERIFY(SimFixture::tool({QStringLiteral("create"), QStringLiteral("phone"), QStringLiteral("--preset"),
                                  QStringLiteral("iphone")})
                == 0);
        QVERIFY(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("phone")}) == 0);
        TransferProgressForm::installHooks();
        m_model = DeviceModel::instance();
        QVERIFY(m_model->initDeviceEngine());
        QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
        QCOMPARE(phone()->iPod()->modelCode(), 26);
    }

    void tearDown()
    {
        SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("phone")});
        DeviceNodeHooks::restoreDefaults();
        DeviceModel::destroyInstance();
    }

    // Before each test: an empty My Cache as the conversions' folder.
    void prepare()
    {
        currentPreferences.promptInfo[0] = 0;
        currentPreferences.cacheDirectory = m_cache.path();
        for (const QString& name : cacheFiles())
            QFile::remove(m_cache.filePath(name));
    }

    // After each test: no question open, and no conversion outlives its window.
    void checkNothingLeft()
    {
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY_WITH_TIMEOUT(ffmpegChildren().isEmpty(), 5000);
    }

    AppleDevice* phone() const
    {
        for (AppleDevice* node : m_model->appleDevices()) {
            if (node->name() == QLatin1String("phone"))
                return node;
        }
        return nullptr;
    }

    int phoneTracks() const
    {
        phone()->reload();
        return int(phone()->playlists().value(0)->tracks(true).size());
    }

    QString media(const QString& name) const { return m_media.filePath(name); }
    QStringList cacheFiles() const { return QDir(m_cache.path()).entryList(QDir::Files, QDir::Name); }

    // An import of files into the phone on a shown runner: the converted files and then
    // the ones that need no conversion.
    void startImport(Runner& runner, const QStringList& convert, const QStringList& justTransfer)
    {
        TransferProgressForm* form = runner.m_pContent;
        connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
        m_targets = {phone()->iPod()};
        form->setImportTarget(&m_targets, QString(), 0);
        runner.ensurePolished();
        form->startProgressImage();
        form->setJustTransferFiles(justTransfer);
        form->loadConvertFiles(convert);
        runner.show();
        form->startConversion();
    }

    StubHttpServer m_server;
    DeviceModel* m_model = nullptr;
    QObject m_profileOwner;
    QTemporaryDir m_media;
    QTemporaryDir m_cache;
    QList<IIPod*> m_targets;
    QString m_allowedCpus;
    int m_threads = 0;
};

} // namespace ConversionRun
