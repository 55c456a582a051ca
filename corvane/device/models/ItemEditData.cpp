#include "device/models/ItemEditData.h"

#include <QImage>

ItemEditData* newItemEditData() { return new ItemEditData; }

void freeItemEditData(ItemEditData* record)
{
    if (!record)
        return;
    delete record->thumbnail;
    delete record;
}
