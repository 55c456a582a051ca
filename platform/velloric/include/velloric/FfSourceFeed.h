#pragma once

#include <velloric/VelloricGlobal.h>

#include <QtGlobal>

// The bytes of a source that ffmpeg cannot open by name (a DVD title is a list of sector
// ranges inside the title set's VOB files, in the order the disc plays them). The
// converter writes them into ffmpeg's standard input.
class VELLORIC_EXPORT FfSourceFeed
{
public:
    virtual ~FfSourceFeed() = default;
    // Up to max bytes into data; 0 at the end, -1 when the source cannot be read.
    virtual qint64 read(char* data, qint64 max) = 0;
    // How many bytes read gives in all; -1 when that is not known beforehand.
    virtual qint64 size() const { return -1; }
};
