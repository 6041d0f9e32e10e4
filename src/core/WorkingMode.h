#pragma once

#include <QString>

namespace zev {

// The working mode of one running instance, chosen at start and kept.
enum WorkingModeValue : int {
    ModeNone = 0,
    ModeConfiguration = 1,
    ModeRemote = 2,
};

// "Device Configuration", "Remote & Data Analysis", or empty for no mode.
QString WorkingModeName(int mode);

// "ZEV-PC", followed by a blank and the mode name once a mode is chosen.
QString MainWindowTitle(int mode);

// A stored "Default Mode": values outside 0..2 read as 0.
int SanitizedDefaultMode(int stored);

// The mode a start (or a "new document") without an explicit choice takes:
// "Default Mode" when "Default Mode Selected" is 1, otherwise none, so the
// startup screen decides.
int ModeFromDefaults(int defaultMode, int defaultModeSelected);

// The working mode whose documents use the extension of `path` (".zvc" and
// ".zvl" configuration, ".zvd" database), or ModeNone.
int WorkingModeForPath(const QString& path);

// The other working mode (the one served by the partner instance).
int PartnerMode(int mode);

} // namespace zev
