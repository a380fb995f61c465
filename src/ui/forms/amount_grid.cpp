/*
 * Implements the amount grid's text model, its cell editor delegate and the table view. The model
 * keeps one name string and one amount string per row, and puts the amount column at 0 or at 1
 * depending on nameColumn. The delegate's editors write each edit straight into the model, filter
 * typed keys in amount cells, and turn Escape and Enter into the grid's escapePressed and cellLeft
 * signals. The grid formats, tidies, validates and reads the amount texts, and emits cellLeft when
 * the current cell changes, except during focusAmount's own move.
 */
#include "ui/forms/amount_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "app/common/typed_text.h"
#include "calc/amount_format.h"

namespace ui {
namespace {

// The cell editor: names up to their length; amounts take only the keys of an amount
// field. Every change goes into the model at once, so the grid's texts are always what
// the user sees. Escape belongs to the form, Enter also marks the grid as changed.
class AmountCellDelegate final : public QStyledItemDelegate {
  public:
    // Parented to the grid, so it is deleted with it; the options are kept as a copy.
    AmountCellDelegate(AmountGrid& grid, const AmountGridOptions& options)
        : QStyledItemDelegate(&grid), grid_(grid), options_(options) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // Whether an editor is for an amount or a name is decided from its column, and the filter
        // below tells the two apart by object name.
        const bool amount = index.column() == grid_.cells().amountColumn();
        editor->setObjectName(amount ? QStringLiteral("edtAmountCell")
                                     : QStringLiteral("edtNameCell"));
        editor->setAccessibleName(amount ? QStringLiteral("Payment") : QStringLiteral("Name"));
        if (amount)
            editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            editor->setMaxLength(options_.nameLength);
        // textEdited fires only for user edits, so each keystroke is committed at once; the
        // const_cast is needed because createEditor is const while commitData is a signal.
        connect(editor, &QLineEdit::textEdited, this, [this, editor] {
            Q_EMIT const_cast<AmountCellDelegate*>(this)->commitData(editor);
        });
        Q_UNUSED(option);
        return editor;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(watched);
        if (editor == nullptr || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Consumed so the base filter never handles Escape; the form decides what Escape
            // means.
            Q_EMIT grid_.escapePressed();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Passed on after the signal so the base filter still commits the text and closes the
            // editor.
            Q_EMIT grid_.cellLeft();
            return QStyledItemDelegate::eventFilter(watched, event);
        }
        const QString typed = key->text();
        // Only plain typed characters are checked; keys with Ctrl or Alt (such as shortcuts) pass
        // unfiltered, as do keys that produce no text.
        if (editor->objectName() == QStringLiteral("edtAmountCell") && !typed.isEmpty() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            !amountKeyAllowed(typed.toStdString(), editor->text().toStdString(), options_.locale,
                              options_.currency, options_.decimalGuard))
            return true;  // dropped silently
        return QStyledItemDelegate::eventFilter(watched, event);
    }

  private:
    AmountGrid& grid_;
    const AmountGridOptions options_;
};

}  // namespace

// ---- The model

AmountGridModel::AmountGridModel(const AmountGridOptions& options, QObject* parent)
    : QAbstractTableModel(parent),
      options_(options),
      names_(static_cast<std::size_t>(options.rows)),
      amounts_(static_cast<std::size_t>(options.rows)) {}

int AmountGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an item never has children.
    return parent.isValid() ? 0 : options_.rows;
}

int AmountGridModel::columnCount(const QModelIndex& parent) const {
    // One column without names, two with them.
    return parent.isValid() ? 0 : amountColumn() + 1;
}

QVariant AmountGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool amount = index.column() == amountColumn();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Display and edit both return the stored text, so an editor opens on exactly what the
            // cell shows.
            return amount ? amountText(index.row()) : name(index.row());
        case Qt::TextAlignmentRole:
            return amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

bool AmountGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only EditRole writes; any other role is refused and the model is unchanged.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.column() == amountColumn())
        setAmountText(index.row(), value.toString());
    else
        setName(index.row(), value.toString());
    return true;
}

Qt::ItemFlags AmountGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant AmountGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return options_.rowLabel + QString::number(section + 1);
    return section == amountColumn() ? QStringLiteral("Payment") : QStringLiteral("Name");
}

void AmountGridModel::setName(int row, const QString& text) {
    names_[static_cast<std::size_t>(row)] = text;
    const QModelIndex i = index(row, 0);
    // dataChanged makes the view repaint the one changed cell.
    Q_EMIT dataChanged(i, i);
}

void AmountGridModel::setAmountText(int row, const QString& text) {
    amounts_[static_cast<std::size_t>(row)] = text;
    const QModelIndex i = index(row, amountColumn());
    Q_EMIT dataChanged(i, i);
}

// ---- The grid

AmountGrid::AmountGrid(AmountGridOptions options, QWidget* parent)
    : QTableView(parent), options_(std::move(options)) {
    model_ = new AmountGridModel(options_, this);
    setModel(model_);
    setItemDelegate(new AmountCellDelegate(*this, options_));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key press starts editing, so typing over a selected cell opens its editor with that key.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    // Without a row label the row headers are hidden.
    verticalHeader()->setVisible(!options_.rowLabel.isEmpty());
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // Cursor moves made by focusAmount set moving_ and do not count as the user leaving a
        // cell.
        if (!moving_)
            Q_EMIT cellLeft();
    });
}

void AmountGrid::showAmount(int row, double value) {
    model_->setAmountText(row, QString::fromStdString(calc::FormatAmount(
                                   value, 2, options_.currency, options_.locale)));
}

bool AmountGrid::hasFocusInside() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == this || isAncestorOf(focus));
}

void AmountGrid::tidy() {
    // While the focus is in the grid or its editor, the current row is skipped so its text is not
    // rewritten under the user; with the focus elsewhere, -1 matches no row and every row is
    // tidied.
    const int editing = hasFocusInside() ? currentIndex().row() : -1;
    for (int row = 0; row < options_.rows; ++row) {
        if (row == editing)
            continue;
        const std::optional<std::string> tidied = tidyAmountText(
            model_->amountText(row).toStdString(), options_.locale, options_.currency);
        // Rewritten only when the text differs, so unchanged cells emit no dataChanged; a text
        // that does not read as an amount is left as typed.
        if (tidied && QString::fromStdString(*tidied) != model_->amountText(row))
            model_->setAmountText(row, QString::fromStdString(*tidied));
    }
}

std::optional<int> AmountGrid::firstInvalidRow() const {
    for (int row = 0; row < options_.rows; ++row) {
        // Stops at the first failing row, so the lowest bad row is returned.
        if (!app::readNonNegativeAmount(model_->amountText(row).toStdString(), options_.locale))
            return row;
    }
    return std::nullopt;
}

std::vector<double> AmountGrid::payments() const {
    // An unreadable cell counts as 0 here; callers check firstInvalidRow first.
    std::vector<double> values(static_cast<std::size_t>(options_.rows), 0.0);
    for (int row = 0; row < options_.rows; ++row)
        values[static_cast<std::size_t>(row)] =
            app::readNonNegativeAmount(model_->amountText(row).toStdString(), options_.locale)
                .value_or(0.0);
    return values;
}

void AmountGrid::focusAmount(int row) {
    const QModelIndex cell = model_->index(row, model_->amountColumn());
    // The flag is up only around setCurrentIndex, so this move emits no cellLeft.
    moving_ = true;
    setCurrentIndex(cell);
    moving_ = false;
    scrollTo(cell);
    setFocus(Qt::OtherFocusReason);
    // Opens the editor at once, so the user can retype the bad amount without another key.
    edit(cell);
}

void AmountGrid::fitRowsToFont() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    if (options_.nameColumn) {
        // The amount column takes a large amount with its currency; the names the rest.
        const QString widest = QString::fromStdString(
            calc::FormatAmount(99999999.99, 2, options_.currency, options_.locale));
        // The default stretch of the last column is turned off so the name column takes the spare
        // width instead.
        horizontalHeader()->setStretchLastSection(false);
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
        horizontalHeader()->resizeSection(1, fontMetrics().horizontalAdvance(widest) + 12);
    }
}

void AmountGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT escapePressed();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter without an open editor counts as leaving the cell and is not passed to the view.
        Q_EMIT cellLeft();
        return;
    }
    // Tab walks the cells; Ctrl+Tab leaves the grid for the next control.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // Plain Tab falls through to the view and moves between cells.
        QWidget::focusNextPrevChild(!back);
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace ui
