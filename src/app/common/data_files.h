#pragma once

// Where the plan data file lives and the file helpers around it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/box_message.h"

namespace app {

inline constexpr const char* kDataFileName = "Debts4.dat";
inline constexpr const char* kSampleDataFileName = "Debts4SampleData.dat";
inline constexpr const char* kSharedDataFolder = "Quorvale";

// The preferences location 2 ("On USB") keeps the data file beside the executable.
inline constexpr int kPortableLocation = 2;

// The data file's path for a preferences location: beside the program for "On USB",
// else in the shared documents folder under "Quorvale".
std::string DataFilePathFor(int prefLocation, const std::string& programFolder);
// The shared data folder without a trailing separator ("~/.local/share/Quorvale").
std::string SharedDataFolder();

// Size of the file at `path`; 0 when there is no such file.
std::int64_t FileSizeOf(const std::string& path);
// Size of the file opened for reading; -1 when it cannot be opened or is not a regular
// file.
std::int64_t FileByteCount(const std::string& path);

// Reads the whole file into `bytes`. Empty on success, else the system's message (a
// named pipe or a device is refused without being waited on).
std::string ReadWholeFile(const std::string& path, std::string& bytes);

// Copies `from` to `to` unless `to` exists already. False when nothing was copied.
// The copy is written atomically and readable by its owner only.
bool CopyFileNoOverwrite(const std::string& from, const std::string& to);

// Copies the data file from the old location's folder to the new one's when it is newer
// there (preferences locations 0..3). A data file that the copy replaces is kept first
// under DataFileKeepPath. A failed copy leaves both files and returns the warning to show.
std::optional<platform::BoxMessage> MoveDataFile(int oldLocation, int newLocation,
                                                 const std::string& programFolder,
                                                 const std::string& displayName);

// A free name beside `dataFilePath` for a copy of it that is about to be replaced:
// "Debts4_replaced.~dat", else "Debts4_replaced2.~dat" and so on.
std::string DataFileKeepPath(const std::string& dataFilePath);

}  // namespace app
