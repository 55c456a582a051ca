#include "shell/ShellLogging.h"

Q_LOGGING_CATEGORY(lcShell, "corvane.shell")
