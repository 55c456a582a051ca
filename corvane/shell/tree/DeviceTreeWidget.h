#pragma once

#include <QTreeView>

// The view of the device tree. A right click first makes the row under the cursor the
// selected and current one, so that the context menu acts on the row it was opened over.
class DeviceTreeWidget : public QTreeView
{
    Q_OBJECT

public:
    explicit DeviceTreeWidget(QWidget* parent = nullptr);
    ~DeviceTreeWidget() override;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void selectRow(const QModelIndex& index);
};
