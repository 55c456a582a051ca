#pragma once

#include <QLoggingCategory>

// Diagnostics of the application shell (start-up, main window, device dialogs).
Q_DECLARE_LOGGING_CATEGORY(lcShell)
