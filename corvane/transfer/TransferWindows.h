#pragma once

// The transfer folder's windows as the device model opens them: the do-not-show-again
// confirmations, the list choice, the import scan and the transfer window for exports,
// imports and conversions into My Cache, and the options dialog as the conversion pages
// open it. installHooks puts them into DeviceModelHooks and ConversionPageHooks; it runs
// once at start-up, when the library is loaded.
class TransferWindows
{
public:
    static void installHooks();
};
