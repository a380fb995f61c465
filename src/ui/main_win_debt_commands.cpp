// The main window's debt commands: add, edit, delete, remove all, re-order, help.

#include <QListWidget>
#include <algorithm>

#include "calc/priorities.h"
#include "ui/debt_sort.h"
#include "ui/main_win.h"
#include "ui/main_win_support.h"

namespace ui {

using namespace main_win_detail;

// ---------------------------------------------------------------- commands

void TMainWin::DoAdd() {
    // kMaxDebts bounds the list; at the limit Add does nothing and says nothing.
    if (plan_.NumDebts >= plan::kMaxDebts)
        return;
    DebtEntryMode = 1;
    // The new debt takes the slot after the last: with 3 debts CurrentDebt is 4. The callback is
    // given to the entry form so it can refresh the list.
    plan_.CurrentDebt = plan_.NumDebts + 1;
    if (services_.debtEntry)
        services_.debtEntry(this, plan_, DebtEntryMode, [this] { ReloadDebtBox(); });
    // When the form adds nothing, NumDebts is still 3 and CurrentDebt falls back to 3, the last
    // debt.
    if (plan_.CurrentDebt > plan_.NumDebts)
        plan_.CurrentDebt = plan_.NumDebts;
    // Priorities are recomputed before the list is redrawn, so the list shows them.
    SetPriorities();
    ReloadDebtBox();
}

void TMainWin::DoEdit() {
    DebtEntryMode = 2;
    // Row -1, no selection, gives 0, which the range check below stops.
    plan_.CurrentDebt = lstbxDebt->currentRow() + 1;
    if (plan_.CurrentDebt < 1 || plan_.CurrentDebt > lstbxDebt->count())
        return;
    if (services_.debtEntry)
        services_.debtEntry(this, plan_, DebtEntryMode, [this] { ReloadDebtBox(); });
    SetPriorities();
    ReloadDebtBox();
}

void TMainWin::DoDelete() {
    plan_.CurrentDebt = lstbxDebt->currentRow() + 1;
    if (platform::ask(*services_.boxes, "Warning", "Are you sure you want to delete this Debt?",
                      platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                      static_cast<QWidget*>(this),
                      platform::MsgAnswer::No) != platform::MsgAnswer::Yes)
        return;
    plan::removeDebt(plan_.ActivePlan, plan_.NumDebts, plan_.CurrentDebt);
    // CurrentDebt is the 1-based debt just removed; clamping keeps it a valid debt, so deleting
    // debt 3 of 3 leaves it at 2 when NumDebts drops to 2.
    plan_.CurrentDebt = std::min(plan_.CurrentDebt, plan_.NumDebts);
    ReloadDebtBox();
}

void TMainWin::DoClear() {
    if (platform::ask(*services_.boxes, "Warning", "Are you sure you want to delete all debts?",
                      platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                      static_cast<QWidget*>(this),
                      platform::MsgAnswer::No) != platform::MsgAnswer::Yes)
        return;
    // Every slot of the array is reset, not only the first NumDebts.
    for (plan::TDebtRec& debt : plan_.ActivePlan.Debts)
        plan::resetDebtSlot(debt);
    plan_.CurrentDebt = 0;
    plan_.NumDebts = 0;
    ReloadDebtBox();
}

void TMainWin::sortBy(int key, bool descending) {
    // The int key is cast back to DebtSortKey, so callers must pass one of its values.
    SortDebts(plan_.ActivePlan, plan_.NumDebts, static_cast<DebtSortKey>(key), descending);
    ReloadDebtBox();
    EnableDisable();
}

void TMainWin::mnuOrderAlphaClick() {
    // The "Click" handlers sort ascending; the "Up" ones pass descending.
    sortBy(static_cast<int>(DebtSortKey::Name), false);
}
void TMainWin::MenuOrderAlphaUp() {
    sortBy(static_cast<int>(DebtSortKey::Name), true);
}
void TMainWin::mnuOrderPriorClick() {
    sortBy(static_cast<int>(DebtSortKey::Priority), false);
}
void TMainWin::MenuOrderPriorUp() {
    sortBy(static_cast<int>(DebtSortKey::Priority), true);
}
void TMainWin::mnuOrderPayDayClick() {
    sortBy(static_cast<int>(DebtSortKey::PayDay), false);
}
void TMainWin::MenuOrderPayDayUp() {
    sortBy(static_cast<int>(DebtSortKey::PayDay), true);
}

void TMainWin::WMHelp() {
    if (services_.showHelp)
        services_.showHelp("Main_Window.htm");
}

}  // namespace ui
