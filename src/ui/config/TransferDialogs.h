#pragma once

#include "config/ConfigItem.h"
#include "config/SetupCheck.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QPushButton;

namespace zev {

// "Configuration Status Error": the lists that are too short (or the texts
// that cannot be sent), one row each, and OK.
class ConfigStatusDialog : public QDialog {
    Q_OBJECT
public:
    ConfigStatusDialog(const std::vector<MinSizeRow>& rows, QWidget* parent = nullptr);
};

// "Setup Error": one drop-down list per component group of a stored setup
// whose components are missing or changed; Ignore, Store or Delete.
class SetupErrorDialog : public QDialog {
    Q_OBJECT
public:
    SetupErrorDialog(const SetupCheck& check, const std::array<int, kSetupComponentCount>& selections,
                     QWidget* parent = nullptr);
    SetupCheckChooser::Answer Answer() const { return m_answer; }
    std::array<int, kSetupComponentCount> Selections() const;
    QComboBox* List(int group) const { return m_lists[std::size_t(group)]; }
    QPushButton* StoreButton() const { return m_store; }
    QPushButton* IgnoreButton() const { return m_ignore; }
    QPushButton* DeleteButton() const { return m_delete; }

private:
    void UpdateStore();

    const SetupCheck& m_check;
    std::array<QComboBox*, kSetupComponentCount> m_lists{};
    QPushButton* m_ignore = nullptr;
    QPushButton* m_store = nullptr;
    QPushButton* m_delete = nullptr;
    SetupCheckChooser::Answer m_answer = SetupCheckChooser::Answer::Ignore;
};

// Answers the transfer's setup checks with the "Setup Error" dialog; the
// selections are carried from one dialog to the next by the transfer.
class DialogSetupChooser : public SetupCheckChooser {
public:
    explicit DialogSetupChooser(std::function<int(QDialog&)> run, QWidget* parent = nullptr)
        : m_run(std::move(run)), m_parent(parent) {}
    Answer Choose(const SetupCheck& check, std::array<int, kSetupComponentCount>& selections) override;

private:
    std::function<int(QDialog&)> m_run;
    QWidget* m_parent;
};

} // namespace zev
