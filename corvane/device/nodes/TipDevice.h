#pragma once

#include "device/nodes/AbstractDevice.h"

// The "No Device" row shown while no device is connected.
class TipDevice : public AbstractDevice
{
    Q_OBJECT
public:
    explicit TipDevice(QObject* parent = nullptr);
    ~TipDevice() override;

    int itemType() const override;
    QString iconPath() const override;
    QString displayName() const override;
    QList<AbstractPlaylist*> playlists() const override;
};
