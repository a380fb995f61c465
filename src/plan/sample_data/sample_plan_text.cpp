/*
 * Parses a text of sample plans into records, collecting one error per bad line instead of
 * stopping. The text is read line by line: a "[plan]" line starts a fresh record from newPlan, and
 * a "[debt]" line takes that plan's next debt slot. Every other line that is neither blank nor
 * starts with "#" must be "Key = value". It is looked up in the debt key table while a debt is
 * open and in the plan key table otherwise. Each table entry parses its value with one of the
 * helpers, stores it only when parsing succeeds, and returns an error text or an empty one.
 */
#include "plan/sample_data/sample_plan_text.h"

#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "plan/new_plan.h"
#include "plan/plan_choices.h"

namespace plan::samples {
namespace {

// Carriage returns are stripped too, so lines ending in "\r\n" and padding around keys and values
// are ignored.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole trimmed text must be one number: "12.50" gives 12.5, while "12,50" or "12.50 $" stop
// early and fail, and an empty text fails too.
std::optional<double> number(std::string_view s) {
    s = trim(s);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(std::string_view s) {
    s = trim(s);
    int value = 0;
    // The same rule applies for an int: "3.0" fails because parsing stops at the point, and a
    // value beyond int's range fails through ec.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// The 1-based position of `s` in `names`.
template <std::size_t N>
std::optional<int> position(std::string_view s, const std::array<const char*, N>& names) {
    // The comparison is exact and case-sensitive, so "apr" does not match "APR".
    for (std::size_t i = 0; i < N; ++i) {
        if (s == names[i])
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

// The positions in these lists become stored numbers, so the order of each list defines what is
// stored.
constexpr std::array<const char*, 3> kExtraSources = {"Enter", "Budget", "Variable"};
// Positions 1 to 4 here, and 1 to 2 for the consolidated loan below, are the ranges the record
// check accepts for the rate kinds.
constexpr std::array<const char*, 4> kRateKinds = {"APR", "Effective", "Monthly", "Daily"};
constexpr std::array<const char*, 2> kConRateKinds = {"APR", "Eff"};
// With base 0 in withChoice, "no" stores 0 and "yes" stores 1.
constexpr std::array<const char*, 2> kYesNo = {"no", "yes"};
constexpr std::array<const char*, 2> kYearEnds = {"Calendar", "Fiscal"};

// Reads one "Key = value" line into the record; the error text, or empty.
using Setter = std::function<std::string(TClientRec&, std::string_view)>;
using DebtSetter = std::function<std::string(TDebtRec&, std::string_view)>;

// The record's numbers are packed members, which must not be bound to references: each
// reader below parses into a local value and hands it to `store`, which assigns it.

template <std::size_t N>
std::string setText(ShortText<N>& field, std::string_view value) {
    // The value is set on a probe first and read back, so a value the field cannot hold returns an
    // error and leaves the field as it was.
    ShortText<N> probe{};
    probe.setText(value);
    if (probe.text() != value)
        return "text longer than " + std::to_string(N) + " characters";
    field.setText(value);
    return {};
}

template <class Store>
std::string withAmount(std::string_view value, Store store) {
    const auto v = number(value);
    if (!v)
        return "not a number";
    store(*v);
    return {};
}

template <class Store>
std::string withWhole(std::string_view value, Store store) {
    const auto v = wholeNumber(value);
    // The value is bounded to 0..65535 so the cast to std::uint16_t keeps it; "70000" and "-1"
    // fail.
    if (!v || *v < 0 || *v > 0xffff)
        return "not a whole number";
    store(static_cast<std::uint16_t>(*v));
    return {};
}

template <class Store>
std::string withWholeIn(std::string_view value, int low, int high, Store store) {
    // Both bounds are inclusive: with 0 and 14, "14" passes and "15" fails.
    const auto v = wholeNumber(value);
    if (!v || *v < low || *v > high)
        return "not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    store(static_cast<std::uint16_t>(*v));
    return {};
}

// The choice's 1-based position in `names`, minus 1 when `base` is 0.
template <std::size_t N, class Store>
std::string withChoice(std::string_view value, const std::array<const char*, N>& names, int base,
                       Store store) {
    // Example: "Budget" is position 2 in kExtraSources and is stored as 1 with base 0; "Fiscal" in
    // kYearEnds with base 1 stays 2.
    const auto p = position(value, names);
    if (!p)
        return "unknown choice '" + std::string(value) + "'";
    store(static_cast<std::uint16_t>(*p - 1 + base));
    return {};
}

// "18.99 APR": a rate and the 1-based position of its kind.
template <std::size_t N, class Store>
std::string withRate(std::string_view value, const std::array<const char*, N>& kinds, Store store) {
    // Splits at the first blank: "18.99 APR" gives 18.99 and kind 1, and "5 Monthly" gives kind 3;
    // a rate with no kind fails, and nothing is stored unless both parts parse.
    const auto blank = value.find(' ');
    if (blank == std::string_view::npos)
        return "expected 'rate kind', for example '18.99 APR'";
    const auto r = number(value.substr(0, blank));
    if (!r)
        return "not a number";
    const auto kind = position(trim(value.substr(blank + 1)), kinds);
    if (!kind)
        return "unknown rate kind '" + std::string(trim(value.substr(blank + 1))) + "'";
    store(*r, static_cast<std::uint16_t>(*kind));
    return {};
}

// "Name | 12.50" into the next free line of the obligations or the budget items.
std::string addBudgetLine(TClientRec& r, bool obligation, std::string_view value) {
    // The amount is parsed before any slot is taken, so a bad amount changes nothing; "Rent | 950"
    // gives the name "Rent" and the amount 950.
    const auto bar = value.find('|');
    if (bar == std::string_view::npos)
        return "expected 'name | amount'";
    const auto amount = number(value.substr(bar + 1));
    if (!amount)
        return "not a number";
    for (int i = 0; i < kBudgetLines; ++i) {
        ShortText<17>& name = obligation ? r.ObligationName[i] : r.BudgetName[i];
        const double old = obligation ? r.ObligationAmount[i] : r.BudgetAmount[i];
        // A slot counts as free only when its name is empty and its amount is zero.
        if (name.length != 0 || old != 0)
            continue;
        if (obligation) {
            r.ObligationAmount[i] = *amount;
        } else {
            r.BudgetAmount[i] = *amount;
        }
        return setText(name, trim(value.substr(0, bar)));
    }
    return "more than 40 lines";
}

// "4: 1500.00" or "1-24: 100.00": variable extra payments of schedule months.
std::string setVariableExtra(TClientRec& r, std::string_view value) {
    // The month part is split at '-': "4" gives first and last month 4, and "1-24" sets
    // VariableExtra[0] through [23].
    const auto colon = value.find(':');
    if (colon == std::string_view::npos)
        return "expected 'month: amount' or 'from-to: amount'";
    const std::string_view months = trim(value.substr(0, colon));
    const auto dash = months.find('-');
    const auto first = wholeNumber(months.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : wholeNumber(months.substr(dash + 1));
    const auto amount = number(value.substr(colon + 1));
    // Months are checked before the amount, so a bad range is reported even when the amount is
    // also bad; reversed ranges such as "24-1" and a missing start such as "-5" fail.
    if (!first || !last || *first < 1 || *last > kScheduleMonths || *first > *last) {
        return "months must lie from 1 to 360";
    }
    if (!amount)
        return "not a number";
    for (int m = *first; m <= *last; ++m)
        r.VariableExtra[m - 1] = *amount;
    return {};
}

using V = std::string_view;

// A "yes" or "no" option of the plan record.
Setter yesNo(std::uint8_t TClientRec::*field) {
    // Captures the member pointer by value, so one lambda shape serves every uint8 yes/no option.
    return [field](TClientRec& r, V v) {
        return withChoice(v, kYesNo, 0, [&](auto x) { r.*field = static_cast<std::uint8_t>(x); });
    };
}

const std::map<std::string, Setter, std::less<>>& planKeys() {
    // Built once on first call; std::less<> lets find take the string_view key without building a
    // std::string. Keys are case-sensitive.
    static const std::map<std::string, Setter, std::less<>> keys = {
        {"PlanName", [](TClientRec& r, V v) { return setText(r.PlanName, v); }},
        {"ReportTitle", [](TClientRec& r, V v) { return setText(r.ReportTitle, v); }},
        {"ProvidedFor", [](TClientRec& r, V v) { return setText(r.ProvidedFor, v); }},
        {"ProvidedBy", [](TClientRec& r, V v) { return setText(r.ProvidedBy, v); }},
        {"ReductionPlan",
         [](TClientRec& r, V v) {
             return withChoice(v, kReductionPlanNames, 1, [&](auto x) { r.ReductionPlan = x; });
         }},
        {"PriorityMethod",
         [](TClientRec& r, V v) {
             return withChoice(v, kPriorityMethodNames, 1, [&](auto x) { r.PriorityMethod = x; });
         }},
        {"UseMinimumPayment",
         [](TClientRec& r, V v) {
             // Spelled out in the same way as yesNo: "no" stores 0 and "yes" stores 1.
             return withChoice(v, kYesNo, 0,
                               [&](auto x) { r.UseMinimumPayment = static_cast<std::uint8_t>(x); });
         }},
        {"ExtraPaymentSource",
         [](TClientRec& r, V v) {
             // Base 0: "Enter" is 0, "Budget" is 1 and "Variable" is 2, matching the 0-to-2 range
             // the record check allows.
             return withChoice(v, kExtraSources, 0, [&](auto x) { r.ExtraPaymentSource = x; });
         }},
        {"ExtraPayment",
         [](TClientRec& r, V v) { return withAmount(v, [&](double x) { r.ExtraPayment = x; }); }},
        {"VariableExtra", setVariableExtra},
        {"StartMonth",
         [](TClientRec& r, V v) { return withWhole(v, [&](auto x) { r.StartMonth = x; }); }},
        {"StartYear",
         [](TClientRec& r, V v) { return withWhole(v, [&](auto x) { r.StartYear = x; }); }},
        {"ConDayDue",
         [](TClientRec& r, V v) { return withWhole(v, [&](auto x) { r.ConDayDue = x; }); }},
        {"ConMethod",
         [](TClientRec& r, V v) {
             return withChoice(v, kConMethodNames, 1, [&](auto x) { r.ConMethod = x; });
         }},
        {"ConMonthsInLoan",
         [](TClientRec& r, V v) { return withWhole(v, [&](auto x) { r.ConMonthsInLoan = x; }); }},
        {"ConMonthlyPayment",
         [](TClientRec& r, V v) {
             return withAmount(v, [&](double x) { r.ConMonthlyPayment = x; });
         }},
        {"ConNewRate",
         [](TClientRec& r, V v) {
             // The rate and its kind are stored together, so a failed parse changes neither.
             return withRate(v, kConRateKinds, [&](double rate, std::uint16_t kind) {
                 r.ConNewRate = rate;
                 r.ConRateKind = kind;
             });
         }},
        {"ConFee",
         [](TClientRec& r, V v) { return withAmount(v, [&](double x) { r.ConFee = x; }); }},
        {"TimedMonths",
         [](TClientRec& r, V v) { return withWhole(v, [&](auto x) { r.TimedMonths = x; }); }},
        {"MonthlyIncome",
         [](TClientRec& r, V v) { return withAmount(v, [&](double x) { r.MonthlyIncome = x; }); }},
        {"SaveOrInvest",
         [](TClientRec& r, V v) { return withAmount(v, [&](double x) { r.SaveOrInvest = x; }); }},
        {"Obligation", [](TClientRec& r, V v) { return addBudgetLine(r, true, v); }},
        {"Budget", [](TClientRec& r, V v) { return addBudgetLine(r, false, v); }},
        // Report options.
        {"DisplayCents", yesNo(&TClientRec::DisplayCents)},
        {"BoxedGrid", yesNo(&TClientRec::BoxedGrid)},
        {"CumulativeValues", yesNo(&TClientRec::CumulativeValues)},
        {"YearEnd",
         [](TClientRec& r, V v) {
             // Base 1: "Calendar" is 1 and "Fiscal" is 2, the range the record check accepts.
             return withChoice(v, kYearEnds, 1, [&](auto x) { r.YearEnd = x; });
         }},
        {"DaysBefore",
         [](TClientRec& r, V v) {
             // Only these three report settings are range-checked while parsing; the other
             // whole-number keys accept 0 to 65535.
             return withWholeIn(v, 0, 14, [&](auto x) { r.DaysBefore = x; });
         }},
        {"DailyDateFormat",
         [](TClientRec& r, V v) {
             return withWholeIn(v, 1, 22, [&](auto x) { r.DailyDateFormat = x; });
         }},
        {"MonthlyDateFormat",
         [](TClientRec& r, V v) {
             return withWholeIn(v, 1, 20, [&](auto x) { r.MonthlyDateFormat = x; });
         }},
        {"RptOverview", yesNo(&TClientRec::RptOverview)},
        {"RptMonthPayOnly", yesNo(&TClientRec::RptMonthPayOnly)},
        {"RptMonthPayBal", yesNo(&TClientRec::RptMonthPayBal)},
        {"RptDailyPayOnly", yesNo(&TClientRec::RptDailyPayOnly)},
        {"RptDailyPayBal", yesNo(&TClientRec::RptDailyPayBal)},
        {"RptCalendar", yesNo(&TClientRec::RptCalendar)},
        {"RptSummary", yesNo(&TClientRec::RptSummary)},
        {"RptMoneySave", yesNo(&TClientRec::RptMoneySave)},
        {"RptTimeSave", yesNo(&TClientRec::RptTimeSave)},
        {"RptPrincInt", yesNo(&TClientRec::RptPrincInt)},
        {"ConRptSchedule", yesNo(&TClientRec::ConRptSchedule)},
        {"ConRptSummary", yesNo(&TClientRec::ConRptSummary)},
        {"ConRptGraph", yesNo(&TClientRec::ConRptGraph)},
    };
    return keys;
}

const std::map<std::string, DebtSetter, std::less<>>& debtKeys() {
    static const std::map<std::string, DebtSetter, std::less<>> keys = {
        {"Name", [](TDebtRec& d, V v) { return setText(d.Name, v); }},
        {"MinimumPayment",
         [](TDebtRec& d, V v) {
             // A trailing '%' marks a percentage: "5%" stores 5 with MinPayIsPercent 1, and "25"
             // stores 25 with 0; "5 %" also works because number trims the space left before the
             // sign.
             const bool percent = !v.empty() && v.back() == '%';
             return withAmount(percent ? v.substr(0, v.size() - 1) : v, [&](double x) {
                 d.MinPayment = x;
                 d.MinPayIsPercent = percent ? 1 : 0;
             });
         }},
        {"CurrentPayment",
         [](TDebtRec& d, V v) { return withAmount(v, [&](double x) { d.CurrentPayment = x; }); }},
        {"Balance",
         [](TDebtRec& d, V v) { return withAmount(v, [&](double x) { d.Balance = x; }); }},
        {"Rate",
         [](TDebtRec& d, V v) {
             return withRate(v, kRateKinds, [&](double rate, std::uint16_t kind) {
                 d.Rate = rate;
                 d.RateKind = kind;
             });
         }},
        {"PayDay", [](TDebtRec& d, V v) { return withWhole(v, [&](auto x) { d.PayDay = x; }); }},
        {"Priority",
         [](TDebtRec& d, V v) { return withWhole(v, [&](auto x) { d.Priority = x; }); }},
    };
    return keys;
}

}  // namespace

SampleText parseSamplePlans(std::string_view text) {
    SampleText result;
    // plan and debt say where keys go: both are null before the first [plan], and debt is null
    // between a [plan] and its first [debt].
    TClientRec* plan = nullptr;
    TDebtRec* debt = nullptr;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view raw = text.substr(0, newline);
        // When no newline follows, the rest of the text is the last line and the loop ends after
        // it.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Every physical line is counted, blank and comment lines included, so error numbers match
        // the text.
        ++lineNumber;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        // Errors never stop the parse; each is prefixed with its line number.
        auto fail = [&](const std::string& why) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
        };

        if (line == "[plan]") {
            // A fixed date keeps the generated file the same from build to build.
            result.plans.push_back(newPlan({}, {2027, 1, 15}, ""));
            // The pointer is taken after push_back, since adding a plan may move the earlier ones;
            // debt is cleared so that the following keys go to the new plan.
            plan = &result.plans.back();
            debt = nullptr;
            continue;
        }
        if (line == "[debt]") {
            if (!plan) {
                fail("[debt] before the first [plan]");
            } else if (plan->DebtCount >= kMaxDebts) {
                fail("more than 50 debts");
            } else {
                // The next unused slot is opened in place and counted at once; its priority
                // defaults to its 1-based number, which a later Priority key can replace.
                debt = &plan->Debts[plan->DebtCount];
                debt->Priority = static_cast<std::uint16_t>(plan->DebtCount + 1);
                ++plan->DebtCount;
            }
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            fail("expected 'Key = value' or a section");
            continue;
        }
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        std::string error;
        // An open debt takes every key until the next [plan], so plan keys must come before a
        // plan's first [debt]; a plan key placed after it is reported as an unknown debt key.
        if (debt) {
            const auto setter = debtKeys().find(key);
            if (setter == debtKeys().end()) {
                error = "unknown debt key '" + std::string(key) + "'";
            } else {
                error = setter->second(*debt, value);
            }
        } else if (plan) {
            const auto setter = planKeys().find(key);
            if (setter == planKeys().end()) {
                error = "unknown plan key '" + std::string(key) + "'";
            } else {
                error = setter->second(*plan, value);
            }
        } else {
            fail("'" + std::string(key) + "' before the first [plan]");
            continue;
        }
        // A setter's error is prefixed with its key, as in "Balance: not a number".
        if (!error.empty())
            fail(std::string(key) + ": " + error);
    }
    return result;
}

}  // namespace plan::samples
