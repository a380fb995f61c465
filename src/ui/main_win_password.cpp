// The main window's part of the data file's password: the change command.

#include "plan/plan_file_store.h"
#include "plan/plan_password.h"
#include "ui/main_win.h"
#include "ui/open_save/frm_open_debt.h"

namespace ui {

void TMainWin::mnuPasswordClick() {
    if (!services_.password)
        return;
    const std::optional<std::string> password = services_.password(this, plan_.PlanPassword);
    if (password)
        UpdateAllClients(*password);
}

void TMainWin::UpdateAllClients(const std::string& password) {
    // Only a plan that really reached the file lets the records change: a cancelled name
    // question or a failed write keeps the unsaved plan and every password as it was.
    bool written = false;
    DoSave(&written);
    if (!written)
        return;
    const int remembered = plan_.PlanIndex;
    const plan::StoreResult<> updated =
        plan::UpdateAllClients(state_.DataFilePath, password, state_.DisplayName);
    if (!updated.ok()) {
        platform::showMessage(*services_.boxes, *updated.failure, static_cast<QWidget*>(this));
        return;
    }
    if (updated.notice)
        platform::showMessage(*services_.boxes, *updated.notice, static_cast<QWidget*>(this));
    plan_.PlanPassword = password;
    // The reloaded plan carries the password as stored.
    const plan::LoadResult result = loadPlan(remembered);
    if (result == plan::LoadResult::Loaded || result == plan::LoadResult::LoadedRecordZero)
        showLoadedPlan();
    // The backup after a save must not keep the password the records had before.
    if (config_->BackupOnSave)
        requestBackup();
}

}  // namespace ui
