#include <mipsora/Acceleration.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

namespace {

constexpr int ProbeTimeoutMs = 15000;

// Runs ffmpeg with the arguments; true when it ran to a zero exit within the time.
bool ffmpegSucceeds(const QStringList& arguments, QByteArray* output = nullptr)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin")} + arguments);
    if (!process.waitForStarted(ProbeTimeoutMs))
        return false;
    if (!process.waitForFinished(ProbeTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList testFrameArguments()
{
    return {QStringLiteral("-f"),        QStringLiteral("lavfi"),
            QStringLiteral("-i"),        QStringLiteral("color=c=black:s=256x144:r=25"),
            QStringLiteral("-frames:v"), QStringLiteral("1")};
}

bool systemCuda()
{
    QByteArray encoders;
    if (!ffmpegSucceeds({QStringLiteral("-encoders")}, &encoders) || !encoders.contains("h264_nvenc"))
        return false;
    return ffmpegSucceeds(testFrameArguments()
                          + QStringList{QStringLiteral("-c:v"), QStringLiteral("h264_nvenc"), QStringLiteral("-f"),
                                        QStringLiteral("null"), QStringLiteral("-")});
}

QString systemAmdRenderNode()
{
    const QDir drm(QStringLiteral("/sys/class/drm"));
    const QStringList nodes = drm.entryList({QStringLiteral("renderD*")}, QDir::Dirs | QDir::System, QDir::Name);
    for (const QString& node : nodes) {
        QFile vendor(drm.filePath(node + QStringLiteral("/device/vendor")));
        if (vendor.open(QIODevice::ReadOnly) && vendor.readAll().trimmed().toLower() == "0x1002")
            return QStringLiteral("/dev/dri/") + node;
    }
    return {};
}

bool systemAti()
{
    const QString node = systemAmdRenderNode();
    if (node.isEmpty())
        return false;
    return ffmpegSucceeds(QStringList{QStringLiteral("-vaapi_device"), node} + testFrameArguments()
                          + QStringList{QStringLiteral("-vf"), QStringLiteral("format=nv12,hwupload"),
                                        QStringLiteral("-c:v"), QStringLiteral("h264_vaapi"), QStringLiteral("-f"),
                                        QStringLiteral("null"), QStringLiteral("-")});
}

struct Answers
{
    QMutex mutex;
    Mipsora::AccelerationProbe probe = Mipsora::systemAccelerationProbe();
    std::optional<bool> cuda;
    std::optional<bool> ati;
    std::optional<QString> amdNode;
};

Answers& answers()
{
    static Answers instance;
    return instance;
}

} // namespace

namespace Mipsora {

AccelerationProbe systemAccelerationProbe() { return {systemCuda, systemAti, systemAmdRenderNode}; }

void setAccelerationProbe(const AccelerationProbe& probe)
{
    Answers& a = answers();
    QMutexLocker lock(&a.mutex);
    a.probe = probe;
    a.cuda.reset();
    a.ati.reset();
    a.amdNode.reset();
}

// The probes run under the lock: a second thread asking meanwhile waits for the answer
// instead of starting a second test encode.
template <typename T, typename Probe>
T answer(std::optional<T> Answers::*kept, Probe Mipsora::AccelerationProbe::*probe)
{
    Answers& a = answers();
    QMutexLocker lock(&a.mutex);
    std::optional<T>& value = a.*kept;
    if (!value) {
        const Probe& ask = a.probe.*probe;
        value = ask ? ask() : T();
    }
    return *value;
}

bool isCUDASystemSupported() { return answer(&Answers::cuda, &AccelerationProbe::cudaSystem); }

bool isATISystemSupported() { return answer(&Answers::ati, &AccelerationProbe::atiSystem); }

QString amdRenderNode() { return answer(&Answers::amdNode, &AccelerationProbe::amdRenderNode); }

bool isATIHardwareSupported() { return !amdRenderNode().isEmpty(); }

} // namespace Mipsora
