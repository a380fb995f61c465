/*
 * Validates the main window's edit texts and choices in a fixed order and, only once every check
 * passes, copies them into the client plan. ReadScreen reads the two month counts through
 * ReadMonths and the three consolidation amounts through app::readSignedAmount. It then checks for
 * shared debt priorities when the plan choice is 0, and for the consolidation's feasibility when
 * it is 1. The first failure goes through refuse, which fills in the ScreenReading's box, focus
 * target and reasons and returns at once, so the plan is written only on the final path.
 */
#include "ui/screen_reading.h"

#include <algorithm>

#include "app/common/typed_text.h"
#include "calc/consolidation.h"
#include "calc/priorities.h"
#include "ui/screen_values.h"

namespace ui {
namespace {

// Marks the reading failed and records a warning box titled "Error", the control's object name,
// the field label and the status bar's words. It returns the same object so a caller can refuse
// and return in one statement; the fields read before the failure stay in r.
ScreenReading& refuse(ScreenReading& r, std::string text, std::string control,
                      std::string fieldName, std::string shortReason) {
    r.ok = false;
    r.message = {"Error", std::move(text), platform::MsgIcon::Warning};
    r.focusControl = std::move(control);
    r.fieldName = std::move(fieldName);
    r.shortReason = std::move(shortReason);
    return r;
}

// Only a truly empty months edit counts as zero months. Any other text, even blanks, is left for
// ReadMonths to judge, and ReadMonths trims blanks to an empty text, which it refuses.
std::string orZero(const std::string& text) {
    return text.empty() ? std::string("0") : text;
}

}  // namespace

ScreenReading ReadScreen(const ScreenFields& f, plan::TClientRec& p, int numDebts,
                         const platform::LocaleInfo& locale) {
    ScreenReading r;

    // Months, then amounts.
    r.conMonthsInLoan = ReadMonths(orZero(f.conMonthsInLoan));
    if (!r.conMonthsInLoan)
        return refuse(r, "Invalid Months In Loan specified. Please correct.",
                      "edtConMonthsInLoan", "Months In Loan", "Months In Loan is not valid");
    r.timedMonths = ReadMonths(orZero(f.timedMonths));
    if (!r.timedMonths)
        return refuse(r, "Invalid Months To Pay specified. Please correct.", "edtTimedMonths",
                      "Months To Pay", "Months To Pay is not valid");
    // Unlike the months, an empty amount text is not replaced here, so whether it passes is up to
    // app::readSignedAmount and the locale.
    r.conMonthlyPayment = app::readSignedAmount(f.conMonthlyPayment, locale);
    if (!r.conMonthlyPayment)
        return refuse(r, "Invalid Monthly Payment specified. Please correct.",
                      "edtConMonthlyPayment", "Monthly Payment", "Monthly Payment is not valid");
    r.conNewRate = app::readSignedAmount(f.conNewRate, locale);
    if (!r.conNewRate)
        return refuse(r, "Invalid New Interest Rate specified. Please correct.", "edtConNewRate",
                      "New Interest Rate", "New Interest Rate is not valid");
    r.conFee = app::readSignedAmount(f.conFee, locale);
    if (!r.conFee)
        return refuse(r, "Invalid Fee specified. Please correct.", "edtConFee", "Fee",
                      "Fee is not valid");

    // Two debts with one priority cannot be scheduled.
    if (f.reductionPlan == 0) {
        // The indexes below subtract 1, so first and second are taken as 1-based debt numbers;
        // only a positive first counts as a clash.
        const calc::SharedPriority shared = calc::FindSharedPriority(p, numDebts);
        if (shared.first > 0) {
            const plan::TDebtRec& a = p.Debts[static_cast<std::size_t>(shared.first - 1)];
            const plan::TDebtRec& b = p.Debts[static_cast<std::size_t>(shared.second - 1)];
            return refuse(r,
                          "\"" + a.Name.text() + "\" and \"" + b.Name.text() +
                              "\" both have the same Priority of " +
                              std::to_string(a.Priority) +
                              ".  You MUST correct this by changing one or the other.",
                          "lstbxDebt", "Priority", "Two debts share a priority");
        }
    }

    // The consolidation loan must be able to repay the debts.
    if (f.reductionPlan == 1 && numDebts > 0) {
        // The combo indexes are 0-based while the check takes the stored 1-based codes, hence the
        // +1 on method and rate kind. Payment and rate come from the values already read and
        // checked above.
        calc::ConsolidationFields fields;
        fields.method = f.conMethod + 1;
        fields.payment = *r.conMonthlyPayment;
        fields.newRate = *r.conNewRate;
        fields.rateKind = f.conRateKind + 1;
        const calc::ConsolidationCheck check = calc::CheckConsolidationFields(p, numDebts, fields);
        if (!check.ok) {
            // refuse is called with an empty text only to set ok, the focus, the field and the
            // short reason; its box is then replaced by the one the consolidation check built. The
            // focused control picks the short reason: the rate edit means the rate, any other
            // control the payment.
            r = refuse(r, "", check.focusControl, check.fieldName,
                       check.focusControl == "edtConNewRate"
                           ? "The new loan's rate is too high"
                           : "The new loan's payment cannot repay it");
            r.message = check.message;
            return r;
        }
    }

    // Reached only when every check has passed, so from here on the plan is written. Each 0-based
    // combo index becomes a 1-based stored code; for example, index 0 stores 1.
    p.ReductionPlan = static_cast<std::uint16_t>(f.reductionPlan + 1);
    p.ReportTitle.setText(f.reportTitle);
    p.ProvidedFor.setText(f.providedFor);
    p.ProvidedBy.setText(f.providedBy);
    p.UseMinimumPayment = f.useMinimumPayment ? 1 : 0;
    p.ConMethod = static_cast<std::uint16_t>(f.conMethod + 1);
    // The extra payment is not checked. An unreadable text stores 0, and a negative one is raised
    // to 0, so "-25" stores 0.
    const auto extra = app::readSignedAmount(f.extraPayment, locale);
    p.ExtraPayment = std::max(extra.value_or(0.0), 0.0);
    p.ExtraPaymentSource = f.extraPmtSrc;
    p.PriorityMethod = static_cast<std::uint16_t>(f.priorityMethod + 1);
    // The cast cannot overflow the 16-bit field: ReadMonths accepts only 0..360.
    p.ConMonthsInLoan = static_cast<std::uint16_t>(*r.conMonthsInLoan);
    p.ConFee = *r.conFee;
    p.ConMonthlyPayment = *r.conMonthlyPayment;
    p.ConNewRate = *r.conNewRate;
    p.ConRateKind = static_cast<std::uint16_t>(f.conRateKind + 1);
    p.TimedMonths = *r.timedMonths;
    p.StartMonth = static_cast<std::uint16_t>(f.startMonth + 1);
    // ReadStartYear never fails: it gives 0 for a text that is not a number and clamps the rest to
    // 0..65535, which fits the 16-bit field.
    p.StartYear = static_cast<std::uint16_t>(ReadStartYear(f.startYear));
    return r;
}

}  // namespace ui
