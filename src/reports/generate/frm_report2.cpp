/*
 * Builds the loan consolidation report. A static table holds the three sections' captions, font
 * groups and plan record flags. The constructor attaches a schedule body, a summary body and a
 * graph body. calculate() fills one ConsolidationResult in two steps, and the bodies read it
 * through loan() until releaseStorage() frees it.
 */
#include "reports/generate/frm_report2.h"

#include <algorithm>

#include "reports/generate/consolidation_bodies.h"
#include "reports/generate/section_table.h"

namespace reports {
namespace {

const SectionTable<TfrmReport2::kSections>& sectionTable() {
    static const SectionTable<TfrmReport2::kSections> table({{
        {"Schedule", "FontConSchedule", &plan::TClientRec::ConRptSchedule},
        {"Summary ", "FontConSummary", &plan::TClientRec::ConRptSummary},
        {"Graph", "FontConGraphic", &plan::TClientRec::ConRptGraph},
    }});
    return table;
}

}  // namespace

std::string consolidationSectionCaption(int section) {
    return sectionTable().caption(section);
}

TfrmReport2::TfrmReport2(ReportInputs inputs) : ReportFrame(std::move(inputs)) {
    setBody(consolidation_section::kSchedule, std::make_unique<ConScheduleBody>(*this));
    setBody(consolidation_section::kSummary, std::make_unique<ConSummaryBody>(*this));
    setBody(consolidation_section::kGraph, std::make_unique<ConGraphBody>(*this));
}

TfrmReport2::~TfrmReport2() = default;

bool TfrmReport2::sectionChosen(int section) const {
    return sectionTable().chosen(plan(), section);
}

std::string TfrmReport2::sectionCaption(int section) const {
    return consolidationSectionCaption(section);
}

std::string TfrmReport2::fontGroup(int section) const {
    return sectionTable().fontGroup(section);
}

void TfrmReport2::CalcHeader() {
    const ReportSettings& s = settings();
    HeaderLines = 0;
    if (s.usePermanentHeader) {
        // Every non-empty line counts, wherever it stands. For example, the lines "A", "" and "C"
        // give 2 header lines.
        HeaderLines = static_cast<int>(
            std::count_if(s.permanentHeaderLine.begin(), s.permanentHeaderLine.end(),
                          [](const std::string& l) { return !l.empty(); }));
    }
}

calc::CalcResult TfrmReport2::calculate() {
    // Both calculation steps fill the same fresh result. CalcLoanValues runs only when CalcValues
    // succeeded, and the first failure is the result returned.
    loan_ = std::make_unique<calc::ConsolidationResult>();
    calc::CalcResult result = calc::CalcValues(plan(), numDebts(), *loan_);
    if (result.ok())
        result = calc::CalcLoanValues(plan(), *loan_);
    return result;
}

}  // namespace reports
