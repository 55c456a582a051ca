/*
 * Defines the one process-wide export folder string, default-constructed and so empty.
 */
#include "device/settings/ExportDestination.h"

QString exportDestinationDir;
