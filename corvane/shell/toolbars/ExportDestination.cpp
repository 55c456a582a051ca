#include "shell/toolbars/ExportDestination.h"

QString exportDestinationDir;
