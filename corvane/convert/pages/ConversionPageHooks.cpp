/*
 * Keeps one shared set of hooks, made on first use with the defaults filled in, and lets
 * restoreDefaults assign those defaults again in place.
 */
#include "convert/pages/ConversionPageHooks.h"

#include <QWidget>

namespace {

void setDefaults(ConversionPageHooks& hooks)
{
    hooks.makeToolBar = [](QWidget* parent) { return new QWidget(parent); };
    hooks.makeRingtoneToolBar = [](QWidget* parent) { return new QWidget(parent); };
    hooks.setToolBarActionsEnabled = [](QWidget*, bool) {};
    hooks.openOptions = [](QWidget*) {};
}

} // namespace

ConversionPageHooks& ConversionPageHooks::instance()
{
    // Filled before it is handed out, because calling an empty std::function throws.
    static ConversionPageHooks hooks = []() {
        ConversionPageHooks made;
        setDefaults(made);
        return made;
    }();
    return hooks;
}

void ConversionPageHooks::restoreDefaults() { setDefaults(instance()); }
