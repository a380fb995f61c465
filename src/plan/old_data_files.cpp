/*
 * Converts records of the two old formats into TClientRec. OldRecord reads fields at fixed offsets
 * of one old record; copyHeader and copyDebt fill the fields both formats share, and the two
 * convert*Record functions add the fields and defaults of their own format. convertOldRecords cuts
 * a file's bytes into whole records, and convertOldFile reads the old file, converts it and writes
 * all the new records with one atomic write, refusing when a file is already at the target path.
 */
#include "plan/old_data_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/common/data_files.h"
#include "plan/record_repair.h"
#include "platform/safe_file_write.h"
#include "platform/text_compare.h"

namespace plan {
namespace {

// Reads fields of an old record by their offsets.
class OldRecord {
  public:
    // Only a view is held, so the bytes must outlive the OldRecord.
    explicit OldRecord(std::string_view bytes) : bytes_(bytes) {}

    template <class T>
    T at(std::size_t offset) const {
        // memcpy reads values at any offset, odd ones such as 97 included, without alignment
        // demands; the bytes are taken in the host's byte order.
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }
    std::uint8_t byte(std::size_t offset) const { return at<std::uint8_t>(offset); }
    std::uint16_t word(std::size_t offset) const { return at<std::uint16_t>(offset); }
    double number(std::size_t offset) const { return at<double>(offset); }

    // A text[capacity] at `offset`: at most `capacity` characters (and at most `keep`).
    std::string_view text(std::size_t offset, std::size_t capacity, std::size_t keep) const {
        // The first byte gives the length, clamped to both limits: a length byte of 30 with
        // capacity 40 and keep 17 yields 17 characters.
        const std::size_t length = std::min<std::size_t>({byte(offset), capacity, keep});
        // The characters start right after the length byte.
        return bytes_.substr(offset + 1, length);
    }
    template <std::size_t N>
    void copyText(std::size_t offset, ShortText<N>& out, std::size_t keep = N) const {
        // With keep left at N, only the capacity of the target text limits the length.
        out.setBytes(text(offset, N, keep));
    }

  private:
    std::string_view bytes_;
};

// Offsets at which the debt slots start in each old record.
constexpr std::size_t kOldestDebts = 251;
constexpr std::size_t kDebts3Debts = 253;
constexpr int kDebts3VariableMonths = 120;
constexpr int kDebts3BudgetLines = 20;
// Names taken from the oldest format keep at most 17 characters.
constexpr std::size_t kOldNameKept = 17;

// The header fields both old formats keep at the offsets of TClientRec (6..250).
void copyHeader(const OldRecord& old, TClientRec& rec) {
    // Every converted record is stamped "4.0".
    rec.Version.setBytes("4.0");
    old.copyText(6, rec.ProvidedFor);
    old.copyText(47, rec.ProvidedBy);
    rec.ConDayDue = old.word(88);
    rec.StartMonth = old.word(90);
    rec.StartYear = old.word(92);
    rec.ReductionPlan = old.word(94);
    rec.UseMinimumPayment = old.byte(96);
    rec.ExtraPayment = old.number(97);
    rec.ConMethod = old.word(105);
    rec.ConMonthsInLoan = old.word(107);
    rec.ConMonthlyPayment = old.number(109);
    rec.ConNewRate = old.number(117);
    rec.ConRateKind = old.word(125);
    old.copyText(127, rec.ReportTitle);
    old.copyText(188, rec.PlanName);
    rec.PriorityMethod = old.word(249);
}

// The fields from the name to the rate kind, which both old debt layouts share; the name
// keeps at most `nameKept` characters.
void copyDebt(const OldRecord& old, std::size_t at, TDebtRec& debt, std::size_t nameKept) {
    old.copyText(at, debt.Name, nameKept);
    debt.MinPayIsPercent = old.byte(at + 21);
    debt.MinPayment = old.number(at + 22);
    debt.SpareByte = old.byte(at + 30);
    debt.CurrentPayment = old.number(at + 31);
    debt.Balance = old.number(at + 39);
    debt.Rate = old.number(at + 47);
    for (std::size_t i = 0; i < 5; ++i)
        debt.LegacyValues[i] = old.number(at + 55 + 8 * i);
    debt.Priority = old.word(at + 95);
    debt.RateKind = old.word(at + 97);
}

}  // namespace

TClientRec convertOldestRecord(std::string_view record) {
    const OldRecord old(record);
    TClientRec rec = zeroClientRec();
    copyHeader(old, rec);

    // The debts in use end at the first empty name; the slots above are empty.
    int count = 0;
    // Counts slots whose name length byte is not zero, stopping at the first empty one: named
    // slots 0 and 1 with slot 2 empty give a count of 2 even when slot 3 has a name.
    while (count < kMaxDebts && old.byte(kOldestDebts + kOldestDebtSize * count) != 0)
        ++count;
    rec.DebtCount = static_cast<std::uint16_t>(count);
    for (int k = 0; k < kMaxDebts; ++k) {
        TDebtRec& debt = rec.Debts[k];
        // Every slot is reset first, and only the first count slots are then filled from the old
        // record.
        resetDebtSlot(debt);
        if (k < count) {
            copyDebt(old, kOldestDebts + kOldestDebtSize * static_cast<std::size_t>(k), debt,
                     kOldNameKept);
            // The oldest format stores no pay day, so each debt in use gets day 1.
            debt.PayDay = 1;
        }
    }

    // Fields the oldest format lacks get fixed values here and in the defaults below.
    rec.TimedMonths = 24.0;
    for (std::size_t i = 0; i < 4; ++i)
        rec.LegacyMargins[i] = 0.5;
    rec.ExtraPaymentSource = 0;

    rec.YearEnd = old.word(5505);
    rec.MonthlyDateFormat = old.word(5507);
    rec.DisplayCents = old.byte(5509);
    rec.CumulativeValues = old.byte(5510);
    rec.RptSummary = old.byte(5511);
    rec.RptMonthPayOnly = old.byte(5512);
    rec.RptMonthPayBal = old.byte(5513);
    rec.RptMoneySave = old.byte(5514);
    rec.RptTimeSave = old.byte(5515);
    rec.DailyDateFormat = 1;
    rec.DaysBefore = 7;
    rec.BoxedGrid = 1;
    rec.RptOverview = 1;
    rec.RptDailyPayOnly = 0;
    rec.RptDailyPayBal = 0;
    rec.RptCalendar = 0;
    rec.RptPrincInt = 0;
    rec.ConRptSchedule = 1;
    rec.ConRptSummary = 1;
    rec.ConRptGraph = 0;
    return rec;
}

TClientRec convertDebts3Record(std::string_view record) {
    const OldRecord old(record);
    TClientRec rec = zeroClientRec();
    copyHeader(old, rec);
    // The 3.x format stores its count, and all kMaxDebts slots are copied whatever that count
    // says.
    rec.DebtCount = old.word(251);
    for (int k = 0; k < kMaxDebts; ++k) {
        const std::size_t at = kDebts3Debts + kDebtRecSize * static_cast<std::size_t>(k);
        TDebtRec& debt = rec.Debts[k];
        // 3.x names keep up to 20 characters, and never more than the target's capacity.
        copyDebt(old, at, debt, 20);
        debt.PayDay = old.word(at + 99);
    }
    rec.TimedMonths = old.number(7803);

    // Becomes true as soon as any month holds a positive extra payment.
    bool variablePayments = false;
    for (int m = 0; m < kDebts3VariableMonths; ++m) {
        rec.VariableExtra[m] = old.number(7811 + 8 * static_cast<std::size_t>(m));
        variablePayments = variablePayments || rec.VariableExtra[m] > 0;
    }
    for (std::size_t i = 0; i < kDebts3BudgetLines; ++i) {
        old.copyText(8771 + 18 * i, rec.ObligationName[i]);
        rec.ObligationAmount[i] = old.number(9131 + 8 * i);
        old.copyText(9291 + 18 * i, rec.BudgetName[i]);
        rec.BudgetAmount[i] = old.number(9651 + 8 * i);
    }
    const std::uint8_t budgetSupplies = old.byte(9811);
    rec.BudgetAutoCalc = budgetSupplies;
    rec.MonthlyIncome = old.number(9812);
    rec.SaveOrInvest = 0;
    // 1 when the budget byte is not zero, else 2 when any month has a positive extra, else 0: a
    // budget byte of 0 with 25.0 in one month gives 2.
    rec.ExtraPaymentSource = budgetSupplies != 0 ? 1 : variablePayments ? 2 : 0;

    for (std::size_t i = 0; i < 4; ++i)
        rec.LegacyMargins[i] = old.number(13096 + 8 * i);
    rec.YearEnd = old.word(13128);
    rec.DailyDateFormat = old.word(13130);
    rec.DaysBefore = old.word(13132);
    rec.DisplayCents = old.byte(13134);
    rec.BoxedGrid = old.byte(13135);
    rec.CumulativeValues = old.byte(13136);
    rec.MonthlyDateFormat = old.word(13137);
    // The thirteen flags lie in consecutive bytes from offset 13139, in exactly this order.
    std::uint8_t* selections[] = {&rec.RptOverview,    &rec.RptSummary,      &rec.RptMonthPayOnly,
                                  &rec.RptMonthPayBal, &rec.RptDailyPayOnly, &rec.RptDailyPayBal,
                                  &rec.RptCalendar,    &rec.RptMoneySave,    &rec.RptTimeSave,
                                  &rec.RptPrincInt,    &rec.ConRptSchedule,  &rec.ConRptSummary,
                                  &rec.ConRptGraph};
    for (std::size_t i = 0; i < std::size(selections); ++i)
        *selections[i] = old.byte(13139 + i);
    rec.ConFee = old.number(13152);
    rec.DebtSortOrder = old.at<std::int32_t>(13160);
    old.copyText(13164, rec.Password);

    // Below 3.2 the sort order and the password bytes cannot be trusted.
    TClientRec version = zeroClientRec();
    old.copyText(0, version.Version);
    if (needsOldRecordRepair(version))
        repairOldRecord(rec);
    return rec;
}

std::vector<TClientRec> convertOldRecords(OldFormat format, std::string_view fileBytes) {
    const std::size_t size = format == OldFormat::Oldest ? kOldestRecordSize : kDebts3RecordSize;
    std::vector<TClientRec> records;
    // Stops once fewer than size bytes remain: two whole records plus 100 bytes give two records.
    for (std::size_t at = 0; at + size <= fileBytes.size(); at += size) {
        const std::string_view one = fileBytes.substr(at, size);
        records.push_back(format == OldFormat::Oldest ? convertOldestRecord(one)
                                                      : convertDebts3Record(one));
    }
    return records;
}

ConversionResult convertOldFile(OldFormat format, const std::string& oldPath,
                                const std::string& newPath, const FileReader& reader) {
    ConversionResult result;
    std::error_code ec;
    // symlink_status also counts a link to nothing as an existing path.
    if (std::filesystem::exists(std::filesystem::symlink_status(newPath, ec))) {
        result.error = "The file " + newPath + " already exists.";
        return result;
    }
    std::string bytes;
    // A supplied reader replaces the read from disk; a non-empty message means failure.
    result.error = reader ? reader(oldPath, bytes) : app::ReadWholeFile(oldPath, bytes);
    if (!result.error.empty())
        return result;
    const std::vector<TClientRec> records = convertOldRecords(format, bytes);
    result.records = static_cast<int>(records.size());
    // No whole record: success with zero records, and no file is written.
    if (records.empty()) {
        result.ok = true;
        return result;
    }
    std::string out;
    out.reserve(records.size() * kClientRecSize);
    for (const TClientRec& rec : records)
        out.append(reinterpret_cast<const char*>(&rec), kClientRecSize);
    platform::FileWriteOptions options;
    options.sizeMultiple = kClientRecSize;
    options.failIfExists = true;
    if (!platform::writeFileAtomically(newPath, out, &result.error, options)) {
        // After a failed write the count goes back to 0, so callers never see records that were
        // not written.
        result.records = 0;
        return result;
    }
    result.ok = true;
    return result;
}

ConversionResult ConvertDebtsDat(const std::string& oldPath, const std::string& newPath) {
    return convertOldFile(OldFormat::Oldest, oldPath, newPath);
}

ConversionResult ConvertDebts3Dat(const std::string& oldPath, const std::string& newPath) {
    return convertOldFile(OldFormat::Debts3, oldPath, newPath);
}

// A suffix match in lower case, so "OLDDEBTS.DAT" also maps to the oldest format; "debts3.dat"
// never ends in "debts.dat", so the two tests cannot overlap.
std::optional<OldFormat> oldFormatOfName(std::string_view path) {
    const std::string lower = platform::asciiLower(path);
    auto endsWith = [&](std::string_view tail) {
        return lower.size() >= tail.size() &&
               lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith("debts3.dat"))
        return OldFormat::Debts3;
    if (endsWith("debts.dat"))
        return OldFormat::Oldest;
    return std::nullopt;
}

}  // namespace plan
