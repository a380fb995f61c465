#pragma once

// The password of the data file: one text stored in every plan record, asked for once when
// the program starts. It guards the program's windows only; the records are not encrypted.
// Standard library only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "plan/client_rec.h"
#include "plan/plan_file_store.h"

namespace plan {

// The longest password a record holds, in characters (Windows-1252 bytes).
inline constexpr std::size_t kMaxPasswordLength = 15;

// Stores `password` (Windows-1252 bytes, cut to 15) in the record and zeroes the bytes
// after it, so no part of an earlier, longer password stays in the record.
void setRecordPassword(TClientRec& rec, std::string_view password);

// The Windows-1252 bytes of a password typed as UTF-8; nothing when a character has no
// Windows-1252 byte (it would be stored as "?") or the text is not valid UTF-8. The length
// is not checked here.
std::optional<std::string> passwordBytesFromText(std::string_view utf8);

// The first password found in the data file, reading the records in file order; empty when
// no record has one or the file does not exist. A read error ends the search with the
// warning "Unable to read password from debt information due to the following error:"
// (caption `displayName` + " Error") and the passwords found before it (none).
StoreResult<std::string> FirstPlanPassword(const std::string& dataFilePath,
                                           std::string_view displayName);

// Writes `password` into every record of the data file (the unused bytes zeroed) and marks
// every record "4.0"; a record older than 3.2 also gets the repair loading gives it
// (DebtSortOrder 0). The file is replaced as a whole: on failure every record keeps its
// old password and the result carries the warning "Unable to update debt information due
// to the following error:" with the system's message (caption `displayName` + " Error").
// A data file that does not exist is left alone.
StoreResult<> UpdateAllClients(const std::string& dataFilePath, std::string_view password,
                               std::string_view displayName);

}  // namespace plan
