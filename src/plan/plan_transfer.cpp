/*
 * Moves single plan records between the data file and .DBT exchange files. Apart from
 * hasDbtExtension, each function returns an empty string on success and the message for the user
 * otherwise. Export reads one record by number and writes it as a one-record file. Import reads
 * the first record of a file and refuses it when recordDamage finds damage. It then appends the
 * record to the data file, with any partial tail kept aside.
 */
#include "plan/plan_transfer.h"

#include "plan/plan_file_io.h"
#include "plan/record_validation.h"

namespace plan {

bool hasDbtExtension(std::string_view fileName) {
    if (fileName.size() < 4)
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - 4);
    constexpr std::string_view wanted = ".DBT";
    // The last four characters are compared with ".DBT" after folding ASCII lowercase letters
    // only, so "plan.dbt" and "plan.Dbt" match while "plan.dbtx" and "dbt" do not.
    for (std::size_t i = 0; i < 4; ++i) {
        char c = tail[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != wanted[i])
            return false;
    }
    return true;
}

std::string readPlanForExport(const std::string& dataFilePath, int recordNumber, TClientRec& out) {
    if (recordNumber < 0)
        return "No plan selected. Please select a plan first.";
    constexpr const char* kCannotRetrieve = "Unable to retreive selected plan. Export aborted.";
    const FileHandle file = openForReading(dataFilePath);
    if (!file.isOpen() || !readRecord(file, recordNumber, out))
        return kCannotRetrieve;
    return {};
}

std::string writeExportFile(const std::string& exportPath, const TClientRec& rec) {
    if (!hasDbtExtension(exportPath))
        return "Invalid file type selected.";
    std::string error;
    if (!replaceRecordFile(exportPath, recordBytes(rec), &error))
        return "Unable to create file.\r\n" + error;
    return {};
}

std::string readImportFile(const std::string& importPath, TClientRec& out) {
    if (!hasDbtExtension(importPath))
        return "Invalid file type selected.";
    const FileHandle file = openForReading(importPath);
    if (!file.isOpen())
        return "Unable to open file.";
    // Only record 0 is read: a file shorter than one record fails here, and bytes after the first
    // record are ignored.
    if (!readRecord(file, 0, out))
        return "Invalid or corrupt file. Import aborted.";
    // A damaged plan never reaches the data file: the user would meet it there with its
    // fields reset, as if it had been damaged in this installation.
    const std::vector<FieldRepair> damage = recordDamage(out);
    if (!damage.empty())
        return std::string(kCannotAddImport) +
               "\r\nThe plan in the file holds values that cannot be used:\r\n" +
               repairLines(damage);
    return {};
}

std::string appendImportedPlan(const std::string& dataFilePath, const TClientRec& rec,
                               int& newRecordNumber, std::string* keptIn) {
    constexpr const char* kCannotAdd = kCannotAddImport;
    std::string records;
    std::string tail;
    {
        const FileHandle file = openForReadingAndWriting(dataFilePath);
        // A missing data file makes the import fail rather than creating the file.
        if (!file.isOpen())
            return kCannotAdd;
        try {
            records = readWholeRecords(file, &tail);
        } catch (const PlanFileError&) {
            return kCannotAdd;
        }
    }
    const int number = static_cast<int>(records.size() / kClientRecSize);
    records.append(recordBytes(rec));
    std::string error;
    if (!replaceRecordFileKeepingTail(dataFilePath, records, tail, &error, keptIn))
        return std::string(kCannotAdd) + "\r\n" + error;
    // The new record's number is the count before appending, and it is set only after the rewrite
    // has succeeded.
    newRecordNumber = number;
    return {};
}

}  // namespace plan
