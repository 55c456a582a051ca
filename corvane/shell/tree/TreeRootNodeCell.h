#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class IIPod;

namespace Ui {
class TreeRootNodeCell;
}

// Covers the row of a connected device in the device tree: the device's name and a
// button that ejects the device from the program's view.
class TreeRootNodeCell : public QWidget
{
    Q_OBJECT

public:
    explicit TreeRootNodeCell(QWidget* parent = nullptr);
    ~TreeRootNodeCell() override;

    void setName(const QString& name);
    void setNameToolTip(const QString& toolTip);
    QString name() const;
    QString nameToolTip() const;
    // The device this cell stands for; null once it has left (the button then does nothing).
    void setDevice(IIPod* device);
    IIPod* device() const { return m_pDevice; }

signals:
    void removedevice(IIPod* device);

public slots:
    void removeclick();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TreeRootNodeCell> m_ui;
    IIPod* m_pDevice = nullptr;
};
