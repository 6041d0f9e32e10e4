/*
 * Builds the startup screen: a picture, two radio buttons for the working modes and the base
 * dialog's buttons. After exec(), SelectedMode reads the choice back.
 */
#include "StartupDialog.h"

#include "core/WorkingMode.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zev {

StartupDialog::StartupDialog(int defaultMode, QWidget* parent) : CZEVPCDlg(QStringLiteral("ZEV-PC"), parent)
{
    setObjectName(QStringLiteral("startupScreen"));
    auto* picture = new QLabel(this);
    // The SVG is rendered to a 360 by 120 pixmap; the accessible name gives screen readers
    // something to announce for the picture.
    picture->setPixmap(QIcon(QStringLiteral(":/icons/startup.svg")).pixmap(QSize(360, 120)));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(QStringLiteral("ZEV-PC"));

    // Any default other than ModeRemote, including 0, preselects configuration, so exactly one
    // button starts checked.
    m_configuration = new QRadioButton(tr("Device &Configuration"), this);
    m_configuration->setObjectName(QStringLiteral("configurationMode"));
    m_remote = new QRadioButton(tr("&Remote && Data Analysis"), this);
    m_remote->setObjectName(QStringLiteral("remoteMode"));
    (defaultMode == ModeRemote ? m_remote : m_configuration)->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addSpacing(6);
    layout->addWidget(m_configuration);
    layout->addWidget(m_remote);
    layout->addSpacing(6);
    layout->addWidget(CreateButtons());
    FinishLayout();
}

int StartupDialog::SelectedMode() const
{
    // Remote only when its button is checked, otherwise configuration, so this never returns 0.
    return m_remote->isChecked() ? ModeRemote : ModeConfiguration;
}

} // namespace zev
