#pragma once

#include <QString>

#include <functional>

namespace zev {

class CDisplayModel;
class CDisplaySettings;
class Database;
class Notifier;
class Prompt;
struct DatasetNode;

// How the display reaches the Live Signal command: whether it is on, and
// switching it off (the live cycle stops and the link is released).
struct LiveSignalSwitch {
    std::function<bool()> isOn;
    std::function<void()> switchOff;
};

// Hands stored datasets to the display model: which dataset node and
// sub-dataset are shown, loading them from their files, and clearing the
// display when the selection goes or the shown dataset is deleted.
class StoredDatasetDisplay {
public:
    StoredDatasetDisplay(CDisplayModel& model, Notifier& notifier, Prompt& prompt, LiveSignalSwitch live = {});

    // Shows sub-dataset `sub` (from 0) of the node, always re-read from its
    // file. Live Signal goes off first. A file error shows its message and
    // clears the display. False when nothing is shown afterwards.
    bool Show(Database& database, DatasetNode& node, int sub);
    // No dataset row is selected: a shown stored dataset is cleared.
    void ClearSelection();
    // The shown dataset went away (deleted, or its database closed): the
    // display is cleared without touching the node.
    void Forget();

    // Keeps the display settings chosen for the shown stored dataset with
    // it: they go into its header and the database index is saved. Gives
    // the error text when saving failed (the header keeps its settings
    // then); nothing happens while no stored dataset is shown. On a
    // read-only database the settings stay in the header only, kept while
    // the database is open; the first such choice gives ReadOnlyText(), the
    // later ones nothing.
    QString SaveSettings(Database& database, const CDisplaySettings& settings);
    // Saves the display's current choices for the shown stored dataset: its
    // zoom, band, threshold level, scale and observation length go into its
    // display settings first (CDisplayModel::KeepStoredChoices).
    QString SaveShownSettings(Database& database);

    // Whether the open database is read-only (its document tells).
    void SetReadOnly(bool readOnly);
    static QString ReadOnlyText();

    // The dataset node shown while the display state is 1, else nullptr.
    DatasetNode* ShownNode() const;
    int ShownSub() const { return m_sub; }

private:
    void ClearDisplay();

    CDisplayModel& m_model;
    Notifier& m_notifier;
    Prompt& m_prompt;
    LiveSignalSwitch m_live;
    DatasetNode* m_node = nullptr;
    int m_sub = 0;
    bool m_readOnly = false;
    bool m_readOnlyTold = false;
};

} // namespace zev
