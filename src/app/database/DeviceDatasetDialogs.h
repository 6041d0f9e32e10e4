#pragma once

#include "data/readout/DatasetSelection.h"
#include "ui/CZEVPCDlg.h"

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace zev {

class CDatasetHeader;
class DeviceDatasetList;

// The list of the instrument's stored datasets with a check box per row:
// for the read-out (with "Select Sub In&dices"), for the deletion, and for
// the comment change (with "Co&mment:" and "Cha&nge Selection"). The checks
// become the entries' sub-dataset selection flags on OK.
class CDatasetDlg : public CZEVPCDlg {
    Q_OBJECT
public:
    enum class Purpose { Readout, Deletion, CommentChange };

    CDatasetDlg(DeviceDatasetList& list, Purpose purpose, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return m_grid; }
    QPushButton* SubIndicesButton() const { return m_subIndices; }
    QLineEdit* CommentEdit() const { return m_comment; }
    QString Comment() const;
    // The sub-dataset dialog of the current row (tests replace its run).
    void SetSubDialogRunner(std::function<bool(CDatasetHeader&)> runner) { m_runSubDialog = std::move(runner); }
    void ChooseSubDatasets();

    void accept() override;

private:
    void ShowChecks();
    void TakeChecks();
    void UpdateOk();

    DeviceDatasetList& m_list;
    Purpose m_purpose;
    QTableWidget* m_grid;
    QPushButton* m_subIndices = nullptr;
    QLineEdit* m_comment = nullptr;
    std::function<bool(CDatasetHeader&)> m_runSubDialog;
    bool m_showing = false;
};

// "Select Subdatasets": the sub-datasets of one stored dataset with their
// date and time; OK records the checks in the header's selection flags.
class CSubDatasetDlg : public CZEVPCDlg {
    Q_OBJECT
public:
    CSubDatasetDlg(CDatasetHeader& header, QWidget* parent = nullptr);
    QListWidget* List() const { return m_list; }
    void accept() override;

private:
    void SetAll(const std::function<bool(bool)>& change);

    CDatasetHeader& m_header;
    QListWidget* m_list;
};

// The window's choice among the instrument's datasets: the dialogs above,
// over the main window.
class DeviceDatasetDialogs : public DatasetSelection {
public:
    explicit DeviceDatasetDialogs(std::function<QWidget*()> parent) : m_parent(std::move(parent)) {}

    bool SelectForReadout(DeviceDatasetList& list) override;
    bool SelectForDeletion(DeviceDatasetList& list) override;
    bool SelectForCommentChange(DeviceDatasetList& list, QString& comment) override;

private:
    std::function<QWidget*()> m_parent;
};

} // namespace zev
