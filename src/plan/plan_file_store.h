#pragma once

// The data file of plans (Debts4.dat): a bare sequence of 13044-byte records, record k at
// byte 13044*k, no header. Record numbers are positions; deleting a record renumbers the
// ones after it. Every operation opens the file, does its work and closes it again.
//
// Writing replaces the whole file through a temporary file (platform/safe_file_write.h):
// a write that fails part-way, a full disk or a killed process leaves the previous file
// exactly as it was. Trailing bytes that do not make a whole record are ignored by every
// reader and dropped when the file is next written.
//
// The store shows no box and throws nothing: an operation that fails returns the message
// for the window that called it to show (the command-line tool prints its text).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plan/plan_file_io.h"
#include "plan/plan_state.h"
#include "platform/box_message.h"

namespace plan {

// One plan of the list: its name (UTF-8) and record number.
struct PlanListEntry {
    std::string planName;
    int recordNumber = 0;
};

enum class LoadResult {
    Loaded,            // the asked-for record is now the active plan
    LoadedRecordZero,  // it could not be read; record 0 was loaded instead, PlanIndex 0
    NotOpened,         // the file could not be opened; nothing changed
    Failed,            // no record could be read; the plans are unchanged
};

enum class DeleteResult {
    Deleted,
    NotOpened,     // the file could not be opened: the "Disk Error" message
    NoSuchRecord,  // k is not a record of the file; nothing changed, no message
    Failed,        // reading or rewriting the file failed; nothing changed
};

// What a store operation gives: its value and, when it failed, the message the window
// shows in a box.
template <typename T = std::monostate>
struct StoreResult {
    T value{};
    std::optional<platform::BoxMessage> failure;
    // Something the user is told after the operation succeeded (trailing bytes of the
    // file kept in a side file before it was rewritten).
    std::optional<platform::BoxMessage> notice;

    bool ok() const { return !failure.has_value(); }
};

class PlanFileStore {
  public:
    explicit PlanFileStore(std::string dataFilePath) : path_(std::move(dataFilePath)) {}

    const std::string& DataFilePath() const { return path_; }

    // TfrmOpenDebt.LoadInClients: every record's name and number, in file order; empty
    // when the file cannot be opened (no message). A read error inside the file gives the
    // records before it and the message "Unable to read Debt Information." (caption "Disk
    // Error") with the system's message and the path.
    StoreResult<std::vector<PlanListEntry>> LoadInClients() const;

    // TfrmOpenDebt.GetTheClient: loads record k into SavedPlan and ActivePlan, repairs a
    // record older than 3.2 in ActivePlan only, takes PlanPassword from it and sets
    // NumDebts from DebtCount (at most 50). The record is checked first (validateRecord):
    // its damaged fields take their values in `newPlan` in both plans, the file stays as
    // it is, and RepairsOnLoad lists them (empty for a sound record) for the caller to tell
    // the user. When record k cannot be read and k is not 0, PlanIndex becomes 0 and record
    // 0 is loaded instead. The caller sets PlanIndex to k beforehand and afterwards shows
    // the plan (title, debt list, reduction plan).
    LoadResult GetTheClient(int k, PlanState& state, const TClientRec& newPlan) const;

    // TMainWin.SaveAClient: writes "4.0" and NumDebts into ActivePlan, then writes it at
    // PlanIndex, or after the last record when `append` is set (or when PlanIndex names
    // no record of the file). On success SavedPlan := ActivePlan and PlanIndex := the
    // record written, and RepairsOnLoad is cleared; the caller then sets the window title.
    // Bytes after the last whole record are kept in a side file first, and `notice` says
    // where. On failure the file, SavedPlan and PlanIndex stay as they were and the result
    // carries the warning
    // "Unable to save debt information due to the following error:" with the system's
    // message and the path (caption `displayName` + " Error").
    StoreResult<> SaveAClient(PlanState& state, bool append, std::string_view displayName) const;

    // Deletes record k and moves the later ones down. PlanIndex follows: -1 when k was the
    // open plan, one less when k came before it. A file that cannot be opened for writing
    // gives NotOpened with the warning "Unable to delete Debt Information." (caption "Disk
    // Error"). A failed read or rewrite gives Failed with that warning followed by the
    // system's message and the path, and changes nothing, PlanIndex included. Bytes
    // after the last whole record are kept in a side file first (`notice` says where).
    StoreResult<DeleteResult> deleteRecord(int k, PlanState& state,
                                           std::string_view displayName) const;

  private:
    std::string path_;
};

}  // namespace plan
