#pragma once

#include "remote/ModeOptionInput.h"
#include "remote/ModeOptionRows.h"
#include "ui/CZEVPCDlg.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zev {

class Prompt;

// The edit dialogs of the value cells: "Edit Frequency" (number and a unit
// box GHz/MHz/kHz), "Edit Value" (number and the unit as a label) and "Edit
// Time" (number and a unit box min/s). The dialog names the parameter and
// the range it allows (with the other parameters that bound it). OK checks
// the entry against that range; text that is no number gets "Invalid
// Input.", a number out of range the range message naming the parameter, and
// the dialog stays open. The accepted value is in hertz, seconds or the
// parameter's own unit.
class ValueEditDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    // Integer is an "Edit Value" that takes whole numbers only.
    enum class Kind { Frequency, Value, Integer, Time };

    // The dialog of a value row of the option bars.
    static Kind KindOf(ValueEditKind kind);

    ValueEditDialog(Kind kind, const QString& parameter, double current, const QString& unit,
                    const ValueLimits& limits, Prompt& prompt, QWidget* parent = nullptr);

    double Value() const { return m_value; }

    // For tests and the keyboard: the entry as typed and the unit box index
    // (Frequency: 0 GHz, 1 MHz, 2 kHz; Time: 0 min, 1 s).
    QLineEdit* NumberEdit() const { return m_number; }
    QComboBox* UnitBox() const { return m_unitBox; }
    // The line under the entry that gives the allowed range; empty when the
    // parameter has no known limits.
    QString RangeHint() const;
    // Runs the OK check; true when the dialog accepted.
    bool TryAccept();

    void accept() override;

private:
    ValueInput Check() const;

    Kind m_kind;
    QString m_parameter;
    QString m_unit;
    ValueLimits m_limits;
    Prompt& m_prompt;
    QLineEdit* m_number = nullptr;
    QComboBox* m_unitBox = nullptr;
    QLabel* m_range = nullptr;
    double m_value = 0.0;
};

} // namespace zev
