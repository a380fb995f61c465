/*
 * Makes rotating backups of the data file and restores one. Names for the numbered copies come
 * from a pattern and the folder from the settings. BackupDataFile copies the data file to a
 * temporary name, shifts the older copies up one number, then renames the copy to number 0. A
 * failing step asks through the BackupQuestion callback whether to go on, and gives up once the
 * session ends or the window was clicked. For a restore, readRestoreSource checks the chosen file,
 * and replaceDataFile keeps the old data file before writing the new one.
 */
#include "plan/backup_files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "app/common/data_files.h"
#include "plan/client_rec.h"
#include "platform/safe_file_write.h"
#include "platform/text_compare.h"

namespace plan {
namespace {

namespace fs = std::filesystem;

// A size of 0, or one that is not a multiple of kClientRecSize such as a cut-off last record,
// holds no whole plan records.
bool isWholeRecords(std::size_t size) {
    return size > 0 && size % kClientRecSize == 0;
}

std::string quoted(const std::string& path) {
    return "    \"" + path + "\"";
}

// The three questions of a failing backup step; true for "Yes".
bool askBackupQuestion(const BackupQuestion& ask, const std::string& displayName,
                       const std::string& text) {
    // Without a callback every question counts as "No", so any failure abandons.
    return ask && ask({displayName + ": Backup", text, platform::MsgIcon::Error});
}

std::string folderQuestion(const std::string& folder, const std::string& error) {
    return "Could not create the folder:\r\n" + quoted(folder) +
           "\r\n\r\ndue to this error: " + error + "\r\n\r\nDo you want to try again?";
}

std::string renameQuestion(const std::string& from, const std::string& to,
                           const std::string& error) {
    return "Could not rename this backup file:\r\n" + quoted(from) + "\r\n\r\nto this:\r\n" +
           quoted(to) + "\r\n\r\ndue to this error: " + error + "\r\n\r\nContinue with backup?";
}

std::string copyQuestion(const std::string& from, const std::string& to, const std::string& error) {
    return "Could not backup from this file:\r\n" + quoted(from) + "\r\n\r\nto this file:\r\n" +
           quoted(to) + "\r\n\r\ndue to this error: " + error + "\r\n\r\nDo you want to try again?";
}

// Copies the data file to `target`, keeping its modification time. Empty on success.
std::string copyDataFile(const std::string& from, const std::string& target, bool& empty) {
    std::string bytes;
    std::string error = app::ReadWholeFile(from, bytes);
    if (!error.empty())
        return error;
    // An empty or partial file writes nothing; the caller turns this into NoDataFile.
    empty = !isWholeRecords(bytes.size());
    if (empty)
        return {};
    platform::FileWriteOptions options;
    options.sizeMultiple = kClientRecSize;
    if (!platform::writeFileAtomically(target, bytes, &error, options))
        return error.empty() ? std::system_category().message(EIO) : error;
    std::error_code ec;
    // Carrying the modification time over lets sameAsNewestBackup find the copy equal later;
    // failing to read or set the time is ignored.
    const auto time = fs::last_write_time(from, ec);
    if (!ec)
        fs::last_write_time(target, time, ec);
    // A copy whose size differs from what was read counts as failed.
    if (app::FileByteCount(target) != static_cast<std::int64_t>(bytes.size()))
        return std::system_category().message(EIO);
    return {};
}

}  // namespace

// For example, 0 gives 1 and 5000 gives 999.
int usableBackupCount(int count) {
    return std::clamp(count, 1, kMaxBackupCount);
}

std::string usableBackupPattern(const std::string& pattern) {
    // Any "/" or ".." falls back to the default, e.g. "../x###.dat".
    if (pattern.find('/') != std::string::npos || pattern.find("..") != std::string::npos)
        return kDefaultBackupPattern;
    return pattern;
}

std::string backupPatternExtension(const std::string& pattern) {
    // "_bak###.~dat" gives ".~dat"; "a.b.c" gives ".c".
    const std::size_t dot = pattern.rfind('.');
    return dot == std::string::npos ? std::string() : pattern.substr(dot);
}

std::string BackupFileName(std::string_view dataFileName, int n, std::string_view patternText) {
    std::string name(dataFileName);
    const std::string original = name;
    std::string number = std::to_string(n);
    std::string numbered;  // what stands for ".dat" in the name
    // An empty pattern replaces each ".dat" with the number padded to three digits: backup 7 of
    // Debts4.dat is Debts4.007.
    if (patternText.empty()) {
        if (number.size() < 3)
            number.insert(0, 3 - number.size(), '0');
        numbered = "." + number;
        name = platform::replaceAll(name, ".dat", numbered);
    } else {
        std::string pattern(patternText);
        const auto hashes =
            static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '#'));
        if (hashes > 0) {
            // All "#"s together give one number padded to their count: "###" with 7 gives "007",
            // while 1234 keeps all four digits.
            if (number.size() < hashes)
                number.insert(0, hashes - number.size(), '0');
        } else {
            const std::size_t dot = pattern.find('.');
            // Without a "." the number goes at the end; read literally the pattern would
            // give every backup the same name.
            pattern.insert(dot == std::string::npos ? pattern.size() : dot, "#");
        }
        // The number takes the first "#" and the others are dropped: "_bak###.~dat" for backup 0
        // becomes "_bak000.~dat".
        const std::size_t first = pattern.find('#');
        pattern.replace(first, 1, number);
        pattern.erase(std::remove(pattern.begin(), pattern.end(), '#'), pattern.end());
        numbered = pattern;
        // With an extension the pattern replaces ".dat". Without one, it goes before each "." in
        // the name: "_b" becomes "_b#", so backup 2 of Debts4.dat is Debts4_b2.dat.
        if (!backupPatternExtension(std::string(patternText)).empty()) {
            name = platform::replaceAll(name, ".dat", pattern);
        } else {
            name = platform::replaceAll(name, ".", pattern + ".");
        }
    }
    // A name the pattern cannot change would be the data file itself.
    if (name == original)
        name += numbered;
    return name;
}

std::string BackupFolder(const std::string& dataFilePath, const BackupSettings& settings) {
    fs::path folder = fs::path(dataFilePath).parent_path();
    // Location 0 or an empty folder keeps the data file's own folder; a relative folder is joined
    // to it.
    if (settings.location != 0 && !settings.folder.empty()) {
        const fs::path chosen(settings.folder);
        folder = chosen.is_absolute() ? chosen : folder / chosen;
    }
    // The trailing "/" lets callers append a file name directly.
    std::string text = folder.lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

bool sameAsNewestBackup(const std::string& dataFilePath, const std::string& backupPath) {
    const std::int64_t size = app::FileByteCount(backupPath);
    // A missing backup (negative size), or one whose size differs from the data file, counts as
    // changed.
    if (size < 0 || size != app::FileByteCount(dataFilePath))
        return false;
    std::error_code ec1, ec2;
    const auto a = fs::last_write_time(dataFilePath, ec1);
    const auto b = fs::last_write_time(backupPath, ec2);
    if (ec1 || ec2)
        return false;
    // The difference is taken both ways because either file may be the newer one.
    const auto apart = a > b ? a - b : b - a;
    return apart <= std::chrono::seconds(2);
}

BackupOutcome BackupDataFile(const BackupRequest& request, const BackupQuestion& ask,
                             BackupProgress* progress) {
    const std::string& dataPath = request.dataFilePath;
    std::error_code ec;
    if (!fs::is_regular_file(dataPath, ec))
        return BackupOutcome::NoDataFile;

    const int count = usableBackupCount(request.settings.count);
    const std::string pattern = usableBackupPattern(request.settings.pattern);
    const std::string dataName = fs::path(dataPath).filename().string();
    const std::string folder = BackupFolder(dataPath, request.settings);
    // For example, folder "/data/" with backup 3 gives "/data/Debts4_bak003.~dat".
    auto backupPath = [&](int n) { return folder + BackupFileName(dataName, n, pattern); };
    const std::string newest = backupPath(0);

    if (request.onlyIfChanged && sameAsNewestBackup(dataPath, newest))
        return BackupOutcome::Unchanged;

    const bool shown = progress && request.settings.showProgress;
    if (shown)
        progress->open(1 + count);
    // Closes the window on every return, abandonments included.
    struct CloseWindow {
        BackupProgress* window;
        ~CloseWindow() {
            if (window)
                window->close();
        }
    } closeWindow{shown ? progress : nullptr};

    // sessionEnding is read each time, because it can change while the backup runs.
    auto ending = [&] { return request.sessionEnding && *request.sessionEnding; };
    auto clicked = [&] { return shown && progress->abandoned(); };

    // The backup folder.
    while (true) {
        // is_directory is checked after creating, so a file standing at that path counts as a
        // failure. When ec is clear, the message for not_a_directory is used.
        fs::create_directories(folder, ec);
        if (fs::is_directory(folder, ec))
            break;
        const std::string error = std::system_category().message(
            ec ? ec.value() : static_cast<int>(std::errc::not_a_directory));
        if (ending() || clicked() ||
            !askBackupQuestion(ask, request.displayName, folderQuestion(folder, error))) {
            return BackupOutcome::Abandoned;
        }
    }

    // The new copy, under a temporary name until the older copies have moved up.
    const std::string copyPath = folder + "." + fs::path(newest).filename().string() + ".new";
    // Deletes the temporary copy on every early return. `path` refers to copyPath, which is
    // declared before this and outlives it.
    struct RemoveCopy {
        const std::string& path;
        bool keep = false;
        ~RemoveCopy() {
            if (!keep) {
                std::error_code ignored;
                fs::remove(path, ignored);
            }
        }
    } removeCopy{copyPath};
    while (true) {
        if (shown)
            progress->step(fs::path(newest).filename().string());
        bool empty = false;
        const std::string error = copyDataFile(dataPath, copyPath, empty);
        // A data file without a whole record gives NoDataFile before any older backup is touched.
        if (empty)
            return BackupOutcome::NoDataFile;
        if (error.empty())
            break;
        if (ending() || clicked() ||
            !askBackupQuestion(ask, request.displayName, copyQuestion(dataPath, newest, error))) {
            return BackupOutcome::Abandoned;
        }
    }

    // The older copies move up one number; the oldest goes.
    fs::remove(backupPath(count - 1), ec);
    // Going downwards frees each target before it is filled: with count 3, number 2 goes, then 1
    // becomes 2 and 0 becomes 1.
    for (int n = count - 2; n >= 0; --n) {
        if (clicked())
            return BackupOutcome::Abandoned;
        const std::string from = backupPath(n);
        const std::string to = backupPath(n + 1);
        std::string error;
        // symlink_status counts a dangling link as present; missing numbers are skipped.
        if (fs::exists(fs::symlink_status(from, ec)) &&
            !platform::renameWithoutReplacing(from, to, &error)) {
            // "Yes" here goes on to the next number instead of retrying, and the file stays at its
            // number.
            if (ending() ||
                !askBackupQuestion(ask, request.displayName, renameQuestion(from, to, error))) {
                return BackupOutcome::Abandoned;
            }
        }
        if (shown)
            progress->step(fs::path(to).filename().string());
    }

    // The copy becomes number 0, never over a file still there.
    while (true) {
        std::string error;
        if (platform::renameWithoutReplacing(copyPath, newest, &error))
            break;
        if (ending() || clicked() ||
            !askBackupQuestion(ask, request.displayName, copyQuestion(dataPath, newest, error))) {
            return BackupOutcome::Abandoned;
        }
    }
    // Only a completed rename keeps the copy, now backup 0.
    removeCopy.keep = true;
    return BackupOutcome::Done;
}

RestoreDialogSetup restoreDialogSetup(const std::string& displayName,
                                      const std::string& dataFilePath,
                                      const BackupSettings& settings) {
    const std::string pattern = usableBackupPattern(settings.pattern);
    RestoreDialogSetup setup;
    setup.title = "Restore a " + displayName + " Macro File";
    const std::string extension = backupPatternExtension(pattern);
    // The default pattern gives ".~dat".
    setup.defaultExtension = extension.empty() ? ".dat" : extension;
    std::string name = fs::path(dataFilePath).filename().string();
    if (const std::size_t dat = name.find(".dat"); dat != std::string::npos)
        name.erase(dat, 4);
    // The default pattern gives the stem "_bak###", whose text before the first "#" makes
    // "Debts4_bak*".
    const std::string stem = pattern.substr(0, pattern.size() - extension.size());
    setup.fileNameProposal = name + stem.substr(0, stem.find('#')) + "*";
    const std::string& ext = setup.defaultExtension;
    setup.filter = "Configuration Files (*" + ext + ")|*" + ext + "|All Files (*.*)|*.*";
    setup.folder = BackupFolder(dataFilePath, settings);
    return setup;
}

std::string restoreWarningText(const std::string& chosenPath) {
    return "This will replace your existing debt plan with the backup copy \r\n  " + chosenPath +
           "\r\n\r\nDo you want to continue?";
}

std::string restoreKeepPath(const std::string& dataFilePath) {
    // "Debts4.dat" gives "Debts4.TMP"; a name without an extension gets ".TMP" appended.
    return fs::path(dataFilePath).replace_extension(".TMP").string();
}

std::string readRestoreSource(const std::string& chosenPath, const std::string& dataFilePath,
                              std::string& bytes) {
    std::error_code ec;
    // When either file is missing, equivalent sets ec, and the chosen file is not taken for the
    // data file.
    if (fs::equivalent(chosenPath, dataFilePath, ec) && !ec)
        return "This is the debt data file itself, not a backup of it.";
    if (!fs::is_regular_file(chosenPath, ec))
        return "The file does not exist.";
    if (std::string error = app::ReadWholeFile(chosenPath, bytes); !error.empty())
        return error;
    if (!isWholeRecords(bytes.size())) {
        // Cleared so the caller never uses the content of a refused file.
        bytes.clear();
        return "The file is not a backup of debt plans.";
    }
    return {};
}

std::string replaceDataFile(const std::string& dataFilePath, std::string_view bytes,
                            std::string& failedPath) {
    std::error_code ec;
    std::string error;
    // Without a data file there is nothing to keep, and the backup is simply written.
    if (fs::exists(dataFilePath, ec)) {
        std::string current;
        const std::string keep = restoreKeepPath(dataFilePath);
        error = app::ReadWholeFile(dataFilePath, current);
        if (!error.empty()) {
            failedPath = dataFilePath;
            return error;
        }
        // The old content is kept before the data file is replaced. If the replacement fails, the
        // old data is still on disk, and failedPath says which write failed.
        if (!platform::writeFileAtomically(keep, current, &error)) {
            failedPath = keep;
            return error;
        }
    }
    platform::FileWriteOptions options;
    options.sizeMultiple = kClientRecSize;
    if (!platform::writeFileAtomically(dataFilePath, bytes, &error, options)) {
        failedPath = dataFilePath;
        return error;
    }
    return {};
}

}  // namespace plan
