#pragma once

// The bodies of TfrmReport that are not month grids: the summary, which sets the current
// plan against the proposed one; the overview of what the user entered (budget, variable
// extra payments, debts); and the three one-page savings graphs. The summary and the
// graphs read the run's comparison figures (TfrmReport::figures()).

#include <string>
#include <vector>

#include "reports/generate/duration_text.h"
#include "reports/generate/section_body.h"

namespace reports {

class TfrmReport;

// DoSummary: the current-plan block, then one row per position of the proposed plan with
// its payment runs ("  n @ amount", three to a line). Both blocks continue on the next
// page when the room runs out; a row taller than a whole page continues with its
// remaining lines.
class SummaryBody final : public SectionBody {
  public:
    explicit SummaryBody(TfrmReport& report) : report_(report) {}
    void startSection() override;
    bool printPage(ReportEngine& engine) override;

    // The payment-run cells of a position's proposed row, three to a line ("% of loan
    // used", "see schedule", "for details" in percent mode).
    std::vector<std::string> paymentRuns(int position) const;
    // Percent mode: "Use Minimum Payment" with a percentage minimum, and not a timed plan
    // (whose payments are fixed amounts).
    bool percentMode() const;

  private:
    void defineTabs(ReportEngine& engine) const;
    bool printCurrentBlock(ReportEngine& engine);
    bool printProposedBlock(ReportEngine& engine);

    TfrmReport& report_;
    bool currentDone_ = false;
    bool proposedStarted_ = false;
    int nextCurrent_ = 1;  // next position of the current-plan block
    int NextRow = 1;       // next position of the proposed block
    int nextRunLine_ = 0;  // a row split over pages: its next line
    int rowsOnPage_ = 0;
};

// DoOverview: stage 1 the budget in four list columns with its totals, stage 2 the
// variable extra payments in up to five groups, stage 3 the debts in entry order.
class OverviewBody final : public SectionBody {
  public:
    explicit OverviewBody(TfrmReport& report) : report_(report) {}
    void startSection() override;
    bool printPage(ReportEngine& engine) override;

    // Rows per list column of the budget: half of the larger count of obligations and
    // budget items above 0, rounded up.
    static int budgetRows(int obligations, int budgetItems);

  private:
    bool printBudget(ReportEngine& engine);
    bool printExtraPayments(ReportEngine& engine);
    bool printDebts(ReportEngine& engine);
    void budgetHeading(ReportEngine& engine) const;

    TfrmReport& report_;
    int OverviewStage = 1;
    int NextRow = 1;
    int nextBudgetLine_ = 0;
    bool budgetTotalsDone_ = false;
    int NextExtraMonth = 1;
    int ExtraMonthsDone = 0;
    int LastExtraMonth = 0;
};

enum class GraphKind { Money, Time, PrincipalAndInterest };

// DoMoneySaveGraph, DoTimeSaveGraph, DoPrincIntGraph: one page each, a horizontal bar
// per plan and position.
class SavingsGraphBody final : public SectionBody {
  public:
    SavingsGraphBody(TfrmReport& report, GraphKind kind) : report_(report), kind_(kind) {}
    void startSection() override {}
    bool printPage(ReportEngine& engine) override;

    // Row pitch and bar thickness (inches) by the number of debts.
    struct Rows {
        double pitch;
        double thickness;
    };
    static Rows rowsFor(int numDebts);

  private:
    TfrmReport& report_;
    GraphKind kind_;
};

}  // namespace reports
