/*
 * Rewrites up to two underscores from the right of a folder name as colons; a name without one
 * comes back unchanged.
 */
#include "device/nodes/Bkplaylistparams.h"

Bkplaylistparams::~Bkplaylistparams()
{
    displayName.clear();
    path.clear();
}

QString Bkplaylistparams::displayNameOf(const QString& folderName)
{
    QString name = folderName;
    for (int turn = 0; turn < 2; ++turn) {
        const int at = name.lastIndexOf(QLatin1Char('_'));
        if (at < 0)
            break;
        name[at] = QLatin1Char(':');
    }
    return name;
}
