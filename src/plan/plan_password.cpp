/*
 * Reads and rewrites the password field that every plan record carries, using the same whole-file
 * snapshot and replace as the plan store. FirstPlanPassword scans records in order through
 * readRecord and stops at the first non-empty password. UpdateAllClients loads all whole records,
 * rewrites each one in memory and replaces the file once, keeping any trailing partial bytes in a
 * side file. Neither function treats a missing data file as an error.
 */
#include "plan/plan_password.h"

#include <cerrno>
#include <cstring>

#include "plan/plan_file_io.h"
#include "plan/record_repair.h"
#include "platform/cp1252.h"

namespace plan {
namespace {

platform::BoxMessage passwordError(std::string_view displayName, const std::string& sentence,
                                   const std::string& why) {
    return {std::string(displayName) + " Error", sentence + "\r\n" + why,
            platform::MsgIcon::Warning};
}

}  // namespace

void setRecordPassword(TClientRec& rec, std::string_view password) {
    // The field is zeroed before writing so that its bytes past the new password are zero.
    std::memset(rec.Password.chars, 0, sizeof rec.Password.chars);
    // Example: a 20-byte password keeps only its first 15 bytes.
    rec.Password.setBytes(password.substr(0, kMaxPasswordLength));
}

std::optional<std::string> passwordBytesFromText(std::string_view utf8) {
    std::string bytes = platform::utf8ToCp1252(utf8);
    // A character without a byte of its own comes back as "?" and no longer matches.
    if (platform::cp1252ToUtf8(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

StoreResult<std::string> FirstPlanPassword(const std::string& dataFilePath,
                                           std::string_view displayName) {
    constexpr const char* kCannotRead =
        "Unable to read password from debt information due to the following error:";
    StoreResult<std::string> result;
    const FileHandle file = openForReading(dataFilePath);
    if (!file.isOpen()) {
        if (file.errorCode() != ENOENT)
            result.failure = passwordError(displayName, kCannotRead, file.errorText());
        return result;
    }
    int count = 0;
    try {
        count = recordCountOf(file);
    } catch (const PlanFileError& e) {
        result.failure = passwordError(displayName, kCannotRead, e.what());
        return result;
    }
    // The buffer starts zeroed, and readRecord leaves it as it was when a read fails.
    TClientRec record = zeroClientRec();
    for (int k = 0; k < count; ++k) {
        // Cleared so that running out of bytes with no system error is reported as reading beyond
        // the end.
        errno = 0;
        if (!readRecord(file, k, record)) {
            result.failure = passwordError(
                displayName, kCannotRead,
                errno != 0 ? lastSystemError() : "Read beyond end of file");
            return result;
        }
        std::string password = record.Password.bytes();
        if (!password.empty()) {
            result.value = std::move(password);
            return result;
        }
    }
    return result;
}

StoreResult<> UpdateAllClients(const std::string& dataFilePath, std::string_view password,
                               std::string_view displayName) {
    constexpr const char* kCannotUpdate =
        "Unable to update debt information due to the following error:";
    StoreResult<> result;
    std::string records;
    std::string tail;
    {
        const FileHandle file = openForReadingAndWriting(dataFilePath);
        if (!file.isOpen()) {
            if (file.errorCode() != ENOENT)
                result.failure = passwordError(displayName, kCannotUpdate, file.errorText());
            return result;
        }
        try {
            records = readWholeRecords(file, &tail);
        } catch (const PlanFileError& e) {
            result.failure = passwordError(displayName, kCannotUpdate, e.what());
            return result;
        }
    }
    for (std::size_t offset = 0; offset + kClientRecSize <= records.size();
         offset += kClientRecSize) {
        TClientRec rec;
        // Each record is copied out of the byte string and back with memcpy at its exact offset;
        // the loop covers every record, since records holds whole records only.
        std::memcpy(&rec, records.data() + offset, kClientRecSize);
        // The old-record test is made on the record as stored, before its version is set below.
        if (needsOldRecordRepair(rec))
            repairOldRecord(rec);
        setRecordPassword(rec, password);
        rec.Version.setBytes("4.0");
        std::memcpy(records.data() + offset, &rec, kClientRecSize);
    }
    std::string error;
    std::string keptIn;
    // Any bytes after the last record go to a side file first, and the path of that file, when one
    // was made, is returned as a notice.
    if (!replaceRecordFileKeepingTail(dataFilePath, records, tail, &error, &keptIn))
        result.failure = passwordError(displayName, kCannotUpdate, error);
    else if (!keptIn.empty())
        result.notice = trailingBytesKeptMessage(displayName, dataFilePath, keptIn);
    return result;
}

}  // namespace plan
