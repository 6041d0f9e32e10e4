#pragma once

#include "config/TableImportFile.h"

#include <QDialog>
#include <QList>

class QAbstractButton;
class QComboBox;
class QSpinBox;
class QTableWidget;

namespace zev {

// The "Import" dialog of an entry list: separator, first and last row, the
// file column for each entry column, and a preview of the split lines that
// follows every change.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const QStringList& lines, const QStringList& entryColumns, QWidget* parent = nullptr);

    QComboBox* SeparatorBox() const { return m_separator; }
    QSpinBox* StartRow() const { return m_start; }
    QSpinBox* EndRow() const { return m_end; }
    QComboBox* ColumnBox(int index) const { return m_columns.value(index); }
    QTableWidget* Preview() const { return m_preview; }

    // The tokens of the chosen rows and columns, in field order.
    QStringList Tokens() const;

private:
    ImportSeparator Separator() const;
    void UpdatePreview();

    QStringList m_lines;
    QComboBox* m_separator = nullptr;
    QSpinBox* m_start = nullptr;
    QSpinBox* m_end = nullptr;
    QList<QComboBox*> m_columns;
    QTableWidget* m_preview = nullptr;
};

// "Document Selection": which documents a command applies to, as check
// boxes ("&Configuration File", "&Library File") or, for printing, as radio
// buttons ("&Configuration", "&Library").
class DocumentSelectionDialog : public QDialog {
    Q_OBJECT
public:
    enum class Style { CheckBoxes, RadioButtons };
    DocumentSelectionDialog(Style style, bool configuration, bool library, QWidget* parent = nullptr);
    bool Configuration() const;
    bool Library() const;
    QAbstractButton* ConfigurationButton() const { return m_configuration; }
    QAbstractButton* LibraryButton() const { return m_library; }

private:
    QAbstractButton* m_configuration = nullptr;
    QAbstractButton* m_library = nullptr;
};

} // namespace zev
