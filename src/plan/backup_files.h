#pragma once

// Backups of the data file: a rotating set of numbered copies in one backup folder
// (number 0 the newest), their names from the "Backup File Pattern", the backup itself
// with its questions, and putting a backup back in place of the data file.
//
// A backup first copies the data file to a temporary name in the backup folder and checks
// it; only then are the older copies moved up one number and the new copy renamed to
// number 0. A copy that fails or is abandoned therefore never costs an older backup, and
// no rename ever replaces an existing file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/box_message.h"

namespace plan {

inline constexpr const char* kDefaultBackupPattern = "_bak###.~dat";
inline constexpr int kMaxBackupCount = 999;

// The backup settings a backup works with (see settings "Backup Count" ...).
struct BackupSettings {
    int count = 10;      // "Backup Count"
    int location = 0;    // "Backup Location": 0 beside the data file, else `folder`
    std::string folder;  // "Backup Folder", absolute or relative to the data file's folder
    std::string pattern = kDefaultBackupPattern;  // "Backup File Pattern"
    bool showProgress = true;                     // "Backup Message"
};

// "Backup Count" limited to 1..999.
int usableBackupCount(int count);
// The pattern as used: one with "/" or ".." (a name outside the backup folder) gives the
// default pattern.
std::string usableBackupPattern(const std::string& pattern);
// The pattern's extension (from its last "."); empty when it has none.
std::string backupPatternExtension(const std::string& pattern);

// BackupFileName: the name (without folder) of backup `n` of the data file `dataFileName`
// for `pattern`. "_bak###.~dat" gives Debts4_bak000.~dat for backup 0 of Debts4.dat; an
// empty pattern gives Debts4.000. A pattern with neither "#" nor "." gets the number at its
// end, and a name the pattern cannot change gets the numbered pattern appended, so two
// backups never share a name and no backup is named like the data file.
std::string BackupFileName(std::string_view dataFileName, int n, std::string_view pattern);

// The backup folder, with a trailing "/": the data file's folder for location 0, else
// `settings.folder` made absolute against the data file's folder.
std::string BackupFolder(const std::string& dataFilePath, const BackupSettings& settings);

// The progress window of a running backup. Between the steps the backup asks abandoned(),
// where the window processes its events, so a click on it takes effect.
class BackupProgress {
  public:
    virtual ~BackupProgress() = default;
    // Shows the window with a bar from 0 to `maximum` (1 + "Backup Count").
    virtual void open(int maximum) = 0;
    // Shows the name of the file being handled and steps the bar once.
    virtual void step(const std::string& fileName) = 0;
    // True once the user has clicked the window.
    virtual bool abandoned() = 0;
    virtual void close() = 0;
};

struct BackupRequest {
    std::string dataFilePath;
    bool onlyIfChanged = true;  // false: the File menu's and the restore's backup
    BackupSettings settings;
    std::string displayName;
    // Read at every failing step: once the session ends the backup gives up silently.
    const bool* sessionEnding = nullptr;
};

enum class BackupOutcome {
    Done,        // backup 0 is now a copy of the data file ("Last Backup" is due)
    Unchanged,   // only-if-changed and backup 0 already equals the data file
    NoDataFile,  // there is no data file, or it holds no whole plan record
    Abandoned,   // "No", a click on the window, or a failure while the session ends
};

// A failing step's question (caption displayName + ": Backup", error icon): true to go on
// ("Yes"), false to abandon. The program shows it as a Yes/No box without an owner.
using BackupQuestion = std::function<bool(const platform::BoxMessage& question)>;

// BackupDataFile. `progress` may be null (no window, also when showProgress is off).
BackupOutcome BackupDataFile(const BackupRequest& request, const BackupQuestion& ask,
                             BackupProgress* progress);

// Backup 0 counts as equal to the data file when both have the same size and their
// modification times lie within 2 seconds (FAT and exFAT keep times to 2 seconds).
bool sameAsNewestBackup(const std::string& dataFilePath, const std::string& backupPath);

// What the restore's open dialog shows: "Restore a <name> Macro File", the default
// extension (the pattern's, else ".dat"), the proposed name ("Debts4_bak*" with the default
// pattern), the filter in the designed "label|patterns|label|patterns" form, and the
// backup folder to start in.
struct RestoreDialogSetup {
    std::string title;
    std::string defaultExtension;
    std::string fileNameProposal;
    std::string filter;
    std::string folder;
};
RestoreDialogSetup restoreDialogSetup(const std::string& displayName,
                                      const std::string& dataFilePath,
                                      const BackupSettings& settings);

// The restore's warning before the data file is replaced.
std::string restoreWarningText(const std::string& chosenPath);

// The file that keeps the replaced data file after a restore: the data file's name with
// the extension ".TMP" ("Debts4.TMP").
std::string restoreKeepPath(const std::string& dataFilePath);

// Why `chosenPath` cannot replace the data file (empty: it can): it is the data file
// itself, it cannot be read, or it is not a whole, non-zero number of plan records. On
// success `bytes` holds its content.
std::string readRestoreSource(const std::string& chosenPath, const std::string& dataFilePath,
                              std::string& bytes);

// Replaces the data file by `bytes` (read with readRestoreSource): the current data file is
// copied to restoreKeepPath first, then the data file is replaced atomically. Empty on
// success, else the system's message and the path it concerns, in `failedPath`.
std::string replaceDataFile(const std::string& dataFilePath, std::string_view bytes,
                            std::string& failedPath);

}  // namespace plan
