#include "ui/remote/ModeOptionsBar.h"

#include "remote/ModeOptionModel.h"
#include "remote/MrSearch.h"
#include "ui/remote/MrSearchDialog.h"
#include "ui/remote/UmtsCodeDialog.h"
#include "ui/remote/ValueEditDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zev {
namespace {

constexpr int kRowRole = Qt::UserRole;

ValueEditDialog::Kind DialogKind(ValueEditKind kind)
{
    switch (kind) {
    case ValueEditKind::Frequency: return ValueEditDialog::Kind::Frequency;
    case ValueEditKind::Time: return ValueEditDialog::Kind::Time;
    case ValueEditKind::Integer: return ValueEditDialog::Kind::Integer;
    case ValueEditKind::Value: break;
    }
    return ValueEditDialog::Kind::Value;
}

} // namespace

ModeOptionsBar::ModeOptionsBar(const ModeOptionContext& context, QWidget* parent)
    : QWidget(parent), m_prompt(context.prompt)
{
    m_model = new ModeOptionModel(context, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTreeWidget(this);
    m_grid->setColumnCount(2);
    m_grid->setHeaderHidden(true);
    m_grid->setRootIsDecorated(false);
    m_grid->setIndentation(8);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grid->header()->setStretchLastSection(true);
    layout->addWidget(m_grid);

    connect(m_grid, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { OnActivated(item); });
    connect(m_model, &ModeOptionModel::rowsChanged, this, &ModeOptionsBar::Fill);
    connect(m_model, &ModeOptionModel::enabledChanged, m_grid, &QWidget::setEnabled);
    connect(m_model, &ModeOptionModel::mrSearchStarted, this, [this](MrSearch* search) {
        new MrSearchDialog(search, this); // shows itself once the instrument searches
    });
    connect(m_model, &ModeOptionModel::selectMenuRequested, this, &ModeOptionsBar::OpenSelectMenu);
    m_grid->setEnabled(m_model->Enabled());
    m_model->Rebuild();
}

ModeOptionsBar::~ModeOptionsBar() = default;

std::function<void(int, void*)> ModeOptionsBar::TakeOverNotifications()
{
    m_model->StopListening();
    return [model = QPointer<ModeOptionModel>(m_model)](int hint, void* pointer) {
        if (model)
            model->OnNotify(hint, pointer);
    };
}

void ModeOptionsBar::Fill()
{
    m_grid->clear();
    QTreeWidgetItem* section = nullptr;
    const std::vector<ModeOptionRow>& rows = m_model->Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const ModeOptionRow& row = rows[i];
        const int index = int(i);
        if (row.type == ModeOptionRowType::Section) {
            section = new QTreeWidgetItem(m_grid, {row.label});
            QFont bold = section->font(0);
            bold.setBold(true);
            section->setFont(0, bold);
            section->setFirstColumnSpanned(true);
            section->setFlags(Qt::ItemIsEnabled);
            section->setExpanded(true);
            continue;
        }
        auto* item = section != nullptr ? new QTreeWidgetItem(section) : new QTreeWidgetItem(m_grid);
        item->setData(0, kRowRole, index);
        switch (row.type) {
        case ModeOptionRowType::Value:
            item->setText(0, row.label);
            item->setText(1, row.valueText);
            if (!row.editable)
                item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
            break;
        case ModeOptionRowType::Choice: {
            item->setText(0, row.label);
            auto* box = new QComboBox(m_grid);
            box->addItems(row.choices);
            box->setCurrentIndex(row.choiceIndex);
            connect(box, &QComboBox::activated, this, [this, index](int choice) { m_model->Choose(index, choice); });
            m_grid->setItemWidget(item, 1, box);
            break;
        }
        case ModeOptionRowType::Button: {
            item->setFirstColumnSpanned(true);
            auto* button = new QPushButton(row.label, m_grid);
            connect(button, &QPushButton::clicked, this, [this, index] { m_model->Press(index); });
            m_grid->setItemWidget(item, 0, button);
            break;
        }
        case ModeOptionRowType::Section:
            break;
        }
    }
    m_grid->expandAll();
}

void ModeOptionsBar::OnActivated(QTreeWidgetItem* item)
{
    const QVariant row = item->data(0, kRowRole);
    if (row.isValid())
        EditRow(row.toInt());
}

void ModeOptionsBar::EditRow(int index)
{
    if (index < 0 || size_t(index) >= m_model->Rows().size() || !m_model->Enabled())
        return;
    const ModeOptionRow row = m_model->Rows()[size_t(index)];
    if (row.type != ModeOptionRowType::Value || !row.editable)
        return;
    // A refresh may rebuild the rows while the dialog is open: the value goes
    // to the row by its key, not by its place.
    const ModeOptionRowKey key = m_model->KeyOf(index);
    ValueEditDialog dialog(DialogKind(row.editKind), row.value, row.unit, row.limits, m_prompt, this);
    if (dialog.exec() == QDialog::Accepted)
        m_model->SetValue(key, dialog.Value());
}

void ModeOptionsBar::OpenSelectMenu()
{
    UmtsCodeDialog dialog(m_model->AvailableCodes(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_model->ApplyCodeSelection(dialog.Choices());
}

} // namespace zev
