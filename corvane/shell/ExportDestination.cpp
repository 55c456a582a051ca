#include "shell/ExportDestination.h"

QString exportDestinationDir;
