/*
 * Turns one plan's calculation into pages by driving a ReportEngine through five callbacks bound
 * to this frame. run() calculates first and stops with CalcFailed, after releasing storage, when
 * that fails; otherwise the engine calls before-print, then header, page and footer for each page,
 * then after-print. MyBeforePrintReport sets the run fields (PrintWidth, ShowCents, FooterLines,
 * HeaderLines, CurrentReport) that the page and footer callbacks read later. Each page saves the
 * font slots again, reserves footer space and spends one unit of the page allowance. The section
 * body then prints, and the next chosen section takes over when it is done.
 */
#include "reports/generate/report_frame.h"

#include <algorithm>

#include "calc/amount_format.h"
#include "plan/record_repair.h"

namespace reports {
namespace {

// Counts the lines that are not empty: {"A", "", "B"} gives 2.
int countNonEmpty(const std::array<std::string, 3>& lines) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }));
}

bool anyNonEmpty(const std::array<std::string, 3>& lines) {
    return countNonEmpty(lines) > 0;
}

// Turns each doubled "&&" into a single "&". The search resumes past the kept character, so
// "a&&&&b" becomes "a&&b" and a caption like "Payment && Balance" prints as "Payment & Balance".
std::string withSingleAmpersands(std::string text) {
    for (std::size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1)) {
        text.erase(at, 1);
    }
    return text;
}

// A blank line at the spacer font's height.
void emptyLine(ReportEngine& e) {
    e.restoreFont(slot::kSpacer);
    e.newLine();
}

}  // namespace

ReportFrame::ReportFrame(ReportInputs inputs) : inputs_(std::move(inputs)) {}

ReportFrame::~ReportFrame() = default;

// Numbers outside 1..kMaxSections are ignored, so slot 0 of bodies_ stays empty. Setting a section
// again destroys the body it held.
void ReportFrame::setBody(int section, std::unique_ptr<SectionBody> body) {
    if (section >= 1 && section <= kMaxSections)
        bodies_[static_cast<std::size_t>(section)] = std::move(body);
}

bool ReportFrame::hasBody(int section) const {
    return section >= 1 && section <= kMaxSections &&
           bodies_[static_cast<std::size_t>(section)] != nullptr;
}

// PageCount and the page allowance are reset here, so a frame can run more than once. The page
// total comes from the engine, not from PageCount.
ReportRunResult ReportFrame::run(ReportEngine& engine, PageSink& output) {
    PageCount = 0;
    SetMaxPages();
    ReportRunResult result;
    // The calculation comes first so that a plan without a schedule gives its message
    // and no page at all.
    const calc::CalcResult calc = calculate();
    if (!calc.ok()) {
        releaseStorage();
        result.outcome = ReportOutcome::CalcFailed;
        result.message = calc.message;
        return result;
    }
    bind(engine);
    engine.execute(output);
    result.outcome = engine.aborted() ? ReportOutcome::Canceled : ReportOutcome::Completed;
    result.pages = engine.currentPage();
    return result;
}

// The callbacks capture this, so the frame must outlive any execute() on this engine.
void ReportFrame::bind(ReportEngine& e) {
    e.onBeforePrint = [this](ReportEngine& en) { MyBeforePrintReport(en); };
    e.onPrintHeader = [this](ReportEngine& en) { MyPrintHeaderReport(en); };
    e.onPrintPage = [this](ReportEngine& en) { return MyPrintPageReport(en); };
    e.onPrintFooter = [this](ReportEngine& en) { MyPrintFooterReport(en); };
    e.onAfterPrint = [this](ReportEngine& en) { MyAfterPrintReport(en); };
}

// Twenty pages per debt with a floor of 100: 3 debts give 100, 10 debts give 200, plus the
// subclass's extra. It is called again when the limit question is answered Yes.
void ReportFrame::SetMaxPages() {
    // The count as loaded (at most the record's 50 slots): a damaged DebtCount must not
    // grant thousands of pages.
    PagesLeft = std::max(20 * plan::loadedDebtCount(plan()), 100) + extraPageAllowance();
}

// Only counts lines, for the footer's on/off test. Example: permanent {"A", "", "B"}, an empty
// temporary footer and page numbers on give 2 + 0 + 2 = 4. The page-information line counts 2
// whether or not a report name will be printed.
void ReportFrame::CalcFooter() {
    const ReportSettings& s = settings();
    FooterLines = 0;
    if (s.usePermanentFooter)
        FooterLines += countNonEmpty(s.permanentFooterLine);
    if (s.useTemporaryFooter)
        FooterLines += countNonEmpty(inputs_.tempFooter.lines);
    if (s.printDatePrinted || s.printPageNumbers || s.printReportName)
        FooterLines += 2;
}

// Saves only the slots the page header restores (personal header, custom header and spacer), so
// the header can print before SetFonts runs for a section.
void ReportFrame::SetFirst2Fonts(ReportEngine& e) {
    e.setFont(settings().persHeaderFont);
    e.saveFont(slot::kPersHeader);
    e.setFont(settings().customHeaderFont);
    e.saveFont(slot::kCustomHeader);
    e.setFont(spacerFont());
    e.saveFont(slot::kSpacer);
}

// Section slots come from the font keys group + "Body", "Totals" and "Header". Slot 10 is saved
// only for sections that ask for it, as the body font made bold. The engine's current font is left
// at whatever was saved last, so callers restoreFont before printing.
void ReportFrame::SetFonts(ReportEngine& e, int section) {
    const ReportSettings& s = settings();
    const std::string group = fontGroup(section);
    SetFirst2Fonts(e);
    const FontSpec body = s.sectionFont(group + "Body");
    e.setFont(body);
    e.saveFont(slot::kBody);
    e.setFont(s.sectionFont(group + "Totals"));
    e.saveFont(slot::kTotals);
    e.setFont(s.permFooterFont);
    e.saveFont(slot::kPermFooter);
    e.setFont(s.tempFooterFont);
    e.saveFont(slot::kTempFooter);
    e.setFont(s.pageInformationFooterFont);
    e.saveFont(slot::kPageInfo);
    e.setFont(s.sectionFont(group + "Header"));
    e.saveFont(slot::kHeader);
    if (usesBoldBodySlot(section)) {
        FontSpec bold = body;
        bold.bold = true;
        e.setFont(bold);
        e.saveFont(slot::kBodyBold);
    }
}

// Each footer block costs one spacer line plus its own lines. Example: spacer 0.15 and two
// permanent lines of 0.25 give 0.65; page information adds 0.15 + 2 × 0.25, for 1.3 in all. The
// page-information block is measured with the permanent footer slot's height. Slot heights must be
// saved first, which is why SetFonts runs before this on each page.
void ReportFrame::CalcBottomSpace(ReportEngine& e) {
    BottomSpace = 0;
    if (FooterLines < 1)
        return;
    const ReportSettings& s = settings();
    const double spacer = e.slotLineHeight(slot::kSpacer);
    if (s.usePermanentFooter) {
        BottomSpace +=
            spacer + countNonEmpty(s.permanentFooterLine) * e.slotLineHeight(slot::kPermFooter);
    }
    if (s.useTemporaryFooter) {
        BottomSpace +=
            spacer + countNonEmpty(inputs_.tempFooter.lines) * e.slotLineHeight(slot::kTempFooter);
    }
    if (s.printDatePrinted || s.printPageNumbers || s.printReportName)
        BottomSpace += spacer + 2 * e.slotLineHeight(slot::kPermFooter);
}

// Scans upward from the section after the current one. With sections 2 and 5 chosen, CurrentReport
// 0 becomes 2, then 5, then false is returned and CurrentReport stays 5. StartSection is set even
// when nothing is found.
bool ReportFrame::CalcCurrentReport() {
    StartSection = true;
    for (int n = CurrentReport + 1; n <= sectionCount(); ++n) {
        if (sectionChosen(n)) {
            CurrentReport = n;
            return true;
        }
    }
    return false;
}

void ReportFrame::MyBeforePrintReport(ReportEngine& e) {
    e.setStatusFormat("Printing Page %p\r%0\r%1");
    e.statusLines().assign(2, std::string());
    const ReportSettings& s = settings();
    e.setTopMargin(s.topMargin);
    e.setBottomMargin(s.bottomMargin);
    e.setLeftMargin(s.leftMargin);
    e.setRightMargin(s.rightMargin);
    // Page width in the engine's units minus both margins: the fallback width of printRow's cells
    // that have no tab.
    PrintWidth = e.pageWidth() - s.leftMargin - s.rightMargin;
    CumValues = plan().CumulativeValues != 0;
    ShowCents = plan().DisplayCents != 0;
    // Shading applies only to boxed grids; a zero intensity turns it off.
    if (boxed() && s.shadeGridHeaders) {
        HeaderShade = s.gridHeaderShadeIntensity;
        SubHeaderShade = s.gridSubHeaderShadeIntensity;
    } else {
        HeaderShade = 0;
        SubHeaderShade = 0;
    }
    CalcFooter();
    CalcHeader();
    StartSection = true;
    // Reset to 0 so the scan starts at section 1. If no section is chosen, CurrentReport stays 0
    // and hasBody(0) is false.
    CurrentReport = 0;
    CalcCurrentReport();
}

void ReportFrame::MyPrintHeaderReport(ReportEngine& e) {
    const double middle = e.pageWidth() / 2;
    e.home();
    SetFirst2Fonts(e);
    e.restoreFont(slot::kCustomHeader);
    // HeaderLines is set by the subclass's CalcHeader in before-print.
    if (HeaderLines > 0) {
        const auto& header = settings().permanentHeaderLine;
        for (const std::string& line : header) {
            if (!line.empty()) {
                e.printCenter(line, middle);
                e.newLine();
            }
        }
        if (anyNonEmpty(header))
            emptyLine(e);
    }
    const std::string title = plan().ReportTitle.text();
    if (!title.empty()) {
        e.restoreFont(slot::kCustomHeader);
        e.printCenter(title, middle);
        e.newLine();
        emptyLine(e);
    }
    e.restoreFont(slot::kPersHeader);
    std::string provided;
    const std::string providedFor = plan().ProvidedFor.text();
    const std::string providedBy = plan().ProvidedBy.text();
    if (!providedFor.empty())
        provided = "Provided For: " + providedFor;
    if (!providedBy.empty())
        provided += (provided.empty() ? "" : "    ") + std::string("Provided By: ") + providedBy;
    if (!provided.empty()) {
        e.printCenter(provided, middle);
        e.newLine();
    }
    printHeaderTail(e);
}

// Without a message box service the answer is No, so the report stops at the limit.
bool ReportFrame::askToContinue() {
    if (inputs_.boxes == nullptr)
        return false;
    const std::string& name = inputs_.displayName;
    platform::MessageBoxRequest r;
    r.caption = name + ": Report Error";
    r.text = "The number of pages for this report seems excessive. " + name +
             " may have encountered a problem\r\n"
             "where the report cannot successfully be completed. If the fonts used are too "
             "large there may not be\r\n"
             "enough room to include any debts on certain pages. When this occurs the report "
             "will never finish.\r\n"
             "\r\n"
             "Do you want " +
             name + " to continue to try to generate the report?";
    r.icon = platform::MsgIcon::Question;
    r.buttons = platform::MsgButtons::YesNo;
    r.owner = inputs_.owner;
    r.bringToForeground = true;
    return inputs_.boxes->show(r) == platform::MsgAnswer::Yes;
}

// Order matters: slot heights must be saved before CalcBottomSpace measures them, and the section
// bottom must be set before the body prints. Returning false ends the report.
bool ReportFrame::MyPrintPageReport(ReportEngine& e) {
    SetFonts(e, CurrentReport);
    CalcBottomSpace(e);
    e.setSectionBottom(e.pageHeight() - e.bottomMargin() - BottomSpace);
    --PagesLeft;
    if (PagesLeft <= 0) {
        if (!askToContinue())
            return false;
        // A Yes grants a fresh allowance of the same size.
        SetMaxPages();
    }
    // Cleared so the footer of a page with no body prints no report name.
    ReportName.clear();
    // No section chosen: the page carries only its header and footer.
    if (!hasBody(CurrentReport))
        return false;
    SectionBody& body = *bodies_[static_cast<std::size_t>(CurrentReport)];
    ReportName = sectionCaption(CurrentReport);
    // startSection runs once per section, on its first page.
    if (StartSection) {
        body.startSection();
        StartSection = false;
    }
    const std::size_t opsBefore = e.pageInProgress().ops.size();
    // A body returns true when its section is complete.
    if (!body.printPage(e)) {
        // A body that printed nothing on this page would print nothing on the next one
        // either: the section ends here rather than filling pages up to the limit.
        if (e.pageInProgress().ops.size() > opsBefore)
            return true;
    }
    // The section is done: the next page starts the next chosen section, if any.
    return CalcCurrentReport();
}

// Prints into the band below the section bottom that CalcBottomSpace reserved for this page.
void ReportFrame::MyPrintFooterReport(ReportEngine& e) {
    if (FooterLines <= 0)
        return;
    const ReportSettings& s = settings();
    const double middle = e.pageWidth() / 2;
    e.setSectionTop(e.pageHeight() - e.bottomMargin() - BottomSpace);
    e.setSectionBottom(e.pageHeight() - e.bottomMargin());
    if (s.usePermanentFooter) {
        if (anyNonEmpty(s.permanentFooterLine))
            emptyLine(e);
        e.restoreFont(slot::kPermFooter);
        for (const std::string& line : s.permanentFooterLine) {
            if (!line.empty()) {
                e.printCenter(line, middle);
                e.newLine();
            }
        }
    }
    if (s.useTemporaryFooter) {
        // Unlike the permanent footer, the blank line is printed even when every temporary line is
        // empty.
        emptyLine(e);
        e.restoreFont(slot::kTempFooter);
        for (const std::string& line : inputs_.tempFooter.lines) {
            if (!line.empty()) {
                e.printCenter(line, middle);
                e.newLine();
            }
        }
    }
    // Date, page number and name share one line: left, centre and right.
    const bool name = s.printReportName && !ReportName.empty();
    if (s.printDatePrinted || s.printPageNumbers || name) {
        emptyLine(e);
        e.restoreFont(slot::kPageInfo);
        if (s.printDatePrinted) {
            e.printLeft("Date printed: " +
                            formatShortDate(locale().shortDateFormat, inputs_.today, locale()),
                        e.leftMargin());
        }
        if (s.printPageNumbers) {
            // Counts only footers that show a number, so the first numbered page is "Page 1".
            ++PageCount;
            e.printCenter("Page " + std::to_string(PageCount), middle);
        }
        if (name) {
            e.printRight(reportNamePrefix() + withSingleAmpersands(ReportName),
                         e.pageWidth() - e.rightMargin());
        }
        e.newLine();
    }
}

void ReportFrame::MyAfterPrintReport(ReportEngine& e) {
    (void)e;
    // Frees what calculate() stored; the body must not read it afterwards.
    releaseStorage();
}

std::string ReportFrame::FitText(const ReportEngine& e, const std::string& text,
                                 double width) const {
    return e.fitText(text, width);
}

// Strictly more lines than asked: RoomFor(e, 3) needs at least 4 lines left.
bool ReportFrame::RoomFor(const ReportEngine& e, int lines) const {
    return e.linesLeft() > lines;
}

std::string ReportFrame::gridMoney(double amount) const {
    // ShowCents comes from the plan in before-print, so grids show 2 or 0 decimals for the whole
    // run.
    return calc::FormatAmount(amount, ShowCents ? 2 : 0, settings().currencyStringGrids, locale());
}

std::string ReportFrame::gridMoneyCents(double amount) const {
    return calc::FormatAmount(amount, 2, settings().currencyStringGrids, locale());
}

std::string ReportFrame::totalsMoney(double amount) const {
    return calc::FormatAmount(amount, 2, settings().currencyStringTotals, locale());
}

void ReportFrame::printRow(ReportEngine& e, const std::vector<std::string>& cells) const {
    const TabStops& tabs = e.tabs();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cell i takes the text width of tab i; cells beyond the tabs get the full PrintWidth.
        const double width = i < tabs.size() ? tabs[i].textWidth() : PrintWidth;
        e.printCell(FitText(e, cells[i], width));
    }
    e.newLine();
}

}  // namespace reports
