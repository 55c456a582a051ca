#include "shell/toolbars/ToolBarCommands.h"

#include "device/controller/DeviceModel.h"

ToolBarCommands& ToolBarCommands::instance()
{
    static ToolBarCommands commands;
    return commands;
}

void ToolBarCommands::reset() { instance() = ToolBarCommands(); }

ToolBarCommands::Command ToolBarCommands::runner(Command ToolBarCommands::*command)
{
    return [command] {
        // A copy: the command may be replaced while it runs.
        const Command installed = instance().*command;
        if (installed)
            installed();
    };
}

void ToolBarCommands::installDeviceCommands(DeviceModel* model)
{
    // The commands the device controller carries out today; the repair only once its
    // runner is there.
    ToolBarCommands& c = instance();
    c.importFiles = [model] { model->onImportFiles2Dev(); };
    c.importFolder = [model] { model->onImportFiles2DevByFloder(); };
    c.deleteChecked = [model] { model->onDeleteChecked(); };
    c.sendCheckedToDevice = [model] { model->onImportChecked2Device(); };
    c.sendCheckedToDevices = [model](QList<AppleDevice*>& targets) { model->ImportCheckedDev2Dev(targets); };
    c.exportCheckedToPC = [model] { model->onExportChecked2PC(); };
    c.exportCheckedToiTunes = [model] { model->onExportChecked2iTunes(); };
    if (DeviceModel::repairRunner())
        c.checkDevice = [model](AppleDevice* device) { model->onCheckDevice(device); };
    // The conversion pages' checked items, converted and then transferred.
    c.convertedToDevice = [model] { model->onImportCheckedFromVideoModel(); };
    c.convertedToMyCache = [model] { model->onImportFromVideoModelItem2MyCache(); };
    c.convertedToiTunes = [model] { model->onImportFromVideoModel2iTunes(); };
    c.convertedToDevices = [model](QList<AppleDevice*>& targets) {
        model->importFromVideoModel2Dev(targets, false, false);
    };
}
