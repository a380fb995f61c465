#pragma once

// Draws the rows of the main window's debt list: the texts in the 20-unit column grid,
// grey column lines and a line under each row; and gives assistive technology the same
// texts, read out row by row (DebtListItem).

#include <QListWidgetItem>
#include <QStyledItemDelegate>
#include <functional>

#include "ui/debt_grid.h"

namespace ui {

class DebtListDelegate : public QStyledItemDelegate {
  public:
    struct Source {
        std::function<DebtRowTexts(int row)> rowTexts;
        std::function<double()> scaleX;
        std::function<bool()> stopped;  // ShutdownDone: draw nothing any more
    };

    DebtListDelegate(Source source, QObject* parent)
        : QStyledItemDelegate(parent), source_(std::move(source)) {}

    void setRowHeight(int height) { rowHeight_ = height; }
    int rowHeight() const { return rowHeight_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // What a screen reader says for a row: DebtRowSpokenText of the row's texts.
    QString spokenRow(int row) const;

  private:
    Source source_;
    int rowHeight_ = 17;
};

// A row of the debt list: shows its debt's name; assistive technology asks it
// (Qt::AccessibleTextRole) for the whole row as the delegate draws it, so what is read out
// is always what is on screen.
class DebtListItem : public QListWidgetItem {
  public:
    DebtListItem(const QString& name, const DebtListDelegate* delegate)
        : QListWidgetItem(name), delegate_(delegate) {}

    QVariant data(int role) const override;

  private:
    const DebtListDelegate* delegate_;
};

}  // namespace ui
