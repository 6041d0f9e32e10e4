#pragma once

#include "link/Diagnostics.h"

#include <QDialog>
#include <QList>

#include <functional>

class QTableWidget;
class QPushButton;

namespace zev {

class Prompt;

// The instrument's self-test table in a read-only grid, with Save... to
// write it as a text file.
class DiagnosticsDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for the file to save to; empty when the user cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& defaultFileName)>;

    DiagnosticsDialog(const QList<DiagnosticsRow>& rows, const QString& defaultFileName, Prompt& prompt,
                      QWidget* parent = nullptr);

    // Tests answer the save-file dialog themselves.
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    QTableWidget* Grid() const { return m_grid; }
    QPushButton* SaveButton() const { return m_save; }

    // The Save... button: asks for a file and writes the table to it.
    void OnSave();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitColumns();

    QList<DiagnosticsRow> m_rows;
    QString m_defaultFileName;
    Prompt& m_prompt;
    FileChooser m_chooser;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_save = nullptr;
};

// The standard save-file dialog of the diagnostics table.
QString ChooseDiagnosticsFile(QWidget* parent, const QString& defaultFileName);

} // namespace zev
