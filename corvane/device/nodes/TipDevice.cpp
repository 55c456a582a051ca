#include "device/nodes/TipDevice.h"

#include <QCoreApplication>

TipDevice::TipDevice(QObject* parent)
    : AbstractDevice(parent)
{
}

TipDevice::~TipDevice() = default;

int TipDevice::itemType() const { return NoDevice; }

QString TipDevice::iconPath() const { return QString(); }

QString TipDevice::displayName() const { return QCoreApplication::translate("TipDevice", "No Device"); }

QList<AbstractPlaylist*> TipDevice::playlists() const { return {}; }
