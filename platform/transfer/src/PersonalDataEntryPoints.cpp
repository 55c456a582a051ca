// Entry points of the personal-data readers (the contacts backup reader and the CSV field
// matching). Until the readers are built every one answers "not available", so callers
// take their failure paths.
#include <transfer/PimData.h>

int InitBackupContact(void** out)
{
    if (out)
        *out = nullptr;
    return 0;
}

void UninitBackupContact(void** holder)
{
    if (holder)
        *holder = nullptr;
}

CsvFieldMatch* loadcontactcsvfileinfo(const char*) { return nullptr; }
void freecsvItem_deviceItem_map(void*) {}
