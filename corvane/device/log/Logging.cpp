#include "device/log/Logging.h"

Q_LOGGING_CATEGORY(lcCorvaneDevice, "corvane.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvaneShell, "corvane.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvaneTracks, "corvane.tracks", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCorvaneTransfer, "corvane.transfer", QtInfoMsg)
