#pragma once

#include "EscapedText.h"

#include <QLoggingCategory>
#include <QString>

// The logging categories of the main module, one per area; each later area adds its
// own here as it joins ("corvane.convert", "corvane.repair"). Debug output is off by
// default: QT_LOGGING_RULES="corvane.*.debug=true" turns it on.
// The product's own diagnostic log is writeLog (device/LogHelper.h); these are the
// developers' categories beside it.
Q_DECLARE_LOGGING_CATEGORY(lcCorvaneDevice)   // "corvane.device": device model, device nodes, checks
Q_DECLARE_LOGGING_CATEGORY(lcCorvaneShell)    // "corvane.shell": tree model, prompts, product settings
Q_DECLARE_LOGGING_CATEGORY(lcCorvaneTracks)   // "corvane.tracks": track and photo models
Q_DECLARE_LOGGING_CATEGORY(lcCorvaneTransfer) // "corvane.transfer": preferences, import filters, task runs

// Text from outside (a device, a server, a file) made fit for one log line: the
// backslash, line breaks, tabs and every other control character are escaped.
inline QString logSafe(const QString& text) { return EscapedText::escaped(text); }
