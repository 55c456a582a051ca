#ifndef TRANSFER_COPYTARGET_H
#define TRANSFER_COPYTARGET_H

#include "UniqueFd.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// The destination of a copy to the computer. A file that stands there with contents is
// replaced only by a complete copy: the bytes go to a hidden file beside it, which takes
// its name at the end, so a copy that fails or is stopped halfway leaves it as it was. A
// new target, or an empty one, is written in place, as cp does, and removed or emptied
// again when the copy fails. It is never the source itself, never anything but a regular
// file, and a FIFO there is refused instead of waited on.
class CopyTarget
{
public:
    // Missing folders are made. False when the target cannot be written.
    bool open(const QString& path, const struct stat& source);
    int fd() const { return m_out.get(); }
    // Ends the copy; true when the complete copy stands under the target's name.
    bool finish(bool copied);

private:
    enum Mode {
        Created,
        Emptied,
        Replacing
    };

    UniqueFd m_folder;
    UniqueFd m_out;
    QByteArray m_name;
    QByteArray m_tempName;
    Mode m_mode = Created;
};

#endif
