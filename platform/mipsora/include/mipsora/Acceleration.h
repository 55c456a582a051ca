#pragma once

#include <mipsora/MipsoraGlobal.h>

#include <QString>

#include <functional>

// Whether this machine can encode video on a graphics card. Each answer is worked out
// once per process (the first call may take a second: it tries a one-frame encode) and
// then kept; every thread may ask.
namespace Mipsora {

// An NVIDIA encoder (h264_nvenc) is built into FFmpeg and encodes a test frame.
MIPSORA_EXPORT bool isCUDASystemSupported();
// An AMD graphics card is present and its video encoder (VA-API) encodes a test frame.
MIPSORA_EXPORT bool isATISystemSupported();
// An AMD graphics card is present, whether or not its driver can encode.
MIPSORA_EXPORT bool isATIHardwareSupported();
// The render node of the first AMD card ("/dev/dri/renderD128"), empty without one.
MIPSORA_EXPORT QString amdRenderNode();

// What the three answers are worked out from. Tests replace it to stand in for a machine
// with graphics cards; setting a probe forgets the answers kept so far.
struct AccelerationProbe
{
    std::function<bool()> cudaSystem;
    std::function<bool()> atiSystem;
    std::function<QString()> amdRenderNode;
};
MIPSORA_EXPORT AccelerationProbe systemAccelerationProbe();
MIPSORA_EXPORT void setAccelerationProbe(const AccelerationProbe& probe);

} // namespace Mipsora
