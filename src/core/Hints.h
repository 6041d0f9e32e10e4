#pragma once

namespace zev {

// Notification codes broadcast to all views of the current working mode.
enum Hint : int {
    HINT_LIVE_SIGNAL = 0,
    HINT_DATASET_ADDED = 1,
    HINT_CONNECTED = 2,
    HINT_DISCONNECTED = 3,
    HINT_DATABASE_CHANGED = 4,
    HINT_SELECT_DATASET = 5,
    HINT_BATTERY = 6,
    HINT_MEMORY = 7,
    HINT_ANTENNA_CHANGED = 8,
    HINT_CABLE_CHANGED = 9,
    HINT_SERVICE_TABLE_CHANGED = 10,
    HINT_CELL_NAME_TABLE_CHANGED = 11,
    HINT_DATA_REQUESTED = 12,
    HINT_SEQUENCE_BEGIN = 13,
    HINT_SEQUENCE_END = 14,
    HINT_TICK = 15,
    HINT_DISPLAY_CHANGED = 16,
    HINT_THEME_CHANGED = 17,
    HINT_LIVE_CLEARED = 18,
    HINT_DESCRIPTION_SAVED = 19,
};

} // namespace zev
