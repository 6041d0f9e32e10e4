/*
 * Builds the communication settings dialog from the stored settings and writes them back on OK.
 * The dialog offers either the automatic port search or a fixed port with its baud rate. The
 * constructor fills the controls once from LoadCommSettings. Toggling the automatic button re-runs
 * UpdateManualGroup, which greys the manual group and swaps the explanatory note. accept reloads
 * the store, lays the dialog's choices over it, then saves and syncs before the dialog closes.
 */
#include "CommSettingsDialog.h"

#include "link/CommSettings.h"
#include "link/PortEnumeration.h"
#include "link/SerialPortNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace zev {
namespace {

// Used only when enumeration returns no port, so the port box is never empty.
constexpr int kFallbackPortCount = 16;

// Collects the port numbers the system reports as present; the delegating constructor passes them
// on.
std::vector<int> PresentPorts()
{
    std::vector<int> ports;
    EnumerateSerialPorts(ports, false);
    return ports;
}

} // namespace

CommSettingsDialog::CommSettingsDialog(QSettings& store, QWidget* parent)
    : CommSettingsDialog(store, PresentPorts(), parent)
{
}

CommSettingsDialog::CommSettingsDialog(QSettings& store, const std::vector<int>& ports, QWidget* parent)
    : CZEVPCDlg(tr("Communication Settings"), parent), m_store(store)
{
    CommSettings settings;
    LoadCommSettings(m_store, settings);

    m_automatic = new QRadioButton(tr("Select port &automatically"), this);
    m_manual = new QRadioButton(tr("Select port &manually:"), this);
    m_searchNote = new QLabel(this);
    m_searchNote->setObjectName(QStringLiteral("searchNote"));
    m_searchNote->setWordWrap(true);
    m_searchNote->setMaximumWidth(320);
    m_manualGroup = new QGroupBox(tr("Manually selected port"), this);
    m_port = new QComboBox(m_manualGroup);
    m_baud = new QComboBox(m_manualGroup);
    m_alwaysShow = new QCheckBox(tr("&Open this dialog for each connection"), m_manualGroup);

    // An empty list becomes ports 1 through 16; a non-empty one is used as given, in its own
    // order.
    std::vector<int> listed = ports;
    if (listed.empty()) {
        for (int port = 1; port <= kFallbackPortCount; ++port)
            listed.push_back(port);
    }
    // Each entry keeps its port number as item data, which accept reads back instead of parsing
    // the text.
    for (int port : listed)
        m_port->addItem(SerialPortNames::PortListName(port), port);
    const int index = m_port->findData(settings.port);
    // A stored port missing from the list falls back to the first entry: stored 9 with ports {3,
    // 5} selects port 3.
    m_port->setCurrentIndex(index >= 0 ? index : 0);
    m_baud->addItems({QStringLiteral("115200"), QStringLiteral("230400")});
    // Index 0 is 115200 and index 1 is 230400, matching the highBaudRate flag.
    m_baud->setCurrentIndex(settings.highBaudRate ? 1 : 0);
    m_alwaysShow->setChecked(settings.alwaysShowDialog);
    (settings.automaticSearch ? m_automatic : m_manual)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Port:"), m_port);
    form->addRow(tr("&Baud rate:"), m_baud);
    auto* groupLayout = new QVBoxLayout(m_manualGroup);
    groupLayout->addLayout(form);
    groupLayout->addWidget(m_alwaysShow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_automatic);
    layout->addWidget(m_manual);
    layout->addWidget(m_manualGroup);
    layout->addWidget(m_searchNote);
    layout->addWidget(CreateButtons());

    connect(m_automatic, &QRadioButton::toggled, this, [this](bool on) {
        // The always-show option applies only to a manual port, so choosing the automatic search
        // clears it.
        if (on)
            m_alwaysShow->setChecked(false);
        UpdateManualGroup();
    });
    // Run once so the group's enabled state and the note match the initial radio choice.
    UpdateManualGroup();
    FinishLayout();
}

void CommSettingsDialog::UpdateManualGroup()
{
    m_manualGroup->setEnabled(m_manual->isChecked());
    // The greyed group alone does not say what the automatic search does.
    m_searchNote->setText(m_automatic->isChecked()
                              ? tr("At each connection every serial port is searched for the ZEV; the port and "
                                   "baud rate found are kept. The settings above are not used.")
                              : tr("The ZEV is connected on the port and baud rate above."));
}

QString CommSettingsDialog::SearchNote() const
{
    return m_searchNote->text();
}

void CommSettingsDialog::accept()
{
    CommSettings settings;
    // Starting from the stored values keeps every setting this dialog does not show.
    LoadCommSettings(m_store, settings);
    settings.automaticSearch = m_automatic->isChecked();
    // The entry's number, since its text also names the device.
    bool ok = false;
    const int port = m_port->currentData().toInt(&ok);
    // A port number that is missing or not positive leaves the stored port unchanged.
    if (ok && port > 0)
        settings.port = port;
    settings.highBaudRate = m_baud->currentText() == QLatin1String("230400");
    // The box can still be checked under automatic search when it was loaded that way; the flag is
    // saved only together with a manual port.
    settings.alwaysShowDialog = m_manual->isChecked() && m_alwaysShow->isChecked();
    SaveCommSettings(m_store, settings);
    // Flushes the store before the dialog closes.
    m_store.sync();
    CZEVPCDlg::accept();
}

} // namespace zev
