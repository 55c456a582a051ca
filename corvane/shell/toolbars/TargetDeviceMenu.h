#pragma once

#include <QCoreApplication>
#include <QList>

class AppleDevice;
class QAction;
class QMenu;
class QObject;
class QWidget;

// The drop-down of the "to device" buttons: one entry per connected device other than
// the current one, and the choice of the devices an entry stands for.
class TargetDeviceMenu
{
    // The notice is the long tool bar's text.
    Q_DECLARE_TR_FUNCTIONS(BLongToolBarForm)

public:
    // Clears the menu and adds the entries; the caller connects their triggered().
    // Each entry's data is its device's identity (the node's address as a number).
    static QList<QAction*> fill(QMenu* menu);

    // The devices for the entry that sent a triggered(): after waiting for a running
    // support check, every connected device for identity 0, else the entry's device
    // while it is still connected. A device whose system version allows no changes is
    // refused with a notice over parent. Empty when nothing is to be sent.
    static QList<AppleDevice*> choose(const QObject* sender, QWidget* parent);

    static qulonglong identityOf(const AppleDevice* device);
};
