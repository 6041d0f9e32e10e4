#pragma once

#include "remote/ModeOptionContext.h"
#include "remote/ModeOptionRows.h"
#include "remote/MrSearch.h"
#include "remote/UmtsCodeSelection.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace zev {

class MrSearch;

// The "Mode Options" bar without its widgets: the rows of the instrument's
// current mode, rebuilt from the instrument state when a sequence ends or
// the mode changes, disabled while a sequence runs, emptied when the link
// closes; and the user's edits, choices and buttons turned into commands.
// Every change first checks that a sequence may start and is then one
// foreground sequence followed by the state refresh.
class ModeOptionModel : public QObject {
    Q_OBJECT
public:
    explicit ModeOptionModel(const ModeOptionContext& context, QObject* parent = nullptr);
    ~ModeOptionModel() override;

    const std::vector<ModeOptionRow>& Rows() const { return m_rows; }
    bool Enabled() const { return m_enabled; }
    int Mode() const { return m_mode; }

    // Notifications of the remote-mode view; the model listens to the
    // notifier itself until a view takes over passing them on in its order.
    void OnNotify(int hint, void* pointer);
    void StopListening();
    void Rebuild();

    // User actions on row `row`; false when nothing was started.
    // A value row takes the value its edit dialog accepted.
    bool SetValue(int row, double value);
    // The same for a row named by its key: an edit dialog takes the key when
    // it opens, as the rows may be rebuilt while it is open. The value goes
    // to the row that has the key now; the edit is dropped (false) when that
    // row is gone or the value lies outside its present limits.
    bool SetValue(const ModeOptionRowKey& key, double value);
    ModeOptionRowKey KeyOf(int row) const;
    bool Choose(int row, int index);
    bool Press(int row);

    // The codes of the live UMTS table with their selection, for "Select Menu".
    std::vector<UmtsCodeSelection::Choice> AvailableCodes() const;
    bool ApplyCodeSelection(std::vector<UmtsCodeSelection::Choice> choices);

    MrSearch* CurrentMrSearch() const { return m_mrSearch; }

signals:
    void rowsChanged();
    void enabledChanged(bool enabled);
    // The search dialog follows the search: it shows itself on `shown`.
    void mrSearchStarted(zev::MrSearch* search);
    // "Select Menu": the bar opens the code selection dialog.
    void selectMenuRequested();

private:
    void SetEnabled(bool enabled);
    void RefreshZoomRows();
    bool Change(const char* command, const QString& parameters);

    ModeOptionContext m_context;
    std::vector<ModeOptionRow> m_rows;
    bool m_enabled = false;
    int m_mode = 0;
    QPointer<MrSearch> m_mrSearch;
    QMetaObject::Connection m_listening;
};

} // namespace zev
