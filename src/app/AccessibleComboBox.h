#pragma once

namespace zev {

// Drop-down lists read by a screen reader as the label beside them (their
// accessible name or the label whose buddy they are), with the chosen entry
// as their value. Qt's own interface on Linux names a drop-down list by its
// chosen entry, so "Spectrum Analysis" is read where "Mode" is meant.
// Installed once for the whole program.
void InstallAccessibleComboBoxes();

} // namespace zev
