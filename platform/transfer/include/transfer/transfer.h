#ifndef TRANSFER_TRANSFER_H
#define TRANSFER_TRANSFER_H

// Everything of the device library in one include.
#include <transfer/IIPod.h>
#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodMedium.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/IPodBase.h>
#include <transfer/IPodListener.h>
#include <transfer/ITrackMetadata.h>
#include <transfer/PimData.h>
#include <transfer/PimRecords.h>
#include <transfer/Repair.h>
#include <transfer/TagInfo.h>
#include <transfer/TransferGlobal.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#endif
