#pragma once

#include <QList>
#include <QString>

// The few things the program does with other programs' processes: finding them by
// name and asking them to end, as before files are handed to a running iTunes.

// The ids of the running processes whose command name is exactly name (letter case
// counts), in ascending order.
QList<qint64> processesNamed(const QString& name);

// Asks the process to end and waits up to termWaitMs for it; a process that is still
// there then is killed and waited for up to killWaitMs. True when the process has
// ended (also when it was gone already); false when it is still running, for example
// because it belongs to another user.
bool endProcess(qint64 pid, int termWaitMs, int killWaitMs);
