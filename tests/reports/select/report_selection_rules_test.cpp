// The selection dialogs' rules without windows: the two typed fields, which options the
// chosen sections make usable, and the list item of a stored format number.

#include "reports/select/report_selection_rules.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

TEST(ReportSelectionRules, TypedFieldsAcceptWholeNumbersInTheirRangeOnly) {
    struct Case {
        const char* text;
        std::optional<int> daysBefore;  // 0..14
        std::optional<int> dayDue;      // 1..28
    };
    const Case cases[] = {
        {"0", 0, std::nullopt},
        {"14", 14, 14},
        {" 7 ", 7, 7},
        {"15", std::nullopt, 15},
        {"28", std::nullopt, 28},
        {"29", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"7x", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
    };
    // The text is streamed with each failure so the failing row can be identified.
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDaysBefore(c.text), c.daysBefore) << '"' << c.text << '"';
        EXPECT_EQ(ReadDayDue(c.text), c.dayDue) << '"' << c.text << '"';
    }
}

// Checks which format options debtElimEnabling makes usable for a set of chosen sections. With
// nothing chosen, none are usable. The graph sections alone never give the boxed grid. A daily
// schedule gives the daily format but not the monthly one. Only the monthly schedule with balances
// makes the cumulative option usable.
TEST(ReportSelectionRules, DebtEliminationOptionsFollowTheirSections) {
    DebtElimSections none;
    DebtElimEnabling e = debtElimEnabling(none);
    EXPECT_FALSE(e.dailyFormat || e.monthlyFormat || e.boxedGrid || e.cumulative);

    DebtElimSections graphs;
    graphs.moneySave = graphs.timeSave = graphs.princInt = true;
    e = debtElimEnabling(graphs);
    EXPECT_FALSE(e.boxedGrid) << "the graphs have no table";

    DebtElimSections daily;
    daily.dailyPayBal = true;
    e = debtElimEnabling(daily);
    EXPECT_TRUE(e.dailyFormat);
    EXPECT_FALSE(e.monthlyFormat);
    EXPECT_TRUE(e.boxedGrid);
    EXPECT_FALSE(e.cumulative);

    DebtElimSections monthOnly;
    monthOnly.monthPayOnly = true;
    e = debtElimEnabling(monthOnly);
    EXPECT_TRUE(e.monthlyFormat);
    EXPECT_FALSE(e.cumulative) << "only the balance schedule accumulates";

    DebtElimSections monthBal;
    monthBal.monthPayBal = true;
    EXPECT_TRUE(debtElimEnabling(monthBal).cumulative);

    // Member pointers let the same check run for each table section in turn. A fresh default
    // DebtElimSections each round means only one flag is set at a time.
    for (bool DebtElimSections::*table :
         {&DebtElimSections::overview, &DebtElimSections::calendar, &DebtElimSections::summary}) {
        DebtElimSections s;
        s.*table = true;
        EXPECT_TRUE(debtElimEnabling(s).boxedGrid);
    }
}

// Each row lists the three chosen sections, then the three expected flags. The cumulative option
// must always match the date format, so only the schedule enables both. The summary alone gives
// only the boxed grid, and the graph alone only cents.
TEST(ReportSelectionRules, ConsolidationOptionsFollowTheirSections) {
    struct Case {
        bool schedule, summary, graph;
        bool dateFormat, displayCents, boxedGrid;
    };
    const Case cases[] = {
        {false, false, false, false, false, false},
        {true, false, false, true, true, true},
        {false, true, false, false, false, true},
        {false, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        // The braces build the sections argument from the row's flags, in schedule, summary, graph
        // order.
        const ConsolidationEnabling e = consolidationEnabling({c.schedule, c.summary, c.graph});
        EXPECT_EQ(e.dateFormat, c.dateFormat);
        EXPECT_EQ(e.cumulative, c.dateFormat);
        EXPECT_EQ(e.displayCents, c.displayCents);
        EXPECT_EQ(e.boxedGrid, c.boxedGrid);
    }
}

// Maps a stored format number counted from 1 to a zero-based list index: 22 in a list of 22 gives
// 21. Numbers 0, 23 and negative values fall back to 0, the same index that 1 gives.
TEST(ReportSelectionRules, StoredNumberOutsideTheListSelectsTheFirstItem) {
    EXPECT_EQ(listIndexOfStored(1, 22), 0);
    EXPECT_EQ(listIndexOfStored(22, 22), 21);
    EXPECT_EQ(listIndexOfStored(0, 22), 0);
    EXPECT_EQ(listIndexOfStored(23, 22), 0);
    EXPECT_EQ(listIndexOfStored(-3, 2), 0);
}

}  // namespace
}  // namespace reports
