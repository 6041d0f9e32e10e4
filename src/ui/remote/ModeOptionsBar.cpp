/*
 * Builds the Mode Options bar as a two-column tree filled from the model's rows. Sections become
 * bold spanning parents, value rows show their text in a painted entry field, choice rows hold a
 * combo box, and button rows hold a spanning push button. The model drives the bar: rowsChanged
 * refills the tree, enabledChanged toggles it, and its search and code-selection requests open
 * dialogs. Clicks and Enter go through OnClicked to EditRow, which writes back by row key. After
 * each fill the bar measures its content for sizeHint and minimumSizeHint, capped at
 * kMaxContentWidth.
 */
#include "ui/remote/ModeOptionsBar.h"

#include "remote/ModeOptionHelp.h"
#include "remote/ModeOptionModel.h"
#include "remote/MrSearch.h"
#include "ui/remote/MrSearchDialog.h"
#include "ui/remote/UmtsCodeDialog.h"
#include "ui/remote/ValueEditDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zev {
namespace {

// Set on column 0 of every non-section item: the row's index in the model's Rows() at fill time.
// Section items lack it, so clicking them edits nothing.
constexpr int kRowRole = Qt::UserRole;
// Set on the value cells that open an edit dialog.
constexpr int kEditableRole = Qt::UserRole + 1;
// The widest the bar asks for on its own; wider values are elided.
constexpr int kMaxContentWidth = 420;
// Room of an entry-field frame around its text, and of the "..." mark.
constexpr int kFieldPadding = 12;

// Draws the editable value cells as entry fields with an ellipsis mark at
// their right end, so they read as something to click; the text is elided
// to the cell.
class EditableCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A field needs room for its frame above and below the text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only editable value cells grow, by half the padding; with kFieldPadding 12 that is 6 px.
        if (index.data(kEditableRole).toBool())
            size.rheight() += kFieldPadding / 2;
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Every other cell, including a value cell that cannot be edited, paints the usual way.
        if (!index.data(kEditableRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Selection and focus as for any cell, then the field on top.
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        QStyleOptionFrame frame;
        // Inset by one pixel so the field frame sits inside the cell and fields in adjacent rows
        // do not touch.
        frame.rect = option.rect.adjusted(1, 1, -1, -1);
        frame.palette = option.palette;
        // Only the enabled and focus states reach the frame, so selection does not change how the
        // field itself is drawn.
        frame.state = option.state & (QStyle::State_Enabled | QStyle::State_HasFocus);
        frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, widget);
        frame.midLineWidth = 0;
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, widget);

        const QString mark = QStringLiteral("\u2026");
        // The mark's advance plus 4 px of spacing is kept free on the right so the text never runs
        // under the mark.
        const int markWidth = option.fontMetrics.horizontalAdvance(mark) + 4;
        // The text starts 6 px in and stops 2 px before the mark area; for example, a 100 px frame
        // with a 10 px mark (markWidth 14) leaves 100 - 6 - 16 = 78 px for the text.
        const QRect textRect = frame.rect.adjusted(kFieldPadding / 2, 0, -markWidth - 2, 0);
        const QString text =
            option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
        // The text colour group follows the option state, so the field greys out along with a
        // disabled grid.
        const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setPen(option.palette.color(group, QPalette::Text));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        // The ellipsis takes the placeholder colour and sits 4 px in from the right edge of the
        // frame.
        painter->setPen(option.palette.color(group, QPalette::PlaceholderText));
        painter->drawText(frame.rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, mark);
        painter->restore();
    }
};

} // namespace

ModeOptionsBar::ModeOptionsBar(const ModeOptionContext& context, QWidget* parent)
    : QWidget(parent), m_prompt(context.prompt)
{
    // Parented to the bar, so the model is destroyed along with it.
    m_model = new ModeOptionModel(context, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTreeWidget(this);
    m_grid->setColumnCount(2);
    m_grid->setHeaderHidden(true);
    m_grid->setHeaderLabels({tr("Option"), tr("Value")});
    m_grid->setAccessibleName(tr("Mode Options"));
    m_grid->setRootIsDecorated(false);
    m_grid->setIndentation(8);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The two columns always fit the bar: no sideways scrolling that could
    // move the labels out of sight.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setAutoScroll(false);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->header()->setStretchLastSection(false);
    // Column 0 fits the longest label and column 1 takes the rest, so the value column is the one
    // that shrinks when the bar narrows.
    m_grid->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grid->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setItemDelegateForColumn(1, new EditableCellDelegate(m_grid));
    // Lets eventFilter turn Return or Enter on the grid into an edit of the current row.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);

    connect(m_grid, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { OnClicked(item); });
    connect(m_model, &ModeOptionModel::rowsChanged, this, &ModeOptionsBar::Fill);
    connect(m_model, &ModeOptionModel::enabledChanged, m_grid, &QWidget::setEnabled);
    connect(m_model, &ModeOptionModel::mrSearchStarted, this, [this](MrSearch* search) {
        new MrSearchDialog(search, this); // shows itself once the instrument searches
    });
    connect(m_model, &ModeOptionModel::selectMenuRequested, this, &ModeOptionsBar::OpenSelectMenu);
    // The enabled state is copied once here; after that, enabledChanged keeps it in step.
    m_grid->setEnabled(m_model->Enabled());
    // Called after the connections, so any rowsChanged it emits reaches Fill.
    m_model->Rebuild();
}

ModeOptionsBar::~ModeOptionsBar() = default;

std::function<void(int, void*)> ModeOptionsBar::TakeOverNotifications()
{
    // After StopListening, notifications reach the model only through the returned receiver, in
    // the order the view passes them on.
    m_model->StopListening();
    // The QPointer turns the receiver into a no-op once the model, and with it the bar, has been
    // destroyed.
    return [model = QPointer<ModeOptionModel>(m_model)](int hint, void* pointer) {
        if (model)
            model->OnNotify(hint, pointer);
    };
}

void ModeOptionsBar::Fill()
{
    // Each rowsChanged rebuilds the whole tree from the current rows.
    m_grid->clear();
    // Rows after a section become its children until the next section; rows before any section go
    // at top level.
    QTreeWidgetItem* section = nullptr;
    const std::vector<ModeOptionRow>& rows = m_model->Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const ModeOptionRow& row = rows[i];
        const int index = int(i);
        const QString tip = ModeOptionToolTip(row);
        if (row.type == ModeOptionRowType::Section) {
            section = new QTreeWidgetItem(m_grid, {row.label});
            QFont bold = section->font(0);
            bold.setBold(true);
            section->setFont(0, bold);
            section->setFirstColumnSpanned(true);
            // Sections are enabled but not selectable, and carry no row index.
            section->setFlags(Qt::ItemIsEnabled);
            section->setExpanded(true);
            section->setToolTip(0, tip);
            continue;
        }
        auto* item = section != nullptr ? new QTreeWidgetItem(section) : new QTreeWidgetItem(m_grid);
        // OnClicked reads this index back to find the row.
        item->setData(0, kRowRole, index);
        item->setToolTip(0, tip);
        item->setToolTip(1, tip);
        switch (row.type) {
        case ModeOptionRowType::Value:
            item->setText(0, row.label);
            item->setText(1, row.valueText);
            // This flag switches the delegate's field painting and extra height on or off for the
            // cell.
            item->setData(1, kEditableRole, row.editable);
            if (!row.editable)
                item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
            break;
        case ModeOptionRowType::Choice: {
            item->setText(0, row.label);
            auto* box = new QComboBox(m_grid);
            box->addItems(row.choices);
            box->setCurrentIndex(row.choiceIndex);
            box->setToolTip(tip);
            box->setAccessibleName(row.label);
            // The box may shrink with the bar; its text is then cut short
            // while the tooltip keeps the whole value.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(4);
            box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            // activated fires only on a user choice, not on the setCurrentIndex above, so filling
            // sends no choices back to the model; index is the row's place at this fill.
            connect(box, &QComboBox::activated, this, [this, index](int choice) { m_model->Choose(index, choice); });
            m_grid->setItemWidget(item, 1, box);
            break;
        }
        case ModeOptionRowType::Button: {
            // The button spans both columns and is placed as the widget of column 0.
            item->setFirstColumnSpanned(true);
            auto* button = new QPushButton(row.label, m_grid);
            button->setToolTip(tip);
            button->setAccessibleName(row.label);
            connect(button, &QPushButton::clicked, this, [this, index] { m_model->Press(index); });
            m_grid->setItemWidget(item, 0, button);
            break;
        }
        case ModeOptionRowType::Section:
            break;
        }
    }
    m_grid->expandAll();
    // The width is measured after every fill; updateGeometry then makes the layout ask for
    // sizeHint again.
    m_contentWidth = ContentWidth();
    updateGeometry();
}

int ModeOptionsBar::ContentWidth() const
{
    const QFontMetrics metrics(m_grid->font());
    QFont boldFont = m_grid->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    // Both side margins of the focus frame plus 8 px of slack; a 1 px margin gives 10 px per cell.
    const int cellMargin = 2 * m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 8;
    // The ellipsis advance plus 6 px, the same room the delegate keeps beside the text (markWidth
    // + 2).
    const int markWidth = metrics.horizontalAdvance(QStringLiteral("\u2026")) + 6;
    int labels = 0;
    int values = 0;
    int spanned = 0;
    // A throwaway combo box measures each choice row the way Qt would size it.
    QComboBox probe;
    probe.setFont(m_grid->font());
    for (const ModeOptionRow& row : m_model->Rows()) {
        switch (row.type) {
        case ModeOptionRowType::Section:
            // Sections and buttons span both columns, so they are compared with the sum of the
            // columns, not with either column alone.
            spanned = std::max(spanned, bold.horizontalAdvance(row.label) + cellMargin);
            break;
        case ModeOptionRowType::Value:
            // Labels include the indentation, because value and choice rows can sit under a
            // section.
            labels = std::max(labels, metrics.horizontalAdvance(row.label) + cellMargin + m_grid->indentation());
            values = std::max(values, metrics.horizontalAdvance(row.valueText) + kFieldPadding + markWidth + cellMargin);
            break;
        case ModeOptionRowType::Choice:
            labels = std::max(labels, metrics.horizontalAdvance(row.label) + cellMargin + m_grid->indentation());
            probe.clear();
            probe.addItems(row.choices);
            values = std::max(values, probe.sizeHint().width() + cellMargin);
            break;
        case ModeOptionRowType::Button:
            // A temporary button is sized for the label, with room for the indentation.
            spanned = std::max(spanned, QPushButton(row.label).sizeHint().width() + m_grid->indentation());
            break;
        }
    }
    const int frame = 2 * m_grid->frameWidth();
    const int scrollBar = m_grid->verticalScrollBar()->sizeHint().width();
    // The widest label plus the widest value, or the widest spanning row if larger, then the frame
    // and scroll bar, capped; for example 150 + 200 = 350 against 300, plus frame 2 and scroll bar
    // 16, gives 368, under the 420 cap.
    return std::min(std::max(labels + values, spanned) + frame + scrollBar, kMaxContentWidth);
}

QSize ModeOptionsBar::sizeHint() const
{
    // Only the width comes from the content; the height stays QWidget's default.
    return {m_contentWidth, QWidget::sizeHint().height()};
}

QSize ModeOptionsBar::minimumSizeHint() const
{
    // The docking area does not get narrower than this: at its default
    // width every value shows whole.
    return {m_contentWidth, QWidget::minimumSizeHint().height()};
}

bool ModeOptionsBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Acts only when an item is current; any other key, or Enter with no current item, goes on
        // to the default handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_grid->currentItem() != nullptr) {
            OnClicked(m_grid->currentItem());
            // The key is consumed so the grid does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ModeOptionsBar::OnClicked(QTreeWidgetItem* item)
{
    const QVariant row = item->data(0, kRowRole);
    // Section items carry no row index, so their variant is invalid and nothing opens.
    if (row.isValid())
        EditRow(row.toInt());
}

void ModeOptionsBar::EditRow(int index)
{
    // An index out of range, for example from a stale item, or a disabled model, is ignored.
    if (index < 0 || size_t(index) >= m_model->Rows().size() || !m_model->Enabled())
        return;
    // The row is copied rather than referenced: exec runs the event loop, and a rebuild during it
    // could leave a reference into Rows() pointing at replaced data.
    const ModeOptionRow row = m_model->Rows()[size_t(index)];
    if (row.type != ModeOptionRowType::Value || !row.editable)
        return;
    // A refresh may rebuild the rows while the dialog is open: the value goes
    // to the row by its key, not by its place.
    const ModeOptionRowKey key = m_model->KeyOf(index);
    ValueEditDialog dialog(ValueEditDialog::KindOf(row.editKind), row.label, row.value, row.unit, row.limits, m_prompt, this);
    // The dialog is modal, and the value is written only when the user accepts it.
    if (dialog.exec() == QDialog::Accepted)
        m_model->SetValue(key, dialog.Value());
}

void ModeOptionsBar::OpenSelectMenu()
{
    // A modal code selection over the model's available codes; the choices go back to the model
    // only on Accepted.
    UmtsCodeDialog dialog(m_model->AvailableCodes(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_model->ApplyCodeSelection(dialog.Choices());
}

} // namespace zev
