/*
 * Defines the spectrum page, which places a SpectrumChart beside a grid of caption and value
 * labels, and registers it and the peak table page with the page factory. Each redraw runs Refill
 * and then a replot. Refill reads the model's spectrum, reduces the visible part of the trace to
 * the chart's pixel columns, sets threshold, marker, band and frequency range, and fills the
 * labels. OnUpdate turns broadcast hints into model changes and into m_range, which picks the
 * source of the frequency range until another hint changes it. A graphical zoom is written into
 * the model and broadcast, so the redraw comes back through OnUpdate.
 */
#include "ui/remote/SpectrumPage.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DisplaySettings.h"
#include "data/SpecData.h"
#include "remote/DisplayModel.h"
#include "remote/LevelAxis.h"
#include "remote/RemoteOperation.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/SpectrumLabels.h"
#include "ui/remote/PageFactory.h"
#include "ui/remote/PeakTablePage.h"
#include "ui/remote/SpectrumChart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>


namespace zev {
namespace {

const CSpecData* SpectrumOf(const CDisplayModel& model)
{
    // Null for an empty model or a dataset that is not a spectrum; callers take null as nothing to
    // draw.
    return model.IsEmpty() ? nullptr : dynamic_cast<const CSpecData*>(model.Dataset());
}

int LineWidth(const CDisplayModel& model)
{
    const FieldValue* width = model.Settings().Setting(setting::LineWidth);
    // The setting's text is read as an integer and clamped to 1..5: a missing setting gives 1, and
    // text that does not parse reads as 0 and is raised to 1.
    return width ? std::clamp(width->ToText().toInt(), 1, 5) : 1;
}

QColor TraceColor(const CDisplayModel& model)
{
    const FieldValue* color = model.Settings().Setting(setting::SpectrumColor);
    // A missing or unparsable colour falls back to blue.
    const QColor parsed = color ? QColor(color->ToText()) : QColor();
    return parsed.isValid() ? parsed : QColor(Qt::blue);
}

} // namespace

void RegisterSpectrumPages()
{
    PageFactory::RegisterPage(PAGE_SPECTRUM, [](const PageContext& context, int pageCode, QWidget* parent) {
        return new SpectrumPage(context, pageCode, parent);
    });
    PageFactory::RegisterPage(PAGE_PEAK_TABLE, [](const PageContext& context, int pageCode, QWidget* parent) {
        return new PeakTablePage(context, pageCode, parent);
    });
}

SpectrumPage::SpectrumPage(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent), m_chart(new SpectrumChart(this))
{
    auto* labels = new QWidget(this);
    auto* grid = new QGridLayout(labels);
    for (int row = 0; row < RowCount; ++row) {
        m_captions[row] = new QLabel(labels);
        m_values[row] = new QLabel(labels);
        m_values[row]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(m_captions[row], row, 0);
        grid->addWidget(m_values[row], row, 1);
    }
    // The stretch in the row after the last label row pushes all labels to the top.
    grid->setRowStretch(RowCount, 1);
    // The minimum width is measured from a wide sample value, so the chart does not squeeze the
    // labels as their values change.
    labels->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Marker Value:  -123.45 dBmV/m")));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addWidget(labels);

    connect(m_chart, &SpectrumChart::zoomSelected, this, &SpectrumPage::OnZoomSelected);
    // A new plotting width leads to a redraw, which reduces the trace again to the new number of
    // columns.
    connect(m_chart, &SpectrumChart::columnsChanged, this, [this] { Redraw(); });

    // Peaks and marker name the services of the instrument's selected table.
    if (Remote() && !Model().Spectrum().serviceTable) {
        UseServiceTableOf(Model(), Remote()->State());
        EvaluateSpectrum(Model());
    }
    Redraw();
}

bool SpectrumPage::HasData() const
{
    return m_chart->TracePointCount() > 0;
}

QString SpectrumPage::Caption(Row row) const
{
    return m_captions[row]->isHidden() ? QString() : m_captions[row]->text();
}

QString SpectrumPage::Value(Row row) const
{
    return m_values[row]->isHidden() ? QString() : m_values[row]->text();
}

void SpectrumPage::OnUpdate(int hint, void* /*pointer*/)
{
    switch (hint) {
    case HINT_DISPLAY_CHANGED:
        UpdateBandIntegration(Model());
        // With the band shown, the axis follows the band while integration is on and the live zoom
        // otherwise; with the band hidden, m_range stays as it was.
        if (Model().Spectrum().bandShown)
            m_range = IntegrationOn(Model()) ? Range::Band : Range::LiveZoom;
        Redraw();
        break;
    case int(MarkerCommand::HighestPeak):
    case int(MarkerCommand::NextPeakRight):
    case int(MarkerCommand::NextPeakLeft):
    case int(MarkerCommand::NextHigherPeak):
    case int(MarkerCommand::NextLowerPeak):
        // A redraw happens only when the marker actually moved.
        if (MoveMarker(Model(), MarkerCommand(hint)))
            Redraw();
        break;
    case HINT_SHOW_BAND:
        Model().Spectrum().bandShown = true;
        Redraw();
        break;
    case HINT_REMOVE_BAND:
        Model().Spectrum().bandShown = false;
        Redraw();
        break;
    case HINT_FULL_SPAN:
        ResetGraphicalZoom(Model());
        m_range = Range::Visible;
        Redraw();
        break;
    case HINT_BAND_RANGE:
        m_range = Range::Band;
        Redraw();
        break;
    case HINT_LIVE_ZOOM_RANGE:
        m_range = Range::LiveZoom;
        Redraw();
        break;
    case HINT_THEME_CHANGED:
        // A theme change alters only colours, so a repaint is enough and the contents are not
        // refilled.
        m_chart->replot(QCustomPlot::rpQueuedReplot);
        break;
    default:
        break;
    }
}

void SpectrumPage::Redraw(bool now)
{
    Refill();
    // A queued replot merges several redraws in one event loop pass into one drawing.
    m_chart->replot(now ? QCustomPlot::rpImmediateRefresh : QCustomPlot::rpQueuedReplot);
}

void SpectrumPage::Refill()
{
    const CDisplayModel& model = Model();
    const CSpecData* spec = SpectrumOf(model);
    // No spectrum or no values leaves an empty chart and blank labels.
    if (!spec || spec->Values().empty()) {
        m_chart->ClearContent();
        ClearLabels();
        return;
    }
    const SpectrumState& state = model.Spectrum();
    const SpectrumGrid grid = GridOf(*spec);
    const QString unit = DisplayUnit(model);
    const IndexRange visible = VisibleIndexRange(grid, ZoomRange(state, grid));

    // Reduced before converting: the conversions keep the order of levels.
    ReducedTrace trace = ReduceTrace(spec->Values(), grid, visible, m_chart->PlotColumns());
    // Stored levels are converted only when their unit differs from the display unit; live levels
    // are drawn as they come.
    if (model.ShowsStored() && unit != spec->UnitKeyword()) {
        for (double& level : trace.levels)
            level = DisplayLevel(model, level);
    }
    m_chart->SetTrace(trace.frequencies, trace.levels);
    m_chart->SetTraceStyle(LineWidth(model), TraceColor(model));

    // The graphical zoom of the levels, when set, within the scale.
    const LevelAxis axis = LevelZoomOf(model).shown;
    m_chart->SetLevelAxis(axis.bottom, axis.top, axis.title);

    // The threshold and the marker level go through the same conversion into the display unit as
    // the trace.
    m_chart->SetThreshold(ThresholdOn(model), DisplayLevel(model, ThresholdLevel(model)));
    const NumberFormat format = DisplayNumberFormat(model, Remote() ? &Remote()->State() : nullptr);
    const SpectrumMarker& marker = state.marker;
    const double markerLevel = DisplayLevel(model, marker.level);
    m_chart->SetMarker(marker.set, marker.frequency, markerLevel, FormatValue(markerLevel, unit, true, format));
    const FrequencyRange band = BandRange(state, grid);
    m_chart->SetBand(state.bandShown, band.min, band.max);
    // The frequency range is applied after the content, from whichever source m_range names.
    ApplyRange(m_range);
    FillLabels();
}

void SpectrumPage::ApplyRange(Range range)
{
    // Keep and Visible both use the visible range.
    RangeSource source = RangeSource::Visible;
    if (range == Range::Band)
        source = RangeSource::Band;
    else if (range == Range::LiveZoom)
        source = RangeSource::LiveZoom;
    const FrequencyRange shown = HorizontalRange(Model(), source);
    // An empty or inverted range leaves the axis where it was.
    if (shown.min < shown.max)
        m_chart->SetFrequencyRange(shown.min, shown.max);
}

void SpectrumPage::FillLabels()
{
    // The same labels the printed report shows.
    const CDisplayModel& model = Model();
    const SpectrumLabels labels =
        SpectrumLabelsOf(model, DisplayNumberFormat(model, Remote() ? &Remote()->State() : nullptr));
    SetRow(RowFrequency, labels.frequency.caption, labels.frequency.value);
    SetRow(RowMarker, labels.marker.caption, labels.marker.value);
    SetRow(RowService, labels.service.caption, labels.service.value);
    // SetRow shows both labels, so the service row's visibility has to be set after it.
    m_captions[RowService]->setVisible(labels.serviceShown);
    m_values[RowService]->setVisible(labels.serviceShown);
    SetRow(RowBandMin, labels.bandMin.caption, labels.bandMin.value);
    SetRow(RowBandMax, labels.bandMax.caption, labels.bandMax.value);
    SetRow(RowIntegration, labels.integration.caption, labels.integration.value);
}

void SpectrumPage::ClearLabels()
{
    for (int row = 0; row < RowCount; ++row)
        SetRow(Row(row), QString(), QString());
}

void SpectrumPage::SetRow(Row row, const QString& caption, const QString& value)
{
    m_captions[row]->setText(caption);
    m_values[row]->setText(value);
    // Every call shows the row, so ClearLabels also brings back a hidden service row.
    m_captions[row]->setVisible(true);
    m_values[row]->setVisible(true);
}

void SpectrumPage::OnZoomSelected(double min, double max)
{
    // A drag over anything other than a spectrum is ignored.
    if (!SpectrumOf(Model()))
        return;
    ApplyGraphicalZoom(Model(), min, max);
    // The display change comes first and redraws with the new zoom; the band-range hint then sets
    // m_range to Band, overriding what the display change chose.
    Notify().Broadcast(HINT_DISPLAY_CHANGED);
    Notify().Broadcast(HINT_BAND_RANGE);
}

} // namespace zev
