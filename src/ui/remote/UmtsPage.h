#pragma once

#include "ui/remote/CHistoryDlg.h"

class QGridLayout;
class QLabel;

namespace zev {

class ReadOnlyGrid;
class UmtsBarChart;

// The UMTS P-CPICH pages (`CUMTSDlg`) of a UTAB dataset under the title
// block: "Table" (5), "Bar Graph" (6), "Mixed" (7, table over the history
// graph), "Value" (8) and "Graph" (9, the history of the Total).
class CUMTSDlg : public CHistoryDlg {
    Q_OBJECT
public:
    CUMTSDlg(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    bool HasData() const override;
    void Copy(QMimeData& data) override;

    ReadOnlyGrid* Grid() const { return m_grid; }
    UmtsBarChart* Bars() const { return m_bars; }
    QStringList TitleTexts() const;
    QString ValueText() const;
    // Moves the bar graph's marker to bar `index`.
    void SelectBar(int index);

protected:
    QString TimeCaption() const override;
    QString ValueCaption() const override;

private:
    void Refresh();
    void MoveMarker(MarkerCommand command);
    void FillTitle(const QStringList& lines);

    QGridLayout* m_title = nullptr;
    QList<QList<QLabel*>> m_titleLabels;
    ReadOnlyGrid* m_grid = nullptr;
    UmtsBarChart* m_bars = nullptr;
    QLabel* m_value = nullptr;
    int m_markerBar = 0;
};

} // namespace zev
