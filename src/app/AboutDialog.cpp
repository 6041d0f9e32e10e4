/*
 * Builds the About box: a 48 by 48 icon beside a bold name at 1.3 times the default size, the
 * version line and a company label, with a button row from CreateButtons(false) below. VersionText
 * is static, so the version text is available without a dialog; it puts the build's ZEVPC_VERSION
 * into a translated "Version %1".
 */
#include "AboutDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace zev {

AboutDialog::AboutDialog(QWidget* parent) : CZEVPCDlg(tr("About ZEV-PC"), parent)
{
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/zevpc.svg")).pixmap(QSize(48, 48)));
    icon->setAlignment(Qt::AlignTop);
    icon->setAccessibleName(QStringLiteral("ZEV-PC"));
    auto* name = new QLabel(QStringLiteral("ZEV-PC"), this);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    name->setFont(bold);
    auto* version = new QLabel(VersionText(), this);
    // The object name lets the version label be found with findChild.
    version->setObjectName(QStringLiteral("versionLabel"));
    auto* company = new QLabel(QStringLiteral("Tavomi Instruments GmbH"), this);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addWidget(company);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(CreateButtons(false));
    // FinishLayout runs last, after every widget and layout is in place.
    FinishLayout();
}

QString AboutDialog::VersionText()
{
    return tr("Version %1").arg(QStringLiteral(ZEVPC_VERSION));
}

} // namespace zev
