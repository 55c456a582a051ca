#ifndef TRANSFER_SIMENVIRONMENT_H
#define TRANSFER_SIMENVIRONMENT_H

#include <QLoggingCategory>
#include <QString>

// Warnings of the library (refused device layouts, unusable stored data) for developers.
Q_DECLARE_LOGGING_CATEGORY(lcTransferLibrary)

// Where simulated devices and the simulated iTunes live.
namespace SimEnvironment {

// $CORVANE_SIMDEVICE_ROOT, else <generic data>/Corvane/SimulatedDevices.
QString deviceRoot();
// $CORVANE_ITUNES_DIR, else <generic data>/Corvane/SimulatedITunes.
QString itunesFolder();
// Folder where the model table is asked to be downloaded.
QString configFolder();
// Appends one line to $LOG_PATH_TRANSFER/log_ovbk.log (nothing when the variable is unset).
// Line breaks and control characters in the text are escaped, so stored data and file
// names cannot add lines of their own.
void log(const QString& line);

} // namespace SimEnvironment

#endif
