#pragma once

#include <QString>

// The folder that exports to the computer write into: empty at start, set by the
// destination tool bars (from the preferences, or by the user's choice) and by the
// export options dialog, read by the export commands. GUI thread only.
extern QString exportDestinationDir;
