#pragma once

// The table of the "Compare Priority Methods" window: one row per entry of the comparison
// (row 0 "Current Plan", rows 1..11 the methods, in that order), the columns of
// compare_methods_rules.h. The view sorts through a proxy on SortRole.

#include <QAbstractTableModel>

#include "calc/method_comparison.h"
#include "platform/locale_info.h"
#include "ui/compare_methods/compare_methods_rules.h"

namespace ui {

class CompareMethodsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    static constexpr int SortRole = Qt::UserRole;

    CompareMethodsModel(const calc::MethodComparison& comparison, platform::LocaleInfo locale,
                        bool currencyStyle, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const calc::MethodOutcome& outcome(int row) const;
    const BestRows& best() const { return best_; }

  private:
    calc::MethodComparison comparison_;
    BestRows best_;
    platform::LocaleInfo locale_;
    bool currencyStyle_ = false;
};

}  // namespace ui
