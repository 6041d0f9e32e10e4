/*
 * Builds a one-line entry dialog whose title, layout, range text and input check all depend on
 * Kind: Frequency and Time pair the number with a unit box, Value and Integer with a fixed unit
 * label. The constructor splits the current value into number and unit and shows a range line when
 * limits are known. OK goes through accept to TryAccept, which runs Check for the current kind. A
 * refused entry raises a warning through the Prompt and keeps the dialog open, while an accepted
 * one stores the value and closes.
 */
#include "ui/remote/ValueEditDialog.h"

#include "config/FieldText.h"
#include "core/Prompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zev {
namespace {

// Unit box order of the frequency dialog.
constexpr FrequencyUnit kFrequencyUnits[] = {FrequencyUnit::GHz, FrequencyUnit::MHz, FrequencyUnit::kHz};

// Value and Integer both fall through to the plain "Edit Value" title.
QString TitleFor(ValueEditDialog::Kind kind)
{
    switch (kind) {
    case ValueEditDialog::Kind::Frequency: return QObject::tr("Edit Frequency");
    case ValueEditDialog::Kind::Time: return QObject::tr("Edit Time");
    case ValueEditDialog::Kind::Value:
    case ValueEditDialog::Kind::Integer: break;
    }
    return QObject::tr("Edit Value");
}

// How the range line writes a value of the dialog's kind.
std::function<QString(double)> BoundFormat(ValueEditDialog::Kind kind, const QString& unit)
{
    switch (kind) {
    case ValueEditDialog::Kind::Frequency: return FrequencyText;
    case ValueEditDialog::Kind::Time: return TimeText;
    case ValueEditDialog::Kind::Integer: return [](double v) { return FormatG(v); };
    case ValueEditDialog::Kind::Value: break;
    }
    // The unit is captured by copy, so the returned function stays valid after the caller's string
    // is gone.
    return [unit](double v) { return LevelText(v, unit); };
}

} // namespace

ValueEditDialog::Kind ValueEditDialog::KindOf(ValueEditKind kind)
{
    switch (kind) {
    case ValueEditKind::Frequency: return Kind::Frequency;
    case ValueEditKind::Time: return Kind::Time;
    case ValueEditKind::Integer: return Kind::Integer;
    case ValueEditKind::Value: break;
    }
    return Kind::Value;
}

ValueEditDialog::ValueEditDialog(Kind kind, const QString& parameter, double current, const QString& unit,
                                 const ValueLimits& limits, Prompt& prompt, QWidget* parent)
    : CZEVPCDlg(TitleFor(kind), parent), m_kind(kind), m_parameter(parameter), m_unit(unit), m_limits(limits),
      m_prompt(prompt), m_value(current)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_number = new QLineEdit(this);
    m_number->setMinimumWidth(120);
    // The accessible name is set even when the parameter is empty, although the visible label is
    // only added for a non-empty name.
    m_number->setAccessibleName(parameter);
    if (!parameter.isEmpty()) {
        auto* name = new QLabel(parameter + QLatin1Char(':'), this);
        name->setBuddy(m_number);
        row->addWidget(name);
    }
    row->addWidget(m_number);
    switch (kind) {
    case Kind::Frequency: {
        m_unitBox = new QComboBox(this);
        m_unitBox->addItems({tr("GHz"), tr("MHz"), tr("kHz")});
        const FrequencyShown shown = ShowFrequency(current);
        m_number->setText(shown.number);
        // Box indices follow kFrequencyUnits; if no unit matches, the box keeps its first item,
        // GHz.
        for (int i = 0; i < 3; ++i) {
            if (kFrequencyUnits[i] == shown.unit)
                m_unitBox->setCurrentIndex(i);
        }
        row->addWidget(m_unitBox);
        break;
    }
    case Kind::Time: {
        m_unitBox = new QComboBox(this);
        m_unitBox->addItems({tr("min"), tr("s")});
        const TimeShown shown = ShowTime(current);
        m_number->setText(shown.number);
        m_unitBox->setCurrentIndex(shown.unit == TimeUnit::Minutes ? 0 : 1);
        row->addWidget(m_unitBox);
        break;
    }
    case Kind::Value:
    case Kind::Integer:
        // Nine significant digits in 'g' form: 12.5 shows as "12.5", 1234567891 as
        // "1.23456789e+09".
        m_number->setText(QString::number(current, 'g', 9));
        row->addWidget(new QLabel(unit, this));
        break;
    }
    layout->addLayout(row);
    m_range = new QLabel(this);
    if (limits.known)
        m_range->setText(tr("Allowed: %1").arg(RangeText(limits, BoundFormat(kind, unit))));
    // With unknown limits the label is hidden and its text never set, so RangeHint returns empty.
    m_range->setVisible(limits.known);
    m_range->setWordWrap(true);
    layout->addWidget(m_range);
    layout->addWidget(CreateButtons(true));
    // The whole text is selected so typing replaces the old value.
    m_number->selectAll();
    FinishLayout();
}

ValueInput ValueEditDialog::Check() const
{
    const QString text = m_number->text();
    switch (m_kind) {
    case Kind::Frequency:
        // An index of -1, meaning no current item, is treated as GHz.
        return CheckFrequencyInput(text, kFrequencyUnits[std::max(0, m_unitBox->currentIndex())], m_limits);
    case Kind::Time:
        // Index 0 is minutes; any other index is read as seconds.
        return CheckTimeInput(text, m_unitBox->currentIndex() == 0 ? TimeUnit::Minutes : TimeUnit::Seconds, m_limits);
    case Kind::Integer:
        return CheckIntegerInput(text, m_limits);
    case Kind::Value:
        break;
    }
    // Levels are kept as 32-bit numbers by the instrument state.
    return CheckValueInput(text, m_limits, m_unit, true);
}

QString ValueEditDialog::RangeHint() const
{
    return m_range->text();
}

bool ValueEditDialog::TryAccept()
{
    const ValueInput input = Check();
    if (!input.accepted) {
        m_prompt.Ask(RefusalText(m_parameter, input), PromptIcon::Warning, PromptButtons::Ok);
        // Focus and selection go back to the entry so the user can retype straight away.
        m_number->setFocus();
        m_number->selectAll();
        return false;
    }
    // The value is stored before QDialog::accept, so Value() is ready once exec returns.
    m_value = input.value;
    QDialog::accept();
    return true;
}

void ValueEditDialog::accept()
{
    // OK goes through the check, so the base accept is reached only after a successful one.
    TryAccept();
}

} // namespace zev
