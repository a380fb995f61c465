/*
 * Finds the data file of an earlier release and converts the first one the user accepts.
 * oldDataCandidates builds a fixed, ordered list of places, made absolute and with repeats removed
 * ignoring letter case. findIgnoringCase turns each place into an existing file whatever the
 * letter case of its name. ConvertOldData walks the list, asks the offer callback, and hands the
 * accepted file to convertOldFile, turning a failed result or an exception into a warning box. At
 * most one file is converted per call.
 */
#include "plan/convert_old_data.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/text_compare.h"

namespace plan {
namespace {

namespace fs = std::filesystem;

// When fs::absolute fails, the path is used as given; either way it is lexically normalized, so
// "a/b/../debt" becomes "a/debt" and two spellings of one place compare equal.
std::string absolute(const std::string& path) {
    std::error_code ec;
    const fs::path made = fs::absolute(path, ec);
    return (ec ? fs::path(path) : made).lexically_normal().string();
}

std::string offerText(const std::string& displayName, const std::string& path) {
    return "A database of debts from a previous version of " + displayName +
           " has been found in the file:\r\n  " + path +
           "\r\n\r\nWould you like to convert and load it into " + displayName + "?";
}

platform::BoxMessage conversionError(const std::string& displayName, const std::string& text) {
    return {displayName + " Conversion Error", text, platform::MsgIcon::Warning};
}

}  // namespace

std::vector<OldDataCandidate> oldDataCandidates(const std::string& dataFilePath,
                                                const std::string& programFolder,
                                                const std::string& programFilesFolder) {
    const std::string dataFolder = fs::path(dataFilePath).parent_path().string() + "/";
    // The order is the search order: the first place that exists and is accepted is converted, and
    // the later ones are never offered.
    const OldDataCandidate designed[] = {
        {dataFolder + kDebts3FileName, OldFormat::Debts3},
        {dataFolder + kOldestFileName, OldFormat::Oldest},
        {programFilesFolder + "debt/" + kDebts3FileName, OldFormat::Debts3},
        {programFolder + "../debt/" + kDebts3FileName, OldFormat::Debts3},
        {programFolder + kDebts3FileName, OldFormat::Debts3},
        {programFilesFolder + "Tarnwick/" + kOldestFileName, OldFormat::Oldest},
        {programFolder + "../Tarnwick/" + kOldestFileName, OldFormat::Oldest},
        {programFolder + kOldestFileName, OldFormat::Oldest},
    };
    std::vector<OldDataCandidate> candidates;
    std::vector<std::string> seen;
    for (const OldDataCandidate& c : designed) {
        const std::string path = absolute(c.path);
        // The key is the path in ASCII lower case, so "/X/DEBTS3.DAT" and "/x/debts3.dat" count as
        // one place and only the first spelling is kept.
        const std::string key = platform::asciiLower(path);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        seen.push_back(key);
        candidates.push_back({path, c.format});
    }
    return candidates;
}

// An exact match is returned at once; otherwise the parent folder is scanned for an entry of the
// same name in any letter case. The error_code overloads keep a missing or unreadable folder from
// throwing: an iteration error just ends the scan with an empty result.
std::string findIgnoringCase(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec))
        return path;
    const fs::path wanted(path);
    const std::string name = wanted.filename().string();
    for (fs::directory_iterator it(wanted.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // The regular-file test keeps a folder that happens to carry the wanted name from being
        // returned.
        if (platform::equalsIgnoreCase(entry, name) && fs::is_regular_file(it->path(), ec))
            return it->path().string();
    }
    return {};
}

OldDataOutcome ConvertOldData(const OldDataConversion& conversion, const ConversionOffer& offer) {
    const std::string& name = conversion.displayName;
    OldDataOutcome outcome;
    std::string accepted;
    try {
        for (const OldDataCandidate& candidate :
             oldDataCandidates(conversion.dataFilePath, conversion.programFolder,
                               conversion.programFilesFolder)) {
            const std::string found = findIgnoringCase(candidate.path);
            if (found.empty())
                continue;
            // With no callback every candidate is declined and nothing is converted; a declined
            // candidate only moves the search to the next one.
            if (!offer || !offer({"Convert", offerText(name, found), platform::MsgIcon::Question}))
                continue;
            // Remembered before converting, so that the exception message below can name the file
            // being worked on.
            accepted = found;
            const ConversionResult result =
                convertOldFile(candidate.format, found, conversion.dataFilePath, conversion.reader);
            if (!result.ok) {
                outcome.error = conversionError(
                    name, name +
                              " was unable to convert the debt data contained in the file:\r\n  " +
                              found + "\r\n\r\ndue to the error: " + result.error);
            }
            // An old file with no whole record converts with ok set and zero records: no file is
            // written, no error is set, and converted stays false.
            outcome.converted = result.ok && result.records > 0;
            // Returns after the first accepted candidate, whether its conversion worked or not.
            return outcome;
        }
    } catch (const std::exception& e) {
        const std::string lead =
            "An error occurred while trying to convert a database from a previous version of " +
            name;
        outcome.error = conversionError(
            name, accepted.empty() ? lead + ": \r\n  " + e.what()
                                   : lead + "\r\nThe eror: " + e.what() +
                                         "\r\noccurred when working with the file " + accepted);
    }
    // Reached when no candidate exists or every one is declined (converted false, no error), or
    // after an exception.
    return outcome;
}

}  // namespace plan
