// DoGraph: three charts of two bars each, current debts against the consolidated loan.
// Inches; x from the page's left edge, y from the print position where the section starts.

#include <algorithm>

#include "app/common/locale_numbers.h"
#include "calc/rounding.h"
#include "reports/generate/consolidation_bodies.h"
#include "reports/generate/duration_text.h"
#include "reports/generate/frm_report2.h"
#include "reports/generate/graph_drawing.h"

namespace reports {
namespace {

// Draws the consolidation graph page: a two-entry legend, then three framed charts, each with a
// current-debts bar and a consolidated-loan bar scaled to the larger of the two, an axis and
// centred lines of text. chartGap sets the space above each chart from the lines left on the page,
// and printPage shrinks that gap when the three charts would not fit above the section bottom.
// Every figure comes from the report's loan() result, and the page is finished in a single call.
constexpr double kLegendTextOffset = 1.2;
constexpr double kFrameHeight = 0.6;
constexpr double kScaleInset = 0.2;  // the bars' room is the frame width less this
constexpr double kBarThickness = 0.16;
// The bars stack from 0.07 below the frame top: the current bar runs to 0.23 and the consolidated
// bar from 0.24 to 0.40, inside the 0.6 frame.
constexpr double kCurrentBarBelowTop = 0.07;
constexpr double kBarGap = 0.01;
constexpr double kTextBelowFrame = 0.5;
// chartGap keeps to these bounds, but the shrinking in printPage may still take the gap below
// kMinGap, down to 0.
constexpr double kMinGap = 0.25;
constexpr double kMaxGap = 1.5;

struct Chart {
    const char* title;
    double current;
    double consolidated;
    TickFormat labels;
    std::vector<std::string> text;
    // The first chart stands 0.2 inch lower, below the legend.
    double titleBelowGap;
    // The frame sits 0.2 below the title in every chart (0.4 against 0.2, then 0.2 against 0);
    // chartHeight counts frameBelowGap, and titleBelowGap lies inside it.
    double frameBelowGap;
};

}  // namespace

// Example: 40 lines left give 0.25 + 0.04 x 12 = 0.73 inch; 28 or fewer give 0.25; 60 give 1.53,
// which is capped to 1.5.
double ConGraphBody::chartGap(int linesLeft) {
    return std::clamp(0.25 + 0.04 * (linesLeft - 28), kMinGap, kMaxGap);
}

bool ConGraphBody::printPage(ReportEngine& e) {
    const TfrmReport2& r = report_;
    const calc::ConsolidationResult& loan = *r.loan();
    const ReportSettings& set = r.settings();
    const double left = e.leftMargin();
    const double right = e.pageWidth() - e.rightMargin();
    const double middle = e.pageWidth() / 2;
    const double top = e.yPos();
    const Brush current = graphBrush(set.currentPlanColor, set.currentPlanPattern);
    const Brush consolidated = graphBrush(set.proposedPlanColor, set.proposedPlanPattern);
    e.setPen(Pen{});

    e.restoreFont(slot::kHeader);
    // The legend swatches stand at 0.1 and 0.3 below the section top, each 0.1 tall, with their
    // labels 1.2 to the right of the left margin.
    drawLegendEntry(e, left, top + 0.1, top + 0.2, current, left + kLegendTextOffset, top + 0.2,
                    "Current Debts");
    drawLegendEntry(e, left, top + 0.3, top + 0.4, consolidated, left + kLegendTextOffset,
                    top + 0.4, "Loan Consolidation");
    double gap = chartGap(e.linesLeft());

    // Money is taken to the cent before the scale is found, so that no residue of adding
    // amounts sets it; a negative value counts 0.
    const auto money = [](double v) { return std::max(0.0, calc::RoundToCents(v)); };
    const TickFormat moneyLabel = [&r](double v) { return r.gridMoney(v); };
    const double curPrincipalInterest = loan.TotalBalance + loan.CurTotalInterest;
    const double newPrincipalInterest = loan.NewLoanBalance + loan.NewTotalInterest;
    std::vector<std::string> timeText = {"Months to pay off debts making current payments: " +
                                             app::FormatCount(loan.CurMaxMonths, 1, 0),
                                         "Months to pay off debts with loan consolidation: " +
                                             app::FormatCount(loan.NewLoanMonths, 1, 0)};
    // The time-saved line is added only when months are saved, so the time chart has two or three
    // text lines, and chartHeight follows that count.
    if (loan.MonthsSaved > 0)
        timeText.push_back("All debts paid off " + FormatDuration(loan.MonthsSaved) + " early");
    const Chart charts[] = {
        {"Interest Paid",
         money(loan.CurTotalInterest),
         money(loan.NewTotalInterest),
         moneyLabel,
         {"Interest paid making current payments on debts: " + r.totalsMoney(loan.CurTotalInterest),
          "Interest paid with loan consolidation: " + r.totalsMoney(loan.NewTotalInterest),
          "Interest savings: " + r.totalsMoney(loan.InterestSavings)},
         0.2,
         0.4},
        {"Principal and Interest Paid",
         money(curPrincipalInterest),
         money(newPrincipalInterest),
         moneyLabel,
         {"Principal & Interest paid making current payments on debts: " +
              r.totalsMoney(curPrincipalInterest),
          "Principal & Interest paid with loan consolidation: " +
              r.totalsMoney(newPrincipalInterest),
          "Total savings: " + r.totalsMoney(loan.InterestSavings - r.plan().ConFee)},
         0.0,
         0.2},
        {"Time Needed to Pay Off Debts", static_cast<double>(std::max(0, loan.CurMaxMonths)),
         static_cast<double>(std::max(0, loan.NewLoanMonths)), countTickLabel, timeText, 0.0, 0.2},
    };

    // Each chart starts on the line below the previous chart's text. When the gaps would
    // carry the last chart into the footer (a tall page header or large fonts), they close
    // up as far as needed.
    const FontMetrics textFont = e.slotMetrics(slot::kTotals);
    // The height from a chart's y0 to the next chart's y0 for gap g; it must follow the drawing
    // loop step for step, including the advance to next less the ascent, or the fitting below
    // comes out wrong.
    const auto chartHeight = [&](const Chart& c, double g) {
        return g + c.frameBelowGap + kFrameHeight + kTextBelowFrame +
               (static_cast<double>(c.text.size()) - 1) * textFont.lineHeight - textFont.ascent +
               textFont.lineHeight;
    };
    double fixed = 0;
    for (const Chart& c : charts)
        fixed += chartHeight(c, 0);
    const double room = e.sectionBottom() - top;
    // Example: room 9, fixed 7.5 and gap 0.73 need 9.69, so the gap becomes (9 - 7.5) / 3 = 0.5;
    // when fixed alone exceeds room, the gap is 0 and the last chart still runs past the bottom.
    if (fixed + 3 * gap > room)
        gap = std::max(0.0, (room - fixed) / 3);

    double y0 = top;
    for (const Chart& c : charts) {
        e.restoreFont(slot::kCustomHeader);
        e.textAt(middle, y0 + gap + c.titleBelowGap, c.title, Justify::Center);
        const double frameTop = y0 + gap + c.frameBelowGap;
        const double frameBottom = frameTop + kFrameHeight;
        e.restoreFont(slot::kHeader);
        e.frameRect(left, frameTop, right, frameBottom);
        const double span = right - left - kScaleInset;
        const double largest = std::max(c.current, c.consolidated);
        // When both values are 0 (negatives have already been cut to 0), the scale is 0 and both
        // bars have no length, with no division by zero.
        const double scale = largest > 0 ? span / largest : 0.0;
        e.restoreFont(slot::kBody);
        drawAxis(e, left, span, frameBottom, tickLabels(largest, c.labels));
        const double barTop = frameTop + kCurrentBarBelowTop;
        e.setBrush(current);
        drawBar(e, left, barTop, scale * c.current, kBarThickness);
        e.setBrush(consolidated);
        drawBar(e, left, barTop + kBarThickness + kBarGap, scale * c.consolidated, kBarThickness);
        e.restoreFont(slot::kTotals);
        const double next = drawCentredLines(e, middle, frameBottom + kTextBelowFrame, c.text);
        // The next chart starts at the value returned by drawCentredLines less the totals font's
        // ascent, the same step that chartHeight counts.
        y0 = next - e.ascent();
    }
    return true;
}

}  // namespace reports
