// The report pages of a fuzzed plan: its first record loaded from a data file as the
// program loads it, its own chosen sections, and font sizes from the bytes after the
// record. Pages are counted, not kept; a run may never go past the page limit, whatever
// the plan and the fonts.

#include <cstdlib>

#include "calc/priorities.h"
#include "fuzz_support.h"
#include "reports/engine/fixed_width_measurer.h"
#include "reports/generate/frm_report.h"
#include "reports/generate/frm_report2.h"

namespace {

class PageCounter final : public reports::PageSink {
  public:
    void addPage(reports::Page page) override {
        (void)page;
        ++pages;
    }
    int pages = 0;
};

// Each byte after the record sets a font size (1 to 256 points) of one section's body,
// totals or header font, in turn.
void fontsFromBytes(std::string_view bytes, const reports::ReportFrame& generator,
                    reports::ReportSettings& settings) {
    static const char* const kParts[] = {"Body", "Totals", "Header"};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int section = 1 + static_cast<int>(i / 3) % generator.sectionCount();
        reports::FontSpec font;
        font.size = 1 + static_cast<unsigned char>(bytes[i]);
        settings.sectionFonts[generator.fontGroup(section) + kParts[i % 3]] = font;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    plan::PlanState state;
    if (!fuzz::loadPlan(bytes, state))
        return 0;
    reports::ReportInputs in;
    in.plan = state.ActivePlan;
    in.numDebts = state.NumDebts;
    calc::SetPriorities(in.plan, in.numDebts);
    fuzz::NoToEverything boxes;
    in.boxes = &boxes;
    const bool consolidation = in.plan.ReductionPlan == 2;
    const std::string_view fonts = bytes.size() > plan::kClientRecSize
                                       ? bytes.substr(plan::kClientRecSize)
                                       : std::string_view();
    if (consolidation) {
        const reports::TfrmReport2 plain(in);
        fontsFromBytes(fonts, plain, in.settings);
    } else {
        const reports::TfrmReport plain(in);
        fontsFromBytes(fonts, plain, in.settings);
    }
    std::unique_ptr<reports::ReportFrame> generator;
    if (consolidation)
        generator = std::make_unique<reports::TfrmReport2>(in);
    else
        generator = std::make_unique<reports::TfrmReport>(in);
    const reports::FixedWidthMeasurer measurer(1.0 / 200, 1.0 / 80);
    reports::ReportEngine engine(measurer);
    PageCounter pages;
    (void)generator->run(engine, pages);
    // The largest allowance: 50 debts and the calendar's extra pages.
    if (pages.pages > 20 * plan::kMaxDebts + 360 || boxes.shown > 1)
        std::abort();
    return 0;
}
