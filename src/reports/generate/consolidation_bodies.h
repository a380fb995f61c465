#pragma once

// The bodies of TfrmReport2: the consolidated loan's month schedule, the summary that sets
// the debts as they are against the new loan, and the one-page graph of three two-bar
// charts. All read the run's consolidation figures (TfrmReport2::loan()).

#include <string>
#include <vector>

#include "calc/calendar.h"
#include "reports/generate/section_body.h"

namespace reports {

class TfrmReport2;

// DoSchedule: one row per loan month below the section heading, which every page repeats;
// unless the values are cumulative, a "Year End Total" and a "Cumulative Total" row after
// each (calendar or fiscal) year end and after the last part year.
class ConScheduleBody final : public SectionBody {
  public:
    explicit ConScheduleBody(TfrmReport2& report) : report_(report) {}
    void startSection() override;
    bool printPage(ReportEngine& engine) override;

  private:
    void defineTabs(ReportEngine& engine) const;
    void printHeading(ReportEngine& engine) const;
    // The two totals rows of the year that ends with loan month k; the year's sums start
    // again from 0 (also when cumulative values print no rows).
    void yearTotals(ReportEngine& engine, int k);

    TfrmReport2& report_;
    calc::WorkingCalendar calendar_;
    int NextMonth = 1;
    int YearCounter = 0;
    double YearPaid = 0;
    double YearInterest = 0;
};

// DoSummary: "Current Debts", one row per debt in entry order, the "Totals" and
// "Consolidation" rows, and the box of what consolidation produces. Rows that do not fit
// go on below the repeated headings on the next page; the totals rows and the box each
// stay together.
class ConSummaryBody final : public SectionBody {
  public:
    explicit ConSummaryBody(TfrmReport2& report) : report_(report) {}
    void startSection() override;
    bool printPage(ReportEngine& engine) override;

    // The lines of the box, first "Loan consolidation produces:".
    std::vector<std::string> boxLines() const;

  private:
    void defineTabs(ReportEngine& engine) const;
    void printHeadings(ReportEngine& engine) const;
    void printTotals(ReportEngine& engine) const;
    void printBox(ReportEngine& engine) const;

    TfrmReport2& report_;
    int NextDebt = 1;
    bool totalsDone_ = false;
};

// DoGraph: a legend, then "Interest Paid", "Principal and Interest Paid" and "Time Needed to
// Pay Off Debts", each a frame with a current-debts bar and a consolidation bar, an axis of
// five ticks and its lines of text.
class ConGraphBody final : public SectionBody {
  public:
    explicit ConGraphBody(TfrmReport2& report) : report_(report) {}
    void startSection() override {}
    bool printPage(ReportEngine& engine) override;

    // The gap above each chart for the lines left on the page: 0.25 + 0.04 x (lines - 28),
    // at least 0.25 and at most 1.5 inch.
    static double chartGap(int linesLeft);

  private:
    TfrmReport2& report_;
};

// The new loan's rate for the pages: 4 decimals, number style ("8.0000").
std::string newRateNumber(const TfrmReport2& report);
// True when the new rate is quoted as an annual effective rate (ConRateKind 2).
bool newRateIsEffective(const TfrmReport2& report);

}  // namespace reports
