#pragma once

// Data files of earlier releases and their conversion into plan records: "DEBTS.DAT" (the
// oldest format, 5716-byte records) and "DEBTS3.DAT" (the 3.x format, 13360-byte
// records). Every old record becomes one TClientRec, in the old order.
//
// A conversion builds all records in memory and writes the new data file once, atomically,
// and never over an existing file: on any failure there is no new file at all.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/client_rec.h"

namespace plan {

inline constexpr std::size_t kOldestRecordSize = 5716;   // DEBTS.DAT
inline constexpr std::size_t kDebts3RecordSize = 13360;  // DEBTS3.DAT
inline constexpr std::size_t kOldestDebtSize = 99;
inline constexpr const char* kOldestFileName = "DEBTS.DAT";
inline constexpr const char* kDebts3FileName = "DEBTS3.DAT";

enum class OldFormat { Oldest, Debts3 };

// One record of each old format, converted. `record` holds exactly one old record.
TClientRec convertOldestRecord(std::string_view record);
TClientRec convertDebts3Record(std::string_view record);

// Every whole record of an old file's bytes, converted; trailing bytes that do not make a
// whole record are ignored.
std::vector<TClientRec> convertOldRecords(OldFormat format, std::string_view fileBytes);

// Reads a whole file into `bytes`; empty on success, else the system's message
// (app::ReadWholeFile). Tests put in a reader that fails.
using FileReader = std::function<std::string(const std::string& path, std::string& bytes)>;

struct ConversionResult {
    bool ok = false;
    int records = 0;    // records written (0 writes no file)
    std::string error;  // the reason when not ok
};

// ConvertDebtsDat / ConvertDebts3Dat: converts the old file into a new data file at
// `newPath`. An existing file at `newPath` is never replaced (the result says so). An
// empty `reader` reads the file from disk.
ConversionResult convertOldFile(OldFormat format, const std::string& oldPath,
                                const std::string& newPath, const FileReader& reader = {});
ConversionResult ConvertDebtsDat(const std::string& oldPath, const std::string& newPath);
ConversionResult ConvertDebts3Dat(const std::string& oldPath, const std::string& newPath);

// The format an old file's name stands for ("debts.dat" or "debts3.dat" in any letter case
// at its end); nothing for other names.
std::optional<OldFormat> oldFormatOfName(std::string_view path);

}  // namespace plan
