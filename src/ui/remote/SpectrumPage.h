#pragma once

#include "ui/remote/DisplayPage.h"

#include <QString>

class QGridLayout;
class QLabel;

namespace zev {

class SpectrumChart;

// Registers the "Spectrum" (2) and "Peak Table" (3) pages with the page factory.
void RegisterSpectrumPages();

// The "Spectrum" page: the chart of the displayed spectrum and, beside it,
// the marker, band and integration labels. Everything it shows is computed
// by the spectrum evaluation; the page only draws and forwards the graphical
// zoom.
class SpectrumPage : public DisplayPage {
    Q_OBJECT
public:
    // The label rows beside the chart.
    enum Row { RowFrequency, RowMarker, RowService, RowBandMin, RowBandMax, RowIntegration, RowCount };

    SpectrumPage(const PageContext& context, int pageCode, QWidget* parent = nullptr);

    void OnUpdate(int hint, void* pointer) override;
    // The chart with its labels is copied as a picture while it shows a trace.
    bool HasData() const override;

    SpectrumChart* Chart() const { return m_chart; }
    // Caption and value text of a label row; empty while hidden.
    QString Caption(Row row) const;
    QString Value(Row row) const;

    // Refills chart and labels from the model; with `now` the chart is
    // drawn before returning, otherwise with the next event loop pass.
    void Redraw(bool now = false);

private:
    enum class Range { Keep, Visible, Band, LiveZoom };

    void Refill();
    void ApplyRange(Range range);
    void FillLabels();
    void ClearLabels();
    void SetRow(Row row, const QString& caption, const QString& value);
    void OnZoomSelected(double min, double max);

    SpectrumChart* m_chart = nullptr;
    QLabel* m_captions[RowCount] = {};
    QLabel* m_values[RowCount] = {};
    // The range source the chart's horizontal axis follows until changed.
    Range m_range = Range::Visible;
};

} // namespace zev
