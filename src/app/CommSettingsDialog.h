#pragma once

#include "ui/CZEVPCDlg.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSettings;

namespace zev {

// "Communication Settings": automatic port search or a fixed port with its
// baud rate. OK saves all communication settings to the store.
class CommSettingsDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    // `ports` lists the port numbers present (ascending); empty gives COM1..COM16.
    CommSettingsDialog(QSettings& store, QWidget* parent = nullptr);
    CommSettingsDialog(QSettings& store, const std::vector<int>& ports, QWidget* parent = nullptr);

    void accept() override;

    QRadioButton* AutomaticButton() const { return m_automatic; }
    QRadioButton* ManualButton() const { return m_manual; }
    QComboBox* PortBox() const { return m_port; }
    QComboBox* BaudBox() const { return m_baud; }
    QCheckBox* AlwaysShowBox() const { return m_alwaysShow; }
    // What the chosen kind of port selection does.
    QString SearchNote() const;

private:
    void UpdateManualGroup();

    QSettings& m_store;
    QRadioButton* m_automatic = nullptr;
    QRadioButton* m_manual = nullptr;
    QGroupBox* m_manualGroup = nullptr;
    QComboBox* m_port = nullptr;
    QComboBox* m_baud = nullptr;
    QCheckBox* m_alwaysShow = nullptr;
    QLabel* m_searchNote = nullptr;
};

} // namespace zev
