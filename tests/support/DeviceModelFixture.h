#pragma once

// The real device controller over simulated devices, for the tests of what the views do
// with it: the engine started on a private device root, devices made, filled and plugged
// with corvane-simdevice, a list of a device chosen as the tree would choose it, and a
// table view over the track model bound the way the track table binds it.

#include "DeviceTestEnvironment.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/online/DRVersionChecker.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvSettings.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

namespace DeviceModelFixture {

// The media lists a device shows (music, movies, TV shows, podcasts, camera shots).
inline void showMediaLists()
{
    ProductType = ProductTypes::CameraRoll;
    ProductFeatures.isContainAllmedia = 1;
    ProductFeatures.isContainMusic = 1;
    ProductFeatures.isContainMovies = 1;
    ProductFeatures.isContainTVShows = 1;
    ProductFeatures.isContainPodcats = 1;
    ProductFeatures.isContainCameraShot = 1;
    ProductFeatures.isContainIPhones = 1;
    ProductFeatures.isContainPlayer = 1;
}

// Starts the controller's engine with the server as the device-data server and the
// folder as My Cache (none when empty).
inline bool startEngine(StubHttpServer& server, const QString& cacheFolder = QString())
{
    if (!DeviceTestEnvironment::loadProduct(server.baseUrl()))
        return false;
    // The settings store is made on this thread, as the program's start makes it, before
    // the engine's threads use it.
    OvSettings::instance();
    DRVersionChecker::setRequestTimeout(500);
    server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
    currentPreferences.cacheDirectory = cacheFolder;
    return DeviceModel::instance()->initDeviceEngine();
}

// The device the controller lists under that name; null when none.
AppleDevice* deviceNamed(const QString& name);

// Waits until the controller lists a device under that name; null when it does not.
AppleDevice* waitForDevice(const QString& name);
// Waits until the controller no longer lists a device under that name.
bool waitUntilGone(const QString& name);

// Plugs a made device and waits until the controller shows it (under shownName when the
// name differs from its folder's) with its limits read, that is its support check ended.
AppleDevice* plugAndWait(const QString& folder, const QString& shownName = QString());
// Unplugs a device and waits until the controller has let it go.
bool unplugAndWait(const QString& folder, const QString& shownName = QString());

// Makes a device with the tool's generated media (and any further files), plugs it and
// waits until the controller shows it.
inline AppleDevice* connectDevice(const QString& name, int tracks, const QStringList& addArguments = {})
{
    using SimFixture::tool;
    if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}) != 0
        || tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QString::number(tracks)}) != 0)
        return nullptr;
    if (!addArguments.isEmpty() && tool(QStringList{QStringLiteral("add"), name} + addArguments) != 0)
        return nullptr;
    return plugAndWait(name);
}

inline bool unplug(const QString& name) { return SimFixture::tool({QStringLiteral("unplug"), name}) == 0; }

// Chooses the device's list of that item type as a click in the tree would; true when
// its tracks are in the track model.
inline bool selectList(AppleDevice* device, int itemType)
{
    DeviceModel* model = DeviceModel::instance();
    DeviceItemModel* tree = model->deviceItemModel();
    const QModelIndex row = model->indexOfDevice(device);
    if (!row.isValid())
        return false;
    QStandardItem* item = tree->findItemByType(tree->itemFromIndex(row), itemType);
    if (!item)
        return false;
    model->onDeviceItemSelected(item->index());
    return model->currentItemType() == itemType && model->currentPlaylist();
}

// A table over the track model whose selection reaches the model as the track table's
// does.
inline QTableView* bindTable(AbstractTrackModel* tracks)
{
    auto* view = new QTableView;
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setModel(tracks->model());
    QItemSelectionModel* selection = view->selectionModel();
    QObject::connect(selection, &QItemSelectionModel::currentChanged, tracks, &AbstractTrackModel::onCurrentChanged);
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, tracks,
                     &AbstractTrackModel::onSelectionChanged);
    return view;
}

// The device file of the table's row, as the library names it.
inline QString devicePathOfRow(AbstractTrackModel* tracks, int row)
{
    AbstractTrack* track = tracks->trackAt(row);
    return track && track->metadata() ? SimFixture::trackPath(track->metadata()) : QString();
}

} // namespace DeviceModelFixture
