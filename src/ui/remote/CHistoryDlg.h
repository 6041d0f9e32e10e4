#pragma once

#include "remote/DisplayRows.h"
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
};

} // namespace zev
