#pragma once

// ConvertOldData: at a start without a data file, looks for the data file of an earlier
// release, offers to convert the first one found and writes the converted plans as the
// new data file. The offer is a callback; a failure comes back as its designed message.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/old_data_files.h"
#include "platform/box_message.h"

namespace plan {

struct OldDataCandidate {
    std::string path;
    OldFormat format;
};

// The places searched, in order, each once: the data file's own folder ("DEBTS3.DAT", then
// "DEBTS.DAT"), then the program files folder's "debt/DEBTS3.DAT", the program folder's
// "../debt/DEBTS3.DAT" and "DEBTS3.DAT", and the same three for "Tarnwick/DEBTS.DAT".
// Paths are made absolute and compared in lower case; a repeated place is dropped.
std::vector<OldDataCandidate> oldDataCandidates(const std::string& dataFilePath,
                                                const std::string& programFolder,
                                                const std::string& programFilesFolder);

// The existing file at `path`, its name matched in any letter case (files copied from
// Windows media arrive as "debts3.dat"); empty when there is none.
std::string findIgnoringCase(const std::string& path);

struct OldDataConversion {
    std::string dataFilePath;
    std::string programFolder;       // with a trailing "/"
    std::string programFilesFolder;  // GetSpecialFolder(0x26), with a trailing "/"
    std::string displayName;
    FileReader reader;  // empty: files are read from disk
};

// The offer for one old file (caption "Convert", a Yes/No question): true to convert it.
using ConversionOffer = std::function<bool(const platform::BoxMessage& offer)>;

struct OldDataOutcome {
    bool converted = false;                     // the data file now holds converted plans
    std::optional<platform::BoxMessage> error;  // the designed message of a failure
};

// Offers each candidate that exists until one is accepted, then converts it into the data
// file. A failed conversion writes nothing, so the offer comes back at the next start.
OldDataOutcome ConvertOldData(const OldDataConversion& conversion, const ConversionOffer& offer);

}  // namespace plan
