/*
 * Inspects the data file at start and builds the warning box the user should see, if any.
 * checkDataFile first classifies the path, then opens the file to prove it can be read, then
 * judges its size against kClientRecSize. firstPlanInsteadMessage covers the later case of a
 * remembered plan index beyond the file's plans. Both use cannotLoad, so every message has the
 * same caption and layout.
 */
#include "plan/data_file_check.h"

#include "plan/client_rec.h"
#include "plan/plan_file_io.h"
#include "platform/regular_file.h"

namespace plan {
namespace {

platform::BoxMessage cannotLoad(std::string_view displayName, const std::string& reason,
                                const std::string& path) {
    return {std::string(displayName) + " Error",
            "Unable to load debt information due to the following error:\r\n" + reason + "\r\n" +
                path,
            platform::MsgIcon::Warning};
}

// Singular for exactly one, so 1 gives "1 byte" and 3 gives "3 bytes"; plansText follows the same
// rule.
std::string bytesText(std::uint64_t n) {
    return n == 1 ? std::string("1 byte") : std::to_string(n) + " bytes";
}

std::string plansText(int n) {
    return n == 1 ? std::string("1 plan") : std::to_string(n) + " plans";
}

}  // namespace

DataFileCheck checkDataFile(const std::string& dataFilePath, bool planWanted,
                            std::string_view displayName) {
    DataFileCheck check;
    const platform::PathCheck path = platform::checkPath(dataFilePath);
    // No file at all: usable stays true and no message is set.
    if (path.kind == platform::PathKind::Missing)
        return check;
    // Every other kind that is not a regular file makes the file unusable; only a dangling link
    // gets an extra explanation after the reason.
    if (path.kind != platform::PathKind::Regular) {
        check.usable = false;
        std::string reason = path.reason;
        if (path.kind == platform::PathKind::DanglingLink)
            reason += " (a symbolic link to a file that is not there)";
        check.message = cannotLoad(displayName, reason, dataFilePath);
        return check;
    }
    // The handle lives only inside this if: the file is opened just to prove it can be read.
    if (const FileHandle file = openForReading(dataFilePath); !file.isOpen()) {
        check.usable = false;
        check.message = cannotLoad(displayName, file.errorText(), dataFilePath);
        return check;
    }
    // Integer division: a file two whole records long plus 10 bytes gives recordCount 2 and a tail
    // of 10.
    check.recordCount = static_cast<int>(path.size / kClientRecSize);
    const std::uint64_t tail = path.size % kClientRecSize;
    // An empty file is unusable, but it is reported only when a plan was wanted.
    if (path.size == 0) {
        check.usable = false;
        if (planWanted)
            check.message = cannotLoad(displayName, "The file is empty.", dataFilePath);
    } else if (check.recordCount == 0) {
        check.usable = false;
        check.message = cannotLoad(
            displayName, "The file holds no whole plan (" + bytesText(path.size) + ").",
            dataFilePath);
    } else if (tail != 0) {
        check.message = cannotLoad(
            displayName,
            "The file ends in " + bytesText(tail) +
                " that make no whole plan. They are ignored, and kept in a file of their own "
                "beside it before the file is next written.",
            dataFilePath);
    }
    return check;
}

platform::BoxMessage firstPlanInsteadMessage(const std::string& dataFilePath, int lastIndex,
                                             int recordCount, std::string_view displayName) {
    return cannotLoad(displayName,
                      "The plan of the last run (record " + std::to_string(lastIndex) +
                          ") is not in the file, which holds " + plansText(recordCount) +
                          ". The first plan is shown instead.",
                      dataFilePath);
}

}  // namespace plan
