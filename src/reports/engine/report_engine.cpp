/*
 * Runs a report page by page. execute() calls the bound events for each page and passes every
 * finished Page to the sink, while the print calls append draw operations to page_. The print
 * position and the current font's metrics decide where text lands. print() splits text at tabs,
 * and printCell() places each piece in the next tab stop with its shading and grid lines.
 * startLine() resets the per-line state and hands the line's bottom borders on to the next line,
 * so grid lines that cells share are drawn once. Font and tab slots are numbered from 1 and
 * checked by slotIndex().
 */
#include "reports/engine/report_engine.h"

#include <cmath>
#include <stdexcept>

#include "app/common/utf8_text.h"
#include "reports/engine/shade.h"
#include "reports/engine/status_format.h"

namespace reports {
namespace {

// Allowance for rounding in inch arithmetic (a millionth of an inch is far below a dot).
constexpr double kEpsilon = 1e-9;

// Turns a 1-based slot into an array index. A slot outside 1..count throws, for example "font slot
// 11 is outside 1..10".
std::size_t slotIndex(int slot, int count, const char* what) {
    if (slot < 1 || slot > count) {
        throw std::out_of_range(std::string(what) + " " + std::to_string(slot) + " is outside 1.." +
                                std::to_string(count));
    }
    return static_cast<std::size_t>(slot - 1);
}

}  // namespace

ReportEngine::ReportEngine(const TextMeasurer& measurer) : measurer_(measurer) {
    // Metrics are taken for the default font here, so baseline() and linesLeft() work before any
    // setFont.
    metrics_ = measurer_.metrics(font_);
    // With the default 11-inch paper and 0.5 margin, this is 10.5.
    sectionBottom_ = pageHeight() - bottomMargin_;
}

// ---- Running

void ReportEngine::execute(PageSink& output) {
    aborted_ = false;
    running_ = true;
    // Reset to 0 so that the first startPage() numbers the page 1.
    pageNumber_ = 0;
    try {
        output.beginReport();
        if (onBeforePrint)
            onBeforePrint(*this);
        while (!aborted_) {
            startPage();
            updateStatus();
            if (onIdle)
                onIdle();
            // An abort made inside onIdle (such as a Cancel click) stops the run before this page
            // is drawn, and the page never reaches the sink.
            if (aborted_)
                break;
            if (onPrintHeader)
                onPrintHeader(*this);
            // Without a page event, the report prints exactly one page.
            const bool more = onPrintPage ? onPrintPage(*this) : false;
            if (onPrintFooter)
                onPrintFooter(*this);
            output.addPage(std::move(page_));
            // Resetting leaves pageInProgress() empty after the last page, rather than in a
            // moved-from state.
            page_ = Page{};
            if (onIdle)
                onIdle();
            // An abort made inside the page events ends the run after this page is added, through
            // the loop condition.
            if (!more)
                break;
        }
    } catch (...) {
        // On an exception, the sink is still closed as aborted before the exception is rethrown.
        // onAfterPrint is not called.
        running_ = false;
        output.endReport(true);
        throw;
    }
    running_ = false;
    output.endReport(aborted_);
    if (onAfterPrint)
        onAfterPrint(*this);
}

void ReportEngine::startPage() {
    ++pageNumber_;
    page_ = Page{};
    // The page size is fixed from the orientation when the page opens, so an orientation change
    // inside the header takes effect from the next page.
    page_.width = pageWidth();
    page_.height = pageHeight();
    sectionTop_ = topMargin_;
    sectionBottom_ = pageHeight() - bottomMargin_;
    home();
    // This clearing must come after home(), because home() starts a line that may move the
    // previous page's last bottoms into bottomsAbove_. Clearing later keeps a new page from
    // leaving out top lines.
    bottomsAbove_.clear();
}

// ---- Paper

void ReportEngine::setPaperSize(double width, double height) {
    paperWidth_ = width;
    paperHeight_ = height;
}

double ReportEngine::pageWidth() const {
    // In landscape the paper's sides swap. For example, Letter becomes 11 wide and 8.5 high.
    return orientation_ == Orientation::Portrait ? paperWidth_ : paperHeight_;
}

double ReportEngine::pageHeight() const {
    return orientation_ == Orientation::Portrait ? paperHeight_ : paperWidth_;
}

// ---- Position

void ReportEngine::setSectionTop(double y) {
    sectionTop_ = y;
    setYPos(y);
}

void ReportEngine::home() {
    xPos_ = leftMargin_;
    setYPos(sectionTop_);
}

void ReportEngine::setYPos(double y) {
    yPos_ = y;
    startLine();
}

void ReportEngine::newLine() {
    // The step uses the current font's line height, so a font change before newLine() changes the
    // step.
    yPos_ += metrics_.lineHeight;
    xPos_ = leftMargin_;
    startLine();
}

void ReportEngine::startLine() {
    nextTab_ = 0;
    // Shading for this line's cells is inserted at this index, ahead of everything the line has
    // drawn so far.
    lineOpsStart_ = page_.ops.size();
    // Bottoms move on only when the current line drew some. Otherwise the older ones stay, and the
    // y comparison in drawCellBorders keeps them from matching a different line.
    if (!lineBottoms_.empty())
        bottomsAbove_ = std::move(lineBottoms_);
    lineBottoms_.clear();
    // Cleared so that the first cell of a new line draws its own left line.
    lastRightLine_.reset();
}

int ReportEngine::linesLeft() const {
    if (metrics_.lineHeight <= 0)
        return 0;
    // Worked example: a section bottom of 10.5, line top of 9.9 and line height of 0.2 give 3.
    // Without kEpsilon, a quotient such as 2.9999999 would floor to 2.
    const double lines = std::floor((sectionBottom_ - yPos_) / metrics_.lineHeight + kEpsilon);
    return lines < 0 ? 0 : static_cast<int>(lines);
}

// ---- Fonts

void ReportEngine::setFont(const FontSpec& font) {
    font_ = font;
    metrics_ = measurer_.metrics(font_);
}

void ReportEngine::saveFont(int slot) {
    fontSlots_[slotIndex(slot, kFontSlots, "font slot")] = font_;
}

void ReportEngine::restoreFont(int slot) {
    setFont(fontSlots_[slotIndex(slot, kFontSlots, "font slot")]);
}

const FontSpec& ReportEngine::fontSlot(int slot) const {
    return fontSlots_[slotIndex(slot, kFontSlots, "font slot")];
}

FontMetrics ReportEngine::slotMetrics(int slot) const {
    return measurer_.metrics(fontSlot(slot));
}

double ReportEngine::textWidth(std::string_view text) const {
    return measurer_.textWidth(font_, text);
}

std::string ReportEngine::fitText(std::string_view text, double width) const {
    std::string out(text);
    // Characters are dropped from the end one at a time, and the text is measured again each time.
    // A width too small for even one character, or a negative width, gives an empty string.
    while (!out.empty() && textWidth(out) > width + kEpsilon)
        app::utf8DropLast(out);
    return out;
}

// ---- Text

void ReportEngine::addOp(DrawOp op) {
    page_.ops.push_back(std::move(op));
}

void ReportEngine::addText(std::string_view text, double x, double baselineY, Justify align) {
    // Empty text adds no operation. Callers that print an empty cell still get its borders and
    // shading.
    if (text.empty())
        return;
    TextOp op;
    op.x = x;
    op.baseline = baselineY;
    op.align = align;
    op.font = font_;
    op.text = std::string(text);
    op.width = textWidth(text);
    addOp(std::move(op));
}

void ReportEngine::printLeft(std::string_view text, double x) {
    addText(text, x, baseline(), Justify::Left);
}

void ReportEngine::printCenter(std::string_view text, double x) {
    addText(text, x, baseline(), Justify::Center);
}

void ReportEngine::printRight(std::string_view text, double x) {
    addText(text, x, baseline(), Justify::Right);
}

void ReportEngine::textAt(double x, double baselineY, std::string_view text, Justify align) {
    addText(text, x, baselineY, align);
}

void ReportEngine::printTextAtX(std::string_view text) {
    if (text.empty())
        return;
    addText(text, xPos_, baseline(), Justify::Left);
    // The position advances by the engine's own measurement of the text, not the renderer's.
    xPos_ += textWidth(text);
}

void ReportEngine::print(std::string_view text) {
    std::size_t start = 0;
    std::size_t tab = text.find('\t');
    // The text before the first tab prints at the x position, and each later piece goes into the
    // next cell. For example, "A\tB\tC" puts A at x, B in stop 1 and C in stop 2. A trailing tab
    // yields an empty cell.
    printTextAtX(text.substr(0, tab));
    while (tab != std::string_view::npos) {
        start = tab + 1;
        tab = text.find('\t', start);
        const auto cell =
            tab == std::string_view::npos ? text.substr(start) : text.substr(start, tab - start);
        printCell(cell);
    }
}

void ReportEngine::println(std::string_view text) {
    print(text);
    newLine();
}

void ReportEngine::printCell(std::string_view text) {
    if (nextTab_ >= tabs_.size()) {
        // More cells than tab stops: the text simply follows on the line.
        printTextAtX(text);
        return;
    }
    // nextTab_ goes back to zero only through startLine(), clearTabs() or restoreTabs().
    const TabStop& stop = tabs_[nextTab_++];
    const double top = yPos_;
    const double bottom = yPos_ + metrics_.lineHeight;
    if (stop.shade > 0) {
        RectOp fill;
        fill.left = stop.left;
        fill.top = top;
        fill.right = stop.right();
        fill.bottom = bottom;
        fill.brush = Brush{lightenShade(shadeColor_, stop.shade), BrushStyle::Solid};
        // The fill is inserted rather than appended, so it lies beneath the line's texts and
        // borders. Incrementing lineOpsStart_ keeps later fills after this one, in cell order.
        page_.ops.insert(page_.ops.begin() + static_cast<std::ptrdiff_t>(lineOpsStart_),
                         DrawOp{fill});
        ++lineOpsStart_;
    }
    drawCellBorders(stop, top, bottom);
    addText(text, stop.textAnchor(), baseline(), stop.justify);
    // x jumps to the cell's right edge whatever the text's width.
    xPos_ = stop.right();
}

void ReportEngine::drawCellBorders(const TabStop& stop, double top, double bottom) {
    const Pen gridPen;
    auto same = [](double a, double b) { return std::abs(a - b) < kEpsilon; };
    // Compared with tolerance, so a right edge computed as 1.4999999999 still matches a left edge
    // of 1.5.
    const bool leftDrawn = lastRightLine_ && same(*lastRightLine_, stop.left);
    if ((stop.borders & border::kLeft) && !leftDrawn) {
        addOp(LineOp{stop.left, top, stop.left, bottom, gridPen});
    }
    // Only the cell immediately before this one can suppress its left line.
    lastRightLine_.reset();
    if (stop.borders & border::kRight) {
        addOp(LineOp{stop.right(), top, stop.right(), bottom, gridPen});
        lastRightLine_ = stop.right();
    }
    // A shaded cell covers half of the line above it, so it draws its top line again.
    bool topDrawn = false;
    if (stop.shade <= 0) {
        for (const Segment& s : bottomsAbove_) {
            // Only a bottom line at this line's top, spanning exactly the same left and right,
            // counts as already drawn.
            if (same(s.at, top) && same(s.from, stop.left) && same(s.to, stop.right())) {
                topDrawn = true;
                break;
            }
        }
    }
    if ((stop.borders & border::kTop) && !topDrawn) {
        addOp(LineOp{stop.left, top, stop.right(), top, gridPen});
    }
    if (stop.borders & border::kBottom) {
        addOp(LineOp{stop.left, bottom, stop.right(), bottom, gridPen});
        // Recorded so that the next line's cells can leave out a matching top line.
        lineBottoms_.push_back(Segment{stop.left, stop.right(), bottom});
    }
}

// ---- Tabs

void ReportEngine::clearTabs() {
    tabs_.clear();
    nextTab_ = 0;
}

void ReportEngine::setTab(std::optional<double> position, Justify justify, double width,
                          double margin, int borders, int shade) {
    // The left margin is passed on for a stop that has no position.
    tabs_.add(position, justify, width, margin, borders, shade, leftMargin_);
}

void ReportEngine::saveTabs(int set) {
    tabSets_[slotIndex(set, kTabSets, "tab set")] = tabs_;
}

void ReportEngine::restoreTabs(int set) {
    // Restoring also restarts the cell sequence, which saveTabs does not do.
    tabs_ = tabSets_[slotIndex(set, kTabSets, "tab set")];
    nextTab_ = 0;
}

// ---- Graphics

void ReportEngine::line(double x1, double y1, double x2, double y2) {
    addOp(LineOp{x1, y1, x2, y2, pen_});
}

void ReportEngine::rectangle(double left, double top, double right, double bottom) {
    addOp(RectOp{left, top, right, bottom, pen_, brush_});
}

void ReportEngine::fillRect(double left, double top, double right, double bottom) {
    addOp(RectOp{left, top, right, bottom, std::nullopt, brush_});
}

void ReportEngine::frameRect(double left, double top, double right, double bottom, Color color) {
    // The line takes the given colour but keeps the current pen's width.
    addOp(RectOp{left, top, right, bottom, Pen{color, pen_.width}, std::nullopt});
}

// ---- Status

std::string ReportEngine::statusText() const {
    return formatStatus(statusFormat_, pageNumber_, statusLines_);
}

void ReportEngine::updateStatus() {
    if (statusListener_)
        statusListener_(statusText());
}

// ---- Output devices

void ReportEngine::setOutputDevices(std::vector<std::string> devices) {
    devices_ = std::move(devices);
    // A selection that no longer fits the new list falls back to -1.
    if (selectedDevice_ >= static_cast<int>(devices_.size()))
        selectedDevice_ = -1;
}

void ReportEngine::selectOutputDevice(int index) {
    // An out-of-range index leaves the earlier selection in place.
    if (index >= 0 && index < static_cast<int>(devices_.size()))
        selectedDevice_ = index;
}

}  // namespace reports
