#include "ui/remote/CHistoryDlg.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/LevelAxis.h"
#include "remote/RemoteOperation.h"
#include "remote/TimeAnalysis.h"
#include "ui/remote/HistoryChart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zev {

CHistoryDlg::CHistoryDlg(const PageContext& context, int pageCode, QWidget* parent)
    : DisplayPage(context, pageCode, parent),
      m_chart(new HistoryChart(this)),
      m_panel(new QWidget(this)),
      m_timeCaption(new QLabel(m_panel)),
      m_time(new QLabel(m_panel)),
      m_valueCaption(new QLabel(m_panel)),
      m_value(new QLabel(m_panel))
{
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_timeCaption);
    labels->addWidget(m_time);
    labels->addSpacing(24);
    labels->addWidget(m_valueCaption);
    labels->addWidget(m_value);
    labels->addStretch(1);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart, 1);
    layout->addLayout(labels);
    connect(m_chart, &HistoryChart::cursorMoved, this, &CHistoryDlg::ShowCursorAt);
    connect(m_chart, &HistoryChart::columnsChanged, this, [this] { RefreshGraph(); });
}

QString CHistoryDlg::CursorTime() const
{
    return m_time->text();
}

QString CHistoryDlg::CursorValue() const
{
    return m_value->text();
}

const InstrumentState* CHistoryDlg::StateOrNull() const
{
    return Context().remote ? &Context().remote->State() : nullptr;
}

QString CHistoryDlg::TimeCaption() const
{
    return tr("HistTime:");
}

QString CHistoryDlg::ValueCaption() const
{
    return tr("HistValue:");
}

void CHistoryDlg::ShowCursorAt(double axisTime)
{
    const auto entry = HistoryEntryAt(ShownHistory(Model()), axisTime);
    if (!entry) {
        m_time->clear();
        m_value->clear();
        return;
    }
    const ValueStyle style = ValueStyleOf(Model(), StateOrNull());
    m_time->setText(QString::asprintf("%.1f s", double(entry->time)));
    m_value->setText(style.Text(entry->value, entry->noiseFlag));
}

void CHistoryDlg::ClearGraph()
{
    m_chart->ClearContent();
    m_time->clear();
    m_value->clear();
}

void CHistoryDlg::RefreshGraph()
{
    m_timeCaption->setText(TimeCaption());
    m_valueCaption->setText(ValueCaption());
    const CDisplayModel& model = Model();
    if (model.IsEmpty()) {
        ClearGraph();
        return;
    }
    const int minutes = ObservationMinutes(model);
    const double seconds = minutes * 60.0;
    const ValueStyle style = ValueStyleOf(model, StateOrNull());
    m_chart->SetTimeAxis(-seconds, 0.0, MakeTimeAxis(-seconds, 0.0, TimeAxisDivisions(minutes)));
    const LevelAxis level = SpectrumLevelAxis(model);
    m_chart->SetLevelAxis(level.bottom, level.top, level.title);
    const FieldValue* width = model.Settings().Setting(setting::LineWidth);
    const FieldValue* color = model.Settings().Setting(setting::SpectrumColor);
    const QColor parsed = color ? QColor(color->ToText()) : QColor();
    m_chart->SetLineStyle(width ? std::clamp(width->ToText().toInt(), 1, 5) : 1,
                          parsed.isValid() ? parsed : QColor(Qt::blue));
    m_chart->SetCurve(HistoryWindow(ShownHistory(model), seconds, style, m_chart->PlotColumns()));
}

} // namespace zev
