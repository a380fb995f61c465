/*
 * Checks a record read from a file field by field and resets each field that fails to the matching
 * field of a second record, noting one named repair per reset. A Checker carries the repair list
 * through four passes: the header, the counted debts, the amounts and budget lines, and the report
 * options. validateRecord runs these passes in that order on a copy of the loaded record, so the
 * input is never changed. The header pass must come first, because it caps the debt count that
 * bounds the debt pass. repairLines and repairedPlanMessage turn the list into the text of a
 * warning box.
 */
#include "plan/record_validation.h"

#include <cmath>

#include "plan/record_repair.h"

namespace plan {
namespace {

// Notes the failing fields of one record. Values are passed by copy: the record is packed,
// so its numbers may not be bound to references.
class Checker {
  public:
    // Grows in the order the checks run; validateRecord moves it out once all passes are done.
    std::vector<FieldRepair> repairs;

    // True (and noted) when `value` is outside low..high.
    bool outOfRange(long long value, long long low, long long high, const std::string& name) {
        // Returns true only when a problem was noted, which is the caller's cue to reset the
        // field.
        return noted(rangeProblem(value, low, high), name);
    }
    // True (and noted) when `value` is NaN or infinite.
    bool unusable(double value, const std::string& name) {
        return noted(amountProblem(value), name);
    }
    // Resets a text whose length byte is beyond its field.
    template <std::size_t N>
    void text(ShortText<N>& field, const ShortText<N>& fresh, const std::string& name) {
        // Only the length byte is tested, not the characters, and a length of exactly N is
        // accepted; on failure the whole field, length and characters, is replaced by the fresh
        // one.
        if (field.length > N) {
            note(name, "its length " + std::to_string(field.length) + " is more than the " +
                           std::to_string(N) + " characters it holds");
            field = fresh;
        }
    }
    void note(std::string name, std::string problem) {
        repairs.push_back({std::move(name), std::move(problem)});
    }

  private:
    // A missing problem notes nothing and returns false, so the field stays as loaded.
    bool noted(std::optional<std::string> problem, const std::string& name) {
        if (!problem)
            return false;
        note(name, std::move(*problem));
        return true;
    }
};

// k is the 1-based debt number, used only in the field names; d and f are the same slot of the
// loaded and of the fresh record, so a damaged field takes that slot's fresh value.
void checkDebt(Checker& c, TDebtRec& d, const TDebtRec& f, int k) {
    c.text(d.Name, f.Name, debtFieldName(k, "Name"));
    if (c.unusable(d.MinPayment, debtFieldName(k, "Minimum Payment")))
        d.MinPayment = f.MinPayment;
    if (c.unusable(d.CurrentPayment, debtFieldName(k, "Current Payment")))
        d.CurrentPayment = f.CurrentPayment;
    if (c.unusable(d.Balance, debtFieldName(k, "Balance")))
        d.Balance = f.Balance;
    if (c.unusable(d.Rate, debtFieldName(k, "Interest Rate")))
        d.Rate = f.Rate;
    if (c.outOfRange(d.RateKind, 1, 4, debtFieldName(k, "Rate Type")))
        d.RateKind = f.RateKind;
    // Pay days stop at 28 here, while the consolidated loan's due day in the header check may go
    // up to 31.
    if (c.outOfRange(d.PayDay, 1, 28, debtFieldName(k, "Pay Date")))
        d.PayDay = f.PayDay;
}

void checkHeader(Checker& c, TClientRec& r, const TClientRec& f) {
    c.text(r.Version, f.Version, "Version");
    c.text(r.ProvidedFor, f.ProvidedFor, "Provided For");
    c.text(r.ProvidedBy, f.ProvidedBy, "Provided By");
    // A new plan takes today's day, so 29 to 31 are stored by this program too.
    if (c.outOfRange(r.ConDayDue, 1, 31, "Consolidated Loan Due Day"))
        r.ConDayDue = f.ConDayDue;
    if (c.outOfRange(r.StartMonth, 1, 12, "Start Month"))
        r.StartMonth = f.StartMonth;
    // The year edit holds four digits; a text that is no number is stored as 0.
    if (c.outOfRange(r.StartYear, 0, 9999, "Start Year"))
        r.StartYear = f.StartYear;
    if (c.outOfRange(r.ReductionPlan, 1, 3, "Reduction Plan"))
        r.ReductionPlan = f.ReductionPlan;
    if (c.unusable(r.ExtraPayment, "Extra Payment"))
        r.ExtraPayment = f.ExtraPayment;
    if (c.outOfRange(r.ConMethod, 1, 3, "Consolidation Method"))
        r.ConMethod = f.ConMethod;
    if (c.outOfRange(r.ConMonthsInLoan, 0, kScheduleMonths, "Months In Loan"))
        r.ConMonthsInLoan = f.ConMonthsInLoan;
    if (c.unusable(r.ConMonthlyPayment, "Consolidated Loan Monthly Payment"))
        r.ConMonthlyPayment = f.ConMonthlyPayment;
    if (c.unusable(r.ConNewRate, "Consolidated Loan New Rate"))
        r.ConNewRate = f.ConNewRate;
    if (c.outOfRange(r.ConRateKind, 1, 2, "Consolidated Loan Rate Type"))
        r.ConRateKind = f.ConRateKind;
    c.text(r.ReportTitle, f.ReportTitle, "Report Title");
    c.text(r.PlanName, f.PlanName, "Plan Name");
    if (c.outOfRange(r.PriorityMethod, 1, 11, "Priority Method"))
        r.PriorityMethod = f.PriorityMethod;
    // Resetting the count would drop every debt: the 50 slots a record has are kept, and
    // each of them is checked below.
    if (r.DebtCount > kMaxDebts) {
        // Only the count is noted and lowered, through loadedDebtCount rather than from the fresh
        // record; this must happen before the debt loop in validateRecord, which indexes Debts up
        // to DebtCount.
        c.note("Number of Debts",
               std::to_string(r.DebtCount) + " (0 to 50); the 50 debts of the plan are kept");
        r.DebtCount = static_cast<std::uint16_t>(loadedDebtCount(r));
    }
}

void checkAmounts(Checker& c, TClientRec& r, const TClientRec& f) {
    // monthCountProblem is used instead of unusable because this field must also be a whole month
    // count within the schedule; a NaN still reports "not a number".
    if (auto problem = monthCountProblem(r.TimedMonths)) {
        c.note("Months To Pay", *problem);
        r.TimedMonths = f.TimedMonths;
    }
    // Every schedule month is checked, whatever the plan's length; names count months from 1, so
    // index 0 is "month 1".
    for (int m = 0; m < kScheduleMonths; ++m) {
        if (c.unusable(r.VariableExtra[m],
                       "Variable Extra Payment of month " + std::to_string(m + 1)))
            r.VariableExtra[m] = f.VariableExtra[m];
    }
    // All obligation lines are checked and noted before any budget line.
    for (int i = 0; i < kBudgetLines; ++i) {
        const std::string line = std::to_string(i + 1);
        c.text(r.ObligationName[i], f.ObligationName[i], "Obligation " + line + " Name");
        if (c.unusable(r.ObligationAmount[i], "Obligation " + line + " Amount"))
            r.ObligationAmount[i] = f.ObligationAmount[i];
    }
    for (int i = 0; i < kBudgetLines; ++i) {
        const std::string line = std::to_string(i + 1);
        c.text(r.BudgetName[i], f.BudgetName[i], "Budget Item " + line + " Name");
        if (c.unusable(r.BudgetAmount[i], "Budget Item " + line + " Amount"))
            r.BudgetAmount[i] = f.BudgetAmount[i];
    }
    if (c.unusable(r.MonthlyIncome, "Monthly Income"))
        r.MonthlyIncome = f.MonthlyIncome;
}

void checkOptions(Checker& c, TClientRec& r, const TClientRec& f) {
    if (c.outOfRange(r.YearEnd, 1, 2, "Year End"))
        r.YearEnd = f.YearEnd;
    if (c.outOfRange(r.DailyDateFormat, 1, 22, "Daily Date Format"))
        r.DailyDateFormat = f.DailyDateFormat;
    if (c.outOfRange(r.DaysBefore, 0, 14, "Days Before"))
        r.DaysBefore = f.DaysBefore;
    if (c.outOfRange(r.MonthlyDateFormat, 1, 20, "Monthly Date Format"))
        r.MonthlyDateFormat = f.MonthlyDateFormat;
    if (c.unusable(r.ConFee, "Consolidated Loan Fee"))
        r.ConFee = f.ConFee;
    if (c.outOfRange(r.DebtSortOrder, 0, 6, "Sort Order"))
        r.DebtSortOrder = f.DebtSortOrder;
    c.text(r.Password, f.Password, "Password");
    if (c.unusable(r.SaveOrInvest, "Save or Invest"))
        r.SaveOrInvest = f.SaveOrInvest;
    if (c.outOfRange(r.ExtraPaymentSource, 0, 2, "Extra Payment Source"))
        r.ExtraPaymentSource = f.ExtraPaymentSource;
}

}  // namespace

// NaN is tested before infinity; finite values of any size or sign pass.
std::optional<std::string> amountProblem(double value) {
    if (std::isnan(value))
        return "not a number";
    if (std::isinf(value))
        return "infinite";
    return std::nullopt;
}

// Runs after the finite test: 2.5 fails because its floor is 2, and negatives fail, while 0 and
// -0.0 pass.
std::optional<std::string> wholeMonthsProblem(double months) {
    if (auto problem = amountProblem(months))
        return problem;
    if (months < 0 || months != std::floor(months))
        return "not a whole number of months";
    return std::nullopt;
}

// The finite test is repeated so that NaN and infinity keep their own texts; any other failure,
// such as 2.5 or a value above kScheduleMonths, shares one text.
std::optional<std::string> monthCountProblem(double months) {
    if (auto problem = amountProblem(months))
        return problem;
    if (wholeMonthsProblem(months) || months > kScheduleMonths)
        return "not a whole number of months from 0 to 360";
    return std::nullopt;
}

// Both bounds are inclusive; for value 0 with low 1 and high 3 the text is "0 (1 to 3)".
std::optional<std::string> rangeProblem(long long value, long long low, long long high) {
    if (value >= low && value <= high)
        return std::nullopt;
    return std::to_string(value) + " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
}

std::string debtFieldName(int debt, std::string_view field) {
    return "Debt " + std::to_string(debt) + " " + std::string(field);
}

// Works on a copy, so `loaded` is untouched; checkHeader runs first because it may lower
// DebtCount, which bounds the debt loop, and slots beyond the count are neither checked nor noted.
RecordValidation validateRecord(const TClientRec& loaded, const TClientRec& newPlan) {
    RecordValidation result{loaded, {}};
    TClientRec& r = result.record;
    Checker c;
    checkHeader(c, r, newPlan);
    for (int k = 0; k < r.DebtCount; ++k)
        checkDebt(c, r.Debts[k], newPlan.Debts[k], k + 1);
    checkAmounts(c, r, newPlan);
    checkOptions(c, r, newPlan);
    result.repairs = std::move(c.repairs);
    return result;
}

std::vector<FieldRepair> recordDamage(const TClientRec& loaded) {
    // zeroClientRec only supplies reset values that are discarded; only the list of repairs is
    // returned.
    return validateRecord(loaded, zeroClientRec()).repairs;
}

std::string repairLines(const std::vector<FieldRepair>& repairs, std::size_t maxLines) {
    std::string text;
    // Example: 15 repairs with maxLines 12 give 12 lines, then "and 3 more fields"; a single
    // leftover says "1 more field", and no repairs give an empty text.
    const std::size_t shown = repairs.size() < maxLines ? repairs.size() : maxLines;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0)
            text += "\r\n";
        text += repairs[i].field + ": " + repairs[i].problem;
    }
    const std::size_t rest = repairs.size() - shown;
    if (rest > 0)
        text += "\r\nand " + std::to_string(rest) + (rest == 1 ? " more field" : " more fields");
    return text;
}

platform::BoxMessage repairedPlanMessage(std::string_view planName,
                                         const std::vector<FieldRepair>& repairs,
                                         std::string_view displayName) {
    // The two line breaks on each side set the list apart from the sentences around it.
    std::string text = "The plan \"" + std::string(planName) +
                       "\" holds values that cannot be used. They have been replaced by the "
                       "values of a new plan:\r\n\r\n" +
                       repairLines(repairs) +
                       "\r\n\r\nCheck the plan and save it to keep the repairs; until then it "
                       "counts as changed, and the data file stays as it is.";
    return {std::string(displayName) + " Error", std::move(text), platform::MsgIcon::Warning};
}

}  // namespace plan
