/*
 * Serves a priority-method comparison to a Qt table view. The model keeps its own copy of the
 * comparison and the best-row marks, which are computed once at construction. Every cell's text
 * and sort key comes from the functions in compare_methods_rules. The table is flat: a valid
 * parent index has no rows and no columns.
 */
#include "ui/compare_methods/compare_methods_model.h"

#include <QFont>

namespace ui {

CompareMethodsModel::CompareMethodsModel(const calc::MethodComparison& comparison,
                                         platform::LocaleInfo locale, bool currencyStyle,
                                         QObject* parent)
    : QAbstractTableModel(parent),
      comparison_(comparison),
      best_(FindBestRows(comparison)),
      locale_(std::move(locale)),
      currencyStyle_(currencyStyle) {}

int CompareMethodsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : calc::kComparisonRows;
}

int CompareMethodsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kCompareColumns;
}

const calc::MethodOutcome& CompareMethodsModel::outcome(int row) const {
    // There is no bounds check here, so callers must pass a row from 0 to kComparisonRows - 1.
    return comparison_.rows[static_cast<std::size_t>(row)];
}

QVariant CompareMethodsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= calc::kComparisonRows) {
        return {};
    }
    const calc::MethodOutcome& row = outcome(index.row());
    // The best-row arrays are indexed by the row's position in the comparison.
    const auto i = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(
                CellText(row, index.column(), best_, locale_, currencyStyle_));
        // The proxy sorts on this double, so amounts compare as numbers rather than as formatted
        // text.
        case SortRole:
            return SortValue(row, index.column(), best_);
        case Qt::ToolTipRole:
            // Only rows without figures get a tooltip, which shows the calculation's message.
            return row.result.ok() ? QVariant() : QString::fromStdString(row.result.message);
        case Qt::TextAlignmentRole:
            if (index.column() == kColMonths || index.column() == kColTotalInterest ||
                index.column() == kColInterestSaved) {
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            }
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::FontRole:
            // A row is bold when it is best by interest or by time; row 0 is never marked, because
            // FindBestRows starts at row 1.
            if (best_.byInterest[i] || best_.byTime[i]) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant CompareMethodsModel::headerData(int section, Qt::Orientation orientation,
                                         int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kCompareColumns) {
        // Only horizontal display titles are given; any other request gets an empty QVariant.
        return QString::fromLatin1(kCompareColumnTitles[static_cast<std::size_t>(section)]);
    }
    return {};
}

}  // namespace ui
