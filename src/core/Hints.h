#pragma once

namespace zev {

// Every notification code of the program, broadcast through the Notifier to
// all views (and, through the remote-mode view, its bars) of the current
// working mode. Each line says who sends the code and who listens today;
// "-" means no listener yet (a bar that is still to come will be one).
// No other file names a code by its number.
enum Hint : int {
    // Sent by the application at start when "Live Signal" reads "true". Listeners: -.
    HINT_LIVE_SIGNAL = 0,
    // A dataset was added (pointer: the dataset); sent by read-out and storing. Listeners: database bar.
    HINT_DATASET_ADDED = 1,
    // Connection, when the set-up sequence finished. Listeners: frame (command states), mode options model.
    HINT_CONNECTED = 2,
    // Connection and completion handling, when the link closed. Listeners: frame, remote view, mode options, peak table.
    HINT_DISCONNECTED = 3,
    // Application, when the database document was opened, closed or rebuilt. Listeners: database bar.
    HINT_DATABASE_CHANGED = 4,
    // Database document: select the dataset whose index is the pointer value. Listeners: database bar.
    HINT_SELECT_DATASET = 5,
    // Status poll, battery or power source changed. Listeners: configuration bar.
    HINT_BATTERY = 6,
    // Status poll, memory level changed. Listeners: configuration bar.
    HINT_MEMORY = 7,
    // Status poll, selected antenna or its data changed. Listeners: configuration bar.
    HINT_ANTENNA_CHANGED = 8,
    // Status poll, selected cable or its data changed. Listeners: configuration bar.
    HINT_CABLE_CHANGED = 9,
    // Status poll, selected service table or its data changed. Listeners: configuration bar.
    HINT_SERVICE_TABLE_CHANGED = 10,
    // Status poll, selected cell name table or its data changed. Listeners: configuration bar.
    HINT_CELL_NAME_TABLE_CHANGED = 11,
    // Live chain, before a live data query is queued. Listeners: -.
    HINT_DATA_REQUESTED = 12,
    // Command sequence, when an owner was registered. Listeners: frame, mode options model, CLI.
    HINT_SEQUENCE_BEGIN = 13,
    // Command sequence, when it ended. Listeners: frame, remote view (mode box), mode options model, CLI.
    HINT_SEQUENCE_END = 14,
    // Connection, every second while connected. Listeners: storing bar (countdown).
    HINT_TICK = 15,
    // Remote operation, hold, refresh, connection, spectrum page: the display model changed.
    // Listeners: remote view and its pages, mode options model, CLI live command.
    HINT_DISPLAY_CHANGED = 16,
    // Application, Change Theme. Listeners: frame, first page of the remote view (spectrum chart).
    HINT_THEME_CHANGED = 17,
    // Connection, when the live display model was reset. Listeners: dataset view options bar.
    HINT_LIVE_CLEARED = 18,
    // General bar, when a stored dataset's description was saved. Listeners: database bar.
    HINT_DESCRIPTION_SAVED = 19,

    // 20 to 26: configuration document and editor notifications, sent by the
    // configuration and library documents, heard by the configuration editor.
    HINT_CONFIG_20 = 20,
    HINT_CONFIG_21 = 21,
    // Carries the document.
    HINT_CONFIG_22 = 22,
    // Application, a configuration or library document was opened or reloaded (pointer: the
    // document). Listeners: configuration editor.
    HINT_DOCUMENT_OPENED = 23,
    HINT_CONFIG_24 = 24,
    HINT_CONFIG_25 = 25,
    HINT_CONFIG_26 = 26,

    // Dataset view options bar (posted by its colour cells after the colour dialog): a colour
    // was chosen. Listeners: the same bar.
    HINT_LINE_COLOR_CHOSEN = 27,
    HINT_SCRAMBLING_CODE_COLOR_CHOSEN = 28,
    HINT_TOTAL_COLOR_CHOSEN = 29,
    // Dataset view options bar (posted by a range cell): a range value was edited. Listeners: the same bar.
    HINT_VIEW_OPTION_RANGE_EDITED = 30,
    // Mode options bar (posted by a range cell): a range value was edited. Listeners: the same bar.
    HINT_MODE_OPTION_RANGE_EDITED = 31,

    // 32 to 42: remote display option changes, sent by the dataset view options bar (and where
    // noted by others); the remote view passes them to its first page.
    // Marker commands; listener: spectrum page.
    HINT_MARKER_HIGHEST_PEAK = 32,
    HINT_MARKER_NEXT_PEAK_RIGHT = 33,
    HINT_MARKER_NEXT_PEAK_LEFT = 34,
    HINT_MARKER_NEXT_HIGHER_PEAK = 35,
    HINT_MARKER_NEXT_LOWER_PEAK = 36,
    // Integration switched on / off. Listener: spectrum page (band shown or removed).
    HINT_SHOW_BAND = 37,
    HINT_REMOVE_BAND = 38,
    // "100%" button: the chart's own zoom is reset. Listener: spectrum page.
    HINT_FULL_SPAN = 39,
    // Zoom limits edited, or the spectrum page after a graphical zoom: show the band range.
    // Listeners: spectrum page, dataset view options bar.
    HINT_BAND_RANGE = 40,
    // Live zoom rows of the mode options bar, "Y-Scale Auto", "Reset Settings": show the live
    // zoom range. Listeners: spectrum page, mode options model.
    HINT_LIVE_ZOOM_RANGE = 41,
    // "Reset Settings" of the dataset view options bar. Listeners: UMTS and time pages (rebuild).
    HINT_VIEW_OPTIONS_RESET = 42,

    // The range of the view-option codes the remote view hands to its first page.
    HINT_FIRST_VIEW_OPTION = HINT_MARKER_HIGHEST_PEAK,
    HINT_LAST_VIEW_OPTION = HINT_VIEW_OPTIONS_RESET,
};

} // namespace zev
