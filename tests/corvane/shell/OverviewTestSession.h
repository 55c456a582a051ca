#pragma once

// Shared by the tests of the tool bars, the overview and the welcome page: the
// framework and the product configuration of the product documents, the device
// controller with its engine over simulated devices, and the look-up and selection of
// the device tree's rows by item type.

#include "DeviceModelFixture.h"
#include "ShellTestSupport.h"
#include "SimDeviceFixture.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ProductConfiguration.h"

#include <Framework.h>

#include <QFileInfo>
#include <QModelIndex>
#include <QStringList>
#include <QTest>

class OverviewTestSession
{
public:
    // Call first thing in main(): private user folders, and a device root of their own.
    static QString isolateUserFoldersWithDevices()
    {
        const QString base = ShellTestSupport::isolateUserFolders();
        qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(base + QStringLiteral("/devices")));
        qputenv("CORVANE_ITUNES_DIR", QFile::encodeName(base + QStringLiteral("/itunes")));
        QDir().mkpath(base + QStringLiteral("/devices"));
        return base;
    }

    // Data rows "product N" with a bool column: whether product type N has a search box.
    static void addSearchBoxRows()
    {
        for (int type : {0, 1, 3, 4, 5, 9})
            QTest::addRow("product %d", type) << type << true;
        for (int type : {2, 6, 7, 8})
            QTest::addRow("product %d", type) << type << false;
    }

    // Call in initTestCase; false when a step fails. Without the engine no device comes.
    bool start(const char* programName, bool engine = true)
    {
        if (engine && !QFileInfo::exists(SimFixture::toolPath()))
            return false;
        static char name[64] = {};
        qstrncpy(name, programName, sizeof(name));
        static char* argv[] = {name, nullptr};
        if (!Framework::init(1, argv))
            return false;
        loadProductConfiguration();
        m_features = ProductFeatures;
        model = DeviceModel::instance();
        return !engine || model->initDeviceEngine();
    }

    // Call in cleanupTestCase.
    void stop()
    {
        for (const QString& device : std::as_const(m_created))
            SimFixture::tool({QStringLiteral("unplug"), device});
        DeviceModel::destroyInstance();
        Framework::uninit();
    }

    // The product's own feature flags and type again (a test may change them).
    void restoreProduct() { ProductFeatures = m_features; }

    // Makes an unplugged device of the preset, with generated media when populate is set.
    bool create(const QString& name, const QString& preset, bool populate, const QStringList& settings = {})
    {
        if (SimFixture::tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0)
            return false;
        m_created << name;
        if (populate
            && SimFixture::tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("3")})
                       != 0)
            return false;
        return settings.isEmpty() || SimFixture::tool(QStringList{QStringLiteral("set"), name} + settings) == 0;
    }

    // Plugs a made device in and waits until the controller lists it and its support
    // check has ended.
    AppleDevice* plug(const QString& name) { return plug(name, name); }
    // A device whose name differs from its folder's.
    AppleDevice* plug(const QString& folder, const QString& listedAs)
    {
        if (!device(listedAs))
            return DeviceModelFixture::plugAndWait(folder, listedAs);
        (void)QTest::qWaitFor([this] { return model->runningVersionChecks().isEmpty(); }, 30000);
        return device(listedAs);
    }

    bool unplug(const QString& name) { return unplug(name, name); }
    bool unplug(const QString& folder, const QString& listedAs)
    {
        if (!device(listedAs))
            return true;
        return DeviceModelFixture::unplugAndWait(folder, listedAs);
    }

    AppleDevice* device(const QString& name) const { return DeviceModelFixture::deviceNamed(name); }

    // The first tree row of the item type: under the device when one is given, else anywhere.
    QModelIndex row(int itemType, const AbstractDevice* owner = nullptr) const
    {
        DeviceItemModel* tree = model->deviceItemModel();
        QList<QModelIndex> pending;
        for (int r = 0; r < tree->rowCount(); ++r)
            pending << tree->index(r, 0);
        while (!pending.isEmpty()) {
            const QModelIndex index = pending.takeFirst();
            auto* item = dynamic_cast<DeviceItem*>(tree->itemFromIndex(index));
            const AbstractDevice* itemDevice = item && item->playlist() ? item->playlist()->device()
                                               : item                   ? item->device()
                                                                        : nullptr;
            if (item && item->itemType() == itemType && (!owner || itemDevice == owner))
                return index;
            for (int r = 0; r < tree->rowCount(index); ++r)
                pending << tree->index(r, 0, index);
        }
        return {};
    }

    // Selects the row as the device tree does; false when there is none.
    bool select(int itemType, const AbstractDevice* owner = nullptr)
    {
        const QModelIndex index = row(itemType, owner);
        if (!index.isValid())
            return false;
        model->onDeviceItemSelected(index);
        return model->currentItemType() == itemType;
    }

    DeviceModel* model = nullptr;

private:
    QStringList m_created;
    ProductFeatureBlock m_features{};
};
