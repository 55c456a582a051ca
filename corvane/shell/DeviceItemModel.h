#pragma once

#include <QModelIndex>
#include <QStandardItemModel>
#include <QString>

class AbstractDevice;
class AbstractPlaylist;
class DeviceItem;

// The item model of the device tree. Every row wraps a node of the device and media
// model; the model never talks to a device itself.
class DeviceItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit DeviceItemModel(QObject* parent = nullptr);
    ~DeviceItemModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void appendDevice(AbstractDevice* device);
    void insertDevice(int row, AbstractDevice* device);
    void removeDevice(AbstractDevice* device);
    void rebuildDeviceItem(QStandardItem* row);
    void refreshDeviceItem(AbstractDevice* device);

    QStandardItem* findItemByType(QStandardItem* root, int type) const;
    static QStandardItem* findPlaylistItem(QStandardItem* root, qint64 id, int type);

signals:
    void updateDeviceItemVisible();

public slots:
    void onUpdateNodeText();

private:
    DeviceItem* deviceRow(AbstractDevice* device) const;
    void buildDeviceSubTree(DeviceItem* row);

    bool m_bShowWait = false;
};
