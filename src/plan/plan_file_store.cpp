/*
 * Implements the plan store on top of the record file helpers, opening the file afresh in each
 * operation and closing it before returning. Listing and loading read single records in place, and
 * loading passes each record through validateRecord and the old-record repair. Saving and deleting
 * read all whole records into a byte string, edit it, and write it back through
 * replaceRecordFileKeepingTail, which first keeps any partial tail in a side file. Both then move
 * PlanState's PlanIndex to match the new positions. Errors become BoxMessage values carried in the
 * result.
 */
#include "plan/plan_file_store.h"

#include <cerrno>
#include <cstddef>

#include "plan/record_repair.h"
#include "plan/record_validation.h"

namespace plan {
namespace {

// Holding the size as long long makes record offsets such as k * kRecordSize 64-bit arithmetic, so
// large record numbers do not overflow int.
constexpr long long kRecordSize = static_cast<long long>(kClientRecSize);
constexpr const char* kDiskErrorCaption = "Disk Error";

// A file error as the Open dialog reports it: its designed sentence, then the system's
// message and the path.
platform::BoxMessage diskError(const std::string& sentence, const std::string& why,
                               const std::string& path) {
    return {kDiskErrorCaption, sentence + "\r\n" + why + "\r\n" + path, platform::MsgIcon::Warning};
}

// Loads record k into the state as a successful TfrmOpenDebt.GetTheClient does.
bool loadRecord(const FileHandle& file, int k, PlanState& state, const TClientRec& newPlan) {
    TClientRec rec;
    if (!readRecord(file, k, rec))
        return false;
    // Whether the record is old is decided on the bytes as read, before validation can reset any
    // field.
    const bool old = needsOldRecordRepair(rec);
    // Damaged fields are reset in memory only; the plan counts as changed until it is saved.
    RecordValidation checked = validateRecord(rec, newPlan);
    // SavedPlan keeps the validated record without the old-record repair, so a repaired ActivePlan
    // differs from it and the plan shows as changed.
    state.SavedPlan = checked.record;
    state.ActivePlan = checked.record;
    state.RepairsOnLoad = std::move(checked.repairs);
    // The stored record keeps its values; the repair reaches the file with the next save.
    if (old)
        repairOldRecord(state.ActivePlan);
    state.PlanPassword = state.ActivePlan.Password.bytes();
    state.NumDebts = loadedDebtCount(state.ActivePlan);
    return true;
}

}  // namespace

StoreResult<std::vector<PlanListEntry>> PlanFileStore::LoadInClients() const {
    StoreResult<std::vector<PlanListEntry>> result;
    std::vector<PlanListEntry>& list = result.value;
    const FileHandle file = openForReading(path_);
    // A file that cannot be opened, whether missing or not, gives an empty list with no failure.
    if (!file.isOpen())
        return result;
    int count = 0;
    try {
        count = recordCountOf(file);
    } catch (const PlanFileError& e) {
        result.failure = diskError("Unable to read Debt Information.", e.what(), path_);
        return result;
    }
    list.reserve(static_cast<std::size_t>(count));
    // Only the name of each record is needed, so only its bytes are read.
    constexpr std::size_t nameOffset = offsetof(TClientRec, PlanName);
    for (int k = 0; k < count; ++k) {
        ShortText<60> name;
        // Cleared before each read so that a short read without a system error reports reading
        // beyond the end.
        errno = 0;
        if (!readAt(file, k * kRecordSize + static_cast<long long>(nameOffset),
                    reinterpret_cast<char*>(&name), sizeof name)) {
            result.failure =
                diskError("Unable to read Debt Information.",
                          errno != 0 ? lastSystemError() : "Read beyond end of file", path_);
            return result;
        }
        list.push_back({name.text(), k});
    }
    return result;
}

LoadResult PlanFileStore::GetTheClient(int k, PlanState& state, const TClientRec& newPlan) const {
    const FileHandle file = openForReading(path_);
    if (!file.isOpen())
        return LoadResult::NotOpened;
    if (loadRecord(file, k, state, newPlan))
        return LoadResult::Loaded;
    if (k == 0)
        return LoadResult::Failed;
    // PlanIndex is set to 0 before the second attempt, so it stays 0 even when record 0 also fails
    // and the result is Failed.
    state.PlanIndex = 0;
    return loadRecord(file, 0, state, newPlan) ? LoadResult::LoadedRecordZero : LoadResult::Failed;
}

StoreResult<> PlanFileStore::SaveAClient(PlanState& state, bool append,
                                         std::string_view displayName) const {
    // The version and debt count are written into ActivePlan before the file is opened, so they
    // remain there even when the save fails.
    state.ActivePlan.Version.setBytes("4.0");
    state.ActivePlan.DebtCount = static_cast<std::uint16_t>(state.NumDebts);

    std::string error;
    std::string records;
    std::string tail;
    {
        const FileHandle file = openForReadingAndWriting(path_);
        if (file.isOpen()) {
            try {
                records = readWholeRecords(file, &tail);
            } catch (const PlanFileError& e) {
                error = e.what();
            }
        } else if (file.errorCode() != ENOENT) {
            error = file.errorText();
        }
    }
    std::string keptIn;

    int target = -1;
    if (error.empty()) {
        const int count = static_cast<int>(records.size() / kClientRecSize);
        // Writing past the end would leave a gap of empty records: append instead.
        target = append || state.PlanIndex < 0 || state.PlanIndex > count ? count : state.PlanIndex;
        const auto offset = static_cast<std::size_t>(target) * kClientRecSize;
        if (target == count) {
            records.append(recordBytes(state.ActivePlan));
        } else {
            records.replace(offset, kClientRecSize, recordBytes(state.ActivePlan));
        }
        // The call's return value is not tested; success is judged by whether `error` is still
        // empty below.
        replaceRecordFileKeepingTail(path_, records, tail, &error, &keptIn);
    }

    StoreResult<> result;
    if (!error.empty()) {
        result.failure =
            platform::BoxMessage{std::string(displayName) + " Error",
                                 "Unable to save debt information due to the following error:\r\n" +
                                     error + "\r\n" + path_,
                                 platform::MsgIcon::Warning};
        return result;
    }
    state.SavedPlan = state.ActivePlan;
    state.RepairsOnLoad.clear();
    state.PlanIndex = target;
    if (!keptIn.empty())
        result.notice = trailingBytesKeptMessage(displayName, path_, keptIn);
    return result;
}

StoreResult<DeleteResult> PlanFileStore::deleteRecord(int k, PlanState& state,
                                                      std::string_view displayName) const {
    constexpr const char* kCannotDelete = "Unable to delete Debt Information.";
    StoreResult<DeleteResult> result;
    std::string records;
    std::string tail;
    {
        const FileHandle file = openForReadingAndWriting(path_);
        // Unlike saving, a missing file is reported here as NotOpened.
        if (!file.isOpen()) {
            result.value = DeleteResult::NotOpened;
            result.failure =
                platform::BoxMessage{kDiskErrorCaption, kCannotDelete, platform::MsgIcon::Warning};
            return result;
        }
        try {
            records = readWholeRecords(file, &tail);
        } catch (const PlanFileError& e) {
            result.value = DeleteResult::Failed;
            result.failure = diskError(kCannotDelete, e.what(), path_);
            return result;
        }
    }
    const int count = static_cast<int>(records.size() / kClientRecSize);
    // An out-of-range k returns before any rewrite, so trailing bytes are neither kept nor
    // dropped.
    if (k < 0 || k >= count) {
        result.value = DeleteResult::NoSuchRecord;
        return result;
    }

    records.erase(static_cast<std::size_t>(k) * kClientRecSize, kClientRecSize);
    std::string error;
    std::string keptIn;
    if (!replaceRecordFileKeepingTail(path_, records, tail, &error, &keptIn)) {
        result.value = DeleteResult::Failed;
        result.failure = diskError(kCannotDelete, error, path_);
        return result;
    }
    // Example: with PlanIndex 4, deleting 2 makes it 3, deleting 4 makes it -1, and deleting 6
    // leaves it at 4.
    if (k == state.PlanIndex) {
        state.PlanIndex = -1;
    } else if (k < state.PlanIndex) {
        --state.PlanIndex;
    }
    result.value = DeleteResult::Deleted;
    if (!keptIn.empty())
        result.notice = trailingBytesKeptMessage(displayName, path_, keptIn);
    return result;
}

}  // namespace plan
