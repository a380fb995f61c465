/*
 * Paints each debt list row from the texts the Source callbacks give, laid out in a DebtGrid built
 * from the list's current width, and answers screen reader queries with the spoken form of the
 * same texts. Each Source callback is checked before use: without scaleX the scale is 1.0, without
 * rowTexts the row is blank, and once stopped returns true nothing is painted or spoken.
 */
#include "ui/debt_list_delegate.h"

#include <QListWidget>
#include <QPainter>

#include "app/common/activity_trail.h"

namespace ui {

void DebtListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (source_.stopped && source_.stopped())
        return;
    const int row = index.row();
    // Records the row in the activity trail for as long as this paint runs.
    app::ScopedActivity activity("TMainWin.lstBxDebtDrawItem: Index: " + std::to_string(row));

    const QWidget* list = option.widget;
    // Uses the list widget's width when there is one, so the columns line up with the grid the
    // titles and totals use; the item rectangle is only the fallback.
    const DebtGrid grid(list ? list->width() : option.rect.width(),
                        source_.scaleX ? source_.scaleX() : 1.0);
    const QRect r = option.rect;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette& palette = option.palette;

    // The pen, font and colours set below are undone by restore() at the end, so they do not leak
    // into painting done later with the same painter.
    painter->save();
    painter->fillRect(r, selected ? palette.highlight() : palette.base());
    painter->setFont(option.font);
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());

    const DebtRowTexts t = source_.rowTexts ? source_.rowTexts(row) : DebtRowTexts{};
    const int left = r.left();
    // The name is left-aligned from 2 pixels in to 2 pixels before the first grey line at unit 5.
    const QRect nameRect(left + DebtGrid::kNameLeft, r.top(), grid.at(5) - DebtGrid::kNameLeft - 2,
                         r.height());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromStdString(t.name));
    const std::array<const std::string*, 6> columns{&t.balance, &t.minimum,  &t.current,
                                                    &t.rate,    &t.priority, &t.payDay};
    const std::array<int, 6> rights = grid.rightEdges();
    // Each value column starts at the grey line before it and ends at its right edge. With unit 20
    // the balance cell runs from 100 to 158, so it is 58 pixels wide.
    const std::array<int, 6> lefts{grid.at(5),  grid.at(8),  grid.at(11),
                                   grid.at(14), grid.at(18), grid.at(19)};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const QRect cell(left + lefts[c], r.top(), rights[c] - lefts[c], r.height());
        painter->drawText(cell, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                          QString::fromStdString(*columns[c]));
    }

    painter->setPen(QPen(QColor(128, 128, 128), 1, Qt::SolidLine));
    for (int units : DebtGrid::kLines) {
        const int x = left + grid.at(units);
        painter->drawLine(x, r.top(), x, r.bottom());
    }
    // The row separator is drawn one pixel above the bottom of the row rectangle.
    painter->drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
    painter->restore();
}

QSize DebtListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Every row has the same height, set through setRowHeight, which defaults to 17.
    return {option.rect.width(), rowHeight_};
}

QString DebtListDelegate::spokenRow(int row) const {
    if (!source_.rowTexts || (source_.stopped && source_.stopped()))
        return {};
    return QString::fromStdString(DebtRowSpokenText(source_.rowTexts(row)));
}

QVariant DebtListItem::data(int role) const {
    // Only the accessible text of an item that sits in a list is replaced; its row number comes
    // from its position in that list. Every other role keeps the normal item data.
    if (role == Qt::AccessibleTextRole && delegate_ != nullptr && listWidget() != nullptr)
        return delegate_->spokenRow(listWidget()->row(this));
    return QListWidgetItem::data(role);
}

}  // namespace ui
