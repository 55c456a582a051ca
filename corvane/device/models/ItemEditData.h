#pragma once

#include <QString>

class IIPodCameraItem;
class IIPodPhoto;
class QImage;

// One photo of the photo list: the library object it comes from and its thumbnail.
// The row that shows a record owns it.
struct ItemEditData
{
    int kind = 0; // 0 album photo, 1 camera-roll item
    IIPodPhoto* photo = nullptr;
    IIPodCameraItem* cameraItem = nullptr;
    QString name;
    QImage* thumbnail = nullptr;
};

ItemEditData* newItemEditData();
void freeItemEditData(ItemEditData* record);
