/*
 * Shows a question in a QMessageBox. The caller's icon and button set are mapped to Qt's, the box
 * runs modally, and the clicked button is mapped back to a PromptAnswer.
 */
#include "ui/MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace zev {
namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only for a value outside the enum's named cases.
    return QMessageBox::NoIcon;
}

} // namespace

PromptAnswer MessageBoxPrompt::Ask(const QString& text, PromptIcon icon, PromptButtons buttons)
{
    // The text is trimmed so leading or trailing line breaks add no blank space to the box.
    QMessageBox box(BoxIcon(icon), QStringLiteral("ZEV-PC"), text.trimmed(), QMessageBox::NoButton, m_parent);
    QAbstractButton* yesToAll = nullptr;
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case PromptButtons::YesYesToAllNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The extra button is not a standard button, so it is kept and compared by pointer after
        // the box closes.
        yesToAll = box.addButton(QMessageBox::tr("Yes To &All"), QMessageBox::YesRole);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked != nullptr && clicked == yesToAll)
        return PromptAnswer::YesToAll;
    switch (box.standardButton(clicked)) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    // Cancel, or closing the box without any standard button, lands here. With a lone OK this
    // counts as Ok; otherwise it counts as Cancel.
    default:
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
}

} // namespace zev
