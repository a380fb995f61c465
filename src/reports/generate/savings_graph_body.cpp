// The savings graphs: one page each, a horizontal bar per plan and position, in the
// colours and fill patterns of the graph settings. Inches from the page's left edge and
// from the top of the graph area (the print position where the body starts).

#include <algorithm>

#include "app/common/locale_numbers.h"
#include "app/common/utf8_text.h"
#include "calc/amount_format.h"
#include "calc/rounding.h"
#include "reports/generate/comparison_bodies.h"
#include "reports/generate/frm_report.h"
#include "reports/generate/graph_drawing.h"

namespace reports {
namespace {

// Position names are cut to 17 characters.
constexpr std::size_t kNameLength = 17;
constexpr double kNameLeft = 0.75;
constexpr double kBarLeft = 1.75;
constexpr double kFrameRightInset = 0.75;
constexpr double kBarRoomInset = 2.7;  // 0.75 + 1.75 + 0.2
constexpr double kTitleBaseline = 0.3;
constexpr double kFrameTop = 1.2;
constexpr double kFirstBarTop = 1.22;
constexpr double kBarGap = 0.01;
constexpr double kTotalsBelow = 0.5;

struct Bars {
    // Per position: the value drawn (interest or months; for the principal and interest
    // graph the interest part) and, for that graph, the principal.
    std::vector<double> current, proposed, principal;
};

}  // namespace

// Rows close up as debts grow: one pair for 26 or more, one for 11 to 25, one for up to 10.
SavingsGraphBody::Rows SavingsGraphBody::rowsFor(int numDebts) {
    if (numDebts >= 26)
        return {0.13, 0.05};
    if (numDebts >= 11)
        return {0.25, 0.10};
    return {0.40, 0.16};
}

// Always returns true, so each graph fills exactly one page of its section.
bool SavingsGraphBody::printPage(ReportEngine& e) {
    const TfrmReport& r = report_;
    const calc::PayoffSchedule& s = *r.schedule();
    const calc::ComparisonFigures& f = *r.figures();
    const ReportSettings& set = r.settings();
    const int n = s.numPositions;
    const double pageWidth = e.pageWidth();
    const double middle = pageWidth / 2;
    const double top = e.yPos();
    const bool pi = kind_ == GraphKind::PrincipalAndInterest;

    const Brush current = graphBrush(set.currentPlanColor, set.currentPlanPattern);
    const Brush proposed = graphBrush(set.proposedPlanColor, set.proposedPlanPattern);
    const Brush currentPrinc = graphBrush(set.currentPlanPrincColor, set.currentPlanPrincPattern);
    const Brush proposedPrinc =
        graphBrush(set.proposedPlanPrincColor, set.proposedPlanPrincPattern);
    e.setPen(Pen{});

    // Values. A position that owes nothing counts 0, as the summary leaves it blank; money
    // is taken to the cent first so that a zero-interest plan's residue stays 0.
    Bars bars;
    double principalTotal = 0;
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        const double balance = s.PositionStartBalance[i];
        const bool owed = balance > 0;
        double cur = 0;
        double prop = 0;
        if (owed && kind_ == GraphKind::Time) {
            cur = f.CurPlanMonths[i];
            prop = f.PropPlanMonths[i];
        } else if (owed) {
            // Rounded to the cent and floored at 0, so a negative residue draws no bar.
            cur = std::max(0.0, calc::RoundToCents(f.CurPlanInterest[i]));
            prop = std::max(0.0, calc::RoundToCents(f.PropPlanInterest[i]));
        }
        bars.current.push_back(cur);
        bars.proposed.push_back(prop);
        bars.principal.push_back(owed ? balance : 0.0);
        if (owed)
            principalTotal += balance;
    }
    // In the principal and interest graph a bar is interest plus principal, so the longest such
    // sum sets the scale.
    double largest = 0;
    for (std::size_t i = 0; i < bars.current.size(); ++i) {
        const double extra = pi ? bars.principal[i] : 0.0;
        largest = std::max({largest, bars.current[i] + extra, bars.proposed[i] + extra});
    }
    // The longest bar fills the width left after 2.7 inches: on an 8.5 inch page that is 5.8
    // inches, so a largest value of 5800 gives 0.001 inch per unit. When every value is 0, the
    // scale is 0 and no bar has length.
    const double scale = largest > 0 ? (pageWidth - kBarRoomInset) / largest : 0.0;

    // Title and legend.
    static constexpr const char* kTitles[] = {"Interest Paid on Debts", "Months to Pay on Debts",
                                              "Principal and Interest Paid on Debts"};
    e.restoreFont(slot::kCustomHeader);
    // The title is picked by kind_'s underlying value, so this array's order must follow the
    // enum's.
    e.textAt(middle, top + kTitleBaseline, kTitles[static_cast<int>(kind_)], Justify::Center);
    e.restoreFont(slot::kHeader);
    const auto legend = [&](double x, double boxTop, const Brush& brush, const char* text) {
        drawLegendEntry(e, x, top + boxTop, top + boxTop + 0.1, brush, x + 1.2, top + boxTop + 0.1,
                        text);
    };
    if (pi) {
        legend(kNameLeft, 0.6, current, "Current Plan Interest Paid ");
        legend(kNameLeft, 0.8, proposed, "Proposed Plan Interest Paid ");
        legend(4.75, 0.6, currentPrinc, "Current Plan Principal Paid ");
        legend(4.75, 0.8, proposedPrinc, "Proposed Plan Principal Paid ");
    } else {
        legend(kNameLeft, 0.6, current, "Current Plan  ");
        legend(kNameLeft, 0.8, proposed, "Proposed Plan  ");
    }

    // The totals lines, centred one under the other below the chart.
    std::vector<std::string> totals;
    if (kind_ == GraphKind::Time) {
        int mc = 0;
        int mp = 0;
        for (std::size_t i = 0; i < bars.current.size(); ++i) {
            // The plan takes as long as its longest position. The cast drops any fraction, and the
            // early payoff is the difference in months.
            mc = std::max(mc, static_cast<int>(bars.current[i]));
            mp = std::max(mp, static_cast<int>(bars.proposed[i]));
        }
        totals = {"Months To Pay with Current Plan: " + app::FormatCount(mc, 1, 0),
                  "Months To Pay with Proposed Plan: " + app::FormatCount(mp, 1, 0),
                  "*** Debts Paid Off " + YearsMonthsText(mc - mp) + " Early ***"};
    } else {
        double c = 0;
        double p = 0;
        for (std::size_t i = 0; i < bars.current.size(); ++i) {
            c += bars.current[i];
            p += bars.proposed[i];
        }
        if (pi)
            totals.push_back("Total Principal Paid: " + r.totalsMoney(principalTotal));
        totals.push_back("Interest Paid with Current Plan: " + r.totalsMoney(c));
        totals.push_back("Interest Paid with Proposed Plan: " + r.totalsMoney(p));
        totals.push_back("*** Interest Savings: " + r.totalsMoney(c - p) + " ***");
    }
    // Frame, axis and names. Below a tall page header the rows of many debts close up, so
    // that the chart and its totals stay above the footer.
    Rows rows = rowsFor(n);
    const FontMetrics totalsFont = e.slotMetrics(slot::kTotals);
    // The height left for rows: from the graph top to the section bottom, less the frame's offset,
    // the gap above the totals, every totals line after the first and the last line's descent.
    const double room = e.sectionBottom() - top - kFrameTop - kTotalsBelow -
                        (static_cast<double>(totals.size()) - 1) * totalsFont.lineHeight -
                        totalsFont.descent;
    // Example: 30 debts at a pitch of 0.13 need 30.5 × 0.13 = 3.965 inches. With room 3.0 both
    // pitch and thickness are scaled by about 0.757, so the pitch becomes about 0.098.
    if (n > 0 && room > 0 && (n + 0.5) * rows.pitch > room) {
        const double shrink = room / ((n + 0.5) * rows.pitch);
        rows.pitch *= shrink;
        rows.thickness *= shrink;
    }
    const double frameBottom = top + kFrameTop + (n + 0.5) * rows.pitch;
    e.frameRect(kBarLeft, top + kFrameTop, pageWidth - kFrameRightInset, frameBottom);
    e.restoreFont(slot::kBody);
    const TickFormat money = [&r](double value) { return r.gridMoney(value); };
    drawAxis(e, kBarLeft, scale * largest, frameBottom,
             tickLabels(largest, kind_ == GraphKind::Time ? TickFormat(countTickLabel) : money));
    for (int p = 1; p <= n; ++p) {
        // Each name sits at the vertical middle of its row.
        e.textAt(kNameLeft, top + kFirstBarTop + (p - 0.5) * rows.pitch,
                 app::utf8Left(s.PositionName[static_cast<std::size_t>(p - 1)], kNameLength));
    }

    // Bars: every current bar, then every proposed one 0.01 inch below it.
    const auto barTop = [&](int p, bool prop) {
        // The proposed bar sits one bar thickness plus the 0.01 inch gap below the current bar.
        return top + kFirstBarTop + (p - 1) * rows.pitch + (prop ? rows.thickness + kBarGap : 0.0);
    };
    const auto drawBars = [&](const std::vector<double>& values, bool prop, const Brush& brush,
                              const Brush& princBrush) {
        e.setBrush(brush);
        for (int p = 1; p <= n; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            const double y = barTop(p, prop);
            const double length = scale * values[i];
            if (!pi) {
                drawBar(e, kBarLeft, y, length, rows.thickness);
                continue;
            }
            // The interest part is filled with the plan brush, and the whole
            // interest-plus-principal length is outlined in the plan colour.
            const double whole = scale * (values[i] + bars.principal[i]);
            if (length > 0)
                e.fillRect(kBarLeft, y, kBarLeft + length, y + rows.thickness);
            if (whole > 0)
                e.frameRect(kBarLeft, y, kBarLeft + whole, y + rows.thickness, brush.color);
        }
        if (!pi)
            return;
        e.setBrush(princBrush);
        for (int p = 1; p <= n; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            const double y = barTop(p, prop);
            const double length = scale * values[i];
            const double whole = scale * (values[i] + bars.principal[i]);
            // The principal fill starts 0.01 inch inside the interest part so the two meet without
            // a gap. An interest part shorter than that starts the fill at its end; interest of 0
            // starts it at the bar's left edge.
            const double from = kBarLeft + (length < kBarGap ? length : length - kBarGap);
            if (kBarLeft + whole > from)
                e.fillRect(from, y, kBarLeft + whole, y + rows.thickness);
        }
    };
    drawBars(bars.current, false, current, currentPrinc);
    drawBars(bars.proposed, true, proposed, proposedPrinc);

    e.restoreFont(slot::kTotals);
    // The totals start 0.5 inch below the frame, the spacing the room calculation reserved.
    drawCentredLines(e, middle, frameBottom + kTotalsBelow, totals);
    return true;
}

}  // namespace reports
