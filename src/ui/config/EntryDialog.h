#pragma once

#include "config/ConfigItem.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zev {

class Prompt;

// The dialog that adds or changes one entry of an object's list: "Edit
// Calibration Point" (cables, antennas), "Edit Field" (standards), "Edit
// Service" and "Edit Cell". "&Add" appends, "&Edit" changes the entry the
// dialog was opened for; both validate with the object's rules, re-sort the
// list and remember the changed row.
class EntryDialog : public QDialog {
    Q_OBJECT
public:
    EntryDialog(ListConfigItem& item, int list, int editedRow, bool gainView, Prompt& prompt,
                QWidget* parent = nullptr);

    // The row of the last added or changed entry; -1 when none.
    int ChangedRow() const { return m_changedRow; }
    bool Changed() const { return m_changed; }

    // The controls, for tests: 0 first value, 1 second, 2 third.
    QLineEdit* Edit(int index) const { return m_edits[index]; }
    QComboBox* UnitBox(int index) const { return m_units[index]; }
    QComboBox* InputType() const { return m_inputType; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* EditButton() const { return m_edit; }
    QPushButton* AssignButton() const { return m_assign; }
    bool Store(bool asNew);

private:
    QLineEdit* AddEdit(QGridLayout* grid, int row, const QString& label, QComboBox* unit, const QString& fixedUnit);
    // Frequency field `index` in grid row `index`, with its unit list.
    void AddFrequencyEdit(QGridLayout* grid, int index, const QString& label);
    void FillFromEntry(int row);
    void UpdateFactorLabel();
    void AssignChannel();

    ListConfigItem& m_item;
    int m_list;
    int m_editedRow;
    Prompt& m_prompt;
    int m_changedRow = -1;
    bool m_changed = false;
    QLineEdit* m_edits[4] = {};
    QComboBox* m_units[3] = {};
    QComboBox* m_inputType = nullptr;
    QLabel* m_factorLabel = nullptr;
    QLabel* m_factorUnit = nullptr;
    QLineEdit* m_channel = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_assign = nullptr;
};

} // namespace zev
