#pragma once

// Where the files of a transfer run go, and with it the confirmation the run shows
// before it starts. The numbers are the ones the export and import commands have
// always used.
enum class TransferKind : int {
    ToComputer = 0,
    ToComputerOther = 1, // also to the computer, confirmed as ToComputer
    IntoITunes = 2,
    IntoDevice = 3,
    Unconfirmed = 4, // no confirmation
};
