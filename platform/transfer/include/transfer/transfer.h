#ifndef TRANSFER_TRANSFER_H
#define TRANSFER_TRANSFER_H

// Everything of the device library in one include.
#include <transfer/TransferGlobal.h>
#include <transfer/TransferTypes.h>
#include <transfer/IPodListener.h>
#include <transfer/IIPodMedium.h>
#include <transfer/IPodBase.h>
#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/ITrackMetadata.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/IIPodCameraItem.h>
#include <transfer/TagInfo.h>
#include <transfer/TransferTask.h>
#include <transfer/PimRecords.h>
#include <transfer/PimData.h>
#include <transfer/Repair.h>

#endif
