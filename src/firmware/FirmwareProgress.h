#pragma once

namespace zev {

// Progress codes of the transfer worker, each with a value (see
// FirmwareTransfer::progress). A wizard page and the CLI react to the same
// codes; 1, 7 and 8 end the transfer.
enum FirmwareProgress : int {
    SwitchOnSecondsLeft = 0, // value: seconds left to switch the unit on
    NoInstrument = 1,        // nobody answered in time (ports are closed)
    InstrumentFound = 2,     // value: index of the answering port in the port list
    TransferEstimate = 3,    // value: minutes << 16 | seconds left
    TransferPercent = 4,     // value: percent of the image acknowledged
    TransferDone = 5,        // the end of transmission was acknowledged
    ProgrammingPercent = 6,  // value: percent of the programming phase
    UpdateComplete = 7,      // the bootloader has programmed and verified the image
    UpdateAborted = 8,       // error (after a message) or cancel
};

inline bool IsFinalProgress(int code)
{
    return code == NoInstrument || code == UpdateComplete || code == UpdateAborted;
}

} // namespace zev
