#include "shell/ToolBarCommands.h"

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
