#pragma once

// ConvertOldData: at a start without a data file, looks for the data file of an earlier
// release, offers to convert the first one found and writes the converted plans as the
// new data file. Questions and errors are shown through the message boxes.

#include <string>
#include <vector>

#include "plan/old_data_files.h"
#include "platform/message_boxes.h"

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

// Asks about each candidate that exists until the user accepts one, then converts it into
// the data file. True when the data file now holds converted plans. A failed conversion
// shows its error box and writes nothing, so the offer comes back at the next start.
bool ConvertOldData(const OldDataConversion& conversion, platform::MessageBoxes& boxes);

}  // namespace plan
