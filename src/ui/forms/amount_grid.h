#pragma once

// The amount grid of the budget and extra payments forms: a table of rows with an
// optional name column and one amount column, over a model that holds the cells' texts
// (the form's working copy of the plan's arrays). The cell editor filters keys like every
// amount field; the grid tidies its amount cells, finds the first one that is not a
// payment and puts the cursor into a cell.

#include <QAbstractTableModel>
#include <QTableView>
#include <optional>
#include <vector>

#include "platform/locale_info.h"
#include "ui/forms/amount_text.h"

namespace ui {

struct AmountGridOptions {
    int rows = 0;
    bool nameColumn = false;  // a "Name" column before the "Payment" column
    int nameLength = 17;      // longest name the editor takes
    QString rowLabel;         // row headers read rowLabel + n ("Month 1"); none when empty
    DecimalGuard decimalGuard = DecimalGuard::SameSeparator;
    platform::LocaleInfo locale;
    bool currency = false;  // "Currency String Screen Grids"
};

class AmountGridModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    AmountGridModel(const AmountGridOptions& options, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int amountColumn() const { return options_.nameColumn ? 1 : 0; }
    QString name(int row) const { return names_[static_cast<std::size_t>(row)]; }
    void setName(int row, const QString& text);
    QString amountText(int row) const { return amounts_[static_cast<std::size_t>(row)]; }
    void setAmountText(int row, const QString& text);

  private:
    const AmountGridOptions options_;
    std::vector<QString> names_;
    std::vector<QString> amounts_;
};

class AmountGrid final : public QTableView {
    Q_OBJECT

  public:
    AmountGrid(AmountGridOptions options, QWidget* parent);

    AmountGridModel& cells() { return *model_; }
    const AmountGridModel& cells() const { return *model_; }
    int rows() const { return options_.rows; }

    // A row's amount cell shows `value` with 2 decimals (and the currency when the grid
    // carries it).
    void showAmount(int row, double value);
    // Rewrites every amount cell that reads as a payment in that format, except the row
    // being edited (the current row while the grid has the focus).
    void tidy();
    // The first row whose amount is not a payment of 0 or more; nothing when all are.
    std::optional<int> firstInvalidRow() const;
    // The amounts of all rows (empty cells 0); only when firstInvalidRow() is empty.
    std::vector<double> payments() const;
    // Puts the cursor into a row's amount cell, ready to type.
    void focusAmount(int row);
    // Rows follow the font: its height plus 4 pixels; the amount column fits a large
    // amount, the name column takes the rest.
    void fitRowsToFont();
    bool hasFocusInside() const;

  Q_SIGNALS:
    // The user selected another cell or pressed Enter.
    void cellLeft();
    // Escape in the grid or in a cell editor.
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    AmountGridOptions options_;
    AmountGridModel* model_ = nullptr;
    bool moving_ = false;  // a move by the program, not by the user
};

}  // namespace ui
