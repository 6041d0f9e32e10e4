#pragma once

class QSettings;

namespace zev {

// The user's communication settings (section "Communication Parameters").
struct CommSettings {
    bool automaticSearch = true;
    int port = 1;               // 1..256, see SerialPortNames
    bool highBaudRate = false;  // false 115200 baud, true 230400 baud
    bool alwaysShowDialog = true;
    int timeout = 5000;         // ms, per byte
    int waitTimeAfterWrite = 5; // ms
    int repeatCount = 1;

    int BaudRate() const { return highBaudRate ? 230400 : 115200; }
};

// Fills `settings` from the store. Returns false when a stored value was
// missing or invalid; the corrected values are returned all the same.
bool LoadCommSettings(QSettings& store, CommSettings& settings);
void SaveCommSettings(QSettings& store, const CommSettings& settings);

} // namespace zev
