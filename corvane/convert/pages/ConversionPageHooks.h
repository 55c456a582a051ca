#pragma once

#include <functional>

class QWidget;

// The windows of higher folders that a conversion page places or opens: the short tool
// bar under the list (its "To Device" and import commands), which the shell owns, and the
// options dialog, which the transfer folder owns. The page reaches them only through
// here; their folders install the hooks when their libraries are loaded. The defaults
// give a bar without commands and open nothing, so a page made without them still has
// its layout.
struct ConversionPageHooks
{
    // Makes the bar, with the conversion page's tool tips, as a child of parent.
    std::function<QWidget*(QWidget* parent)> makeToolBar;
    // The same bar with the ringtone page's tool tips.
    std::function<QWidget*(QWidget* parent)> makeRingtoneToolBar;
    // Enables the bar's commands while the list has something to send.
    std::function<void(QWidget* bar, bool enabled)> setToolBarActionsEnabled;
    // Opens the options dialog over parent and runs it.
    std::function<void(QWidget* parent)> openOptions;

    static ConversionPageHooks& instance();
    // Puts every hook back to its default.
    static void restoreDefaults();
};
