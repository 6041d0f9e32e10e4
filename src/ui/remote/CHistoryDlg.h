#pragma once

#include "remote/DisplayRows.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/TimeAnalysis.h"

#include <optional>
#include "ui/remote/DisplayPage.h"

class QLabel;

namespace zev {

class HistoryChart;
class InstrumentState;

// The history-graph page shared by the time-analysis and UMTS displays: the
// chart of the shown history (a stored dataset's own, else the live one)
// over the observation length, and the cursor labels with time and value of
// the entry under the mouse. Subclasses place GraphPanel() in their layout.
class CHistoryDlg : public DisplayPage {
    Q_OBJECT
public:
    CHistoryDlg(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    HistoryChart* Graph() const { return m_chart; }
    // The cursor label texts, for tests.
    QString CursorTime() const;
    QString CursorValue() const;
    // Shows the entry nearest to an axis time in the cursor labels.
    void ShowCursorAt(double axisTime);
    // A marker command of the view options: the marker moves to the point it
    // chooses on the drawn curve and the cursor labels show that entry.
    void MoveGraphMarker(MarkerCommand command);

protected:
    // Chart with the cursor labels under it.
    QWidget* GraphPanel() const { return m_panel; }
    // Refills the chart from the model; clears it when nothing is shown.
    void RefreshGraph();
    void ClearGraph();
    const InstrumentState* StateOrNull() const;
    // The cursor captions: "HistTime:" and "HistValue:" unless a display names them otherwise.
    virtual QString TimeCaption() const;
    virtual QString ValueCaption() const;

private:
    HistoryChart* m_chart;
    QWidget* m_panel;
    QLabel* m_timeCaption;
    QLabel* m_time;
    QLabel* m_valueCaption;
    QLabel* m_value;
    HistoryCurve m_curve;
    // The marker stays at its entry (its time since the first entry) while
    // new entries push the curve to the left.
    std::optional<double> m_markerEntryTime;
};

} // namespace zev
