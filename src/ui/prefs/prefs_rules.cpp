/*
 * Holds the preferences dialog's rules that need no widgets: key filters and text transforms for
 * the margin and days boxes, and ReadPrefsNumbers, which checks the numeric entries in dialog
 * order and stops at the first refusal. It also maps report-list entries to catalogue font indices
 * and pages to help topics. marginValue parses every margin text with the locale's decimal
 * separator, so the key filter, stepping and reading all use one format. Results are plain values,
 * either numbers or a refusal naming the field to focus and the box to show, and the dialog acts
 * on them.
 */
#include "ui/prefs/prefs_rules.h"

#include <cmath>

#include "app/common/locale_numbers.h"
#include "app/common/typed_text.h"
#include "settings/report_fonts/report_font_catalogue.h"

namespace ui {
namespace {

// Only the ASCII digits 0 to 9 pass.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The margin as the box shows it, or nothing when it is no number.
std::optional<double> marginValue(const std::string& text, const platform::LocaleInfo& locale) {
    try {
        return app::ParseLocaleFloat(text, locale);
    } catch (const app::ConversionError&) {
        return std::nullopt;
    }
}

// Every refusal is shown as a warning box titled "Error".
platform::BoxMessage refusalBox(std::string text) {
    return {"Error", std::move(text), platform::MsgIcon::Warning};
}

// Ties each margin's field, the name used in its message, its source text and its destination
// together, so one loop checks all four margins.
struct MarginEntry {
    PrefsField field;
    const char* name;
    const std::string* text;
    double* value;
};

}  // namespace

bool MarginKeyAccepted(const std::string& key, const platform::LocaleInfo& locale) {
    // An empty key passes, as does a single control byte (below 0x20, or DEL). A longer UTF-8 key
    // passes only if it equals the separator: with separator "," a "," passes but "." does not.
    if (key.empty())
        return true;
    if (key.size() == 1 && (static_cast<unsigned char>(key[0]) < 0x20 || key[0] == 0x7f))
        return true;
    if (key.size() == 1 && isDigit(key[0]))
        return true;
    return key == locale.decimalSeparator;
}

std::string MarginTextWithoutSign(const std::string& text) {
    // Any "-" anywhere replaces the whole text, so "1-2" becomes "0".
    return text.find('-') == std::string::npos ? text : "0";
}

std::string SteppedMarginText(const std::string& text, double delta,
                              const platform::LocaleInfo& locale) {
    // A text that fails to parse counts as 0, so stepping "abc" up by 0.1 gives 0.1.
    const double value = marginValue(text, locale).value_or(0) + delta;
    // The small nudge absorbs floating error before rounding to four decimals: 0.2 + 0.1 =
    // 0.30000000000000004 becomes 3000.01 after the nudge and scaling, which rounds to 3000,
    // giving 0.3.
    double rounded = std::round((value + 0.000001) * 10000) / 10000;
    // Stepping 0.05 down by 0.1 gives -0.05, which is clamped to 0.
    if (rounded < 0)
        rounded = 0;
    return MarginText(rounded, locale);
}

std::string MarginText(double inches, const platform::LocaleInfo& locale) {
    return app::FloatToStr(inches, locale);
}

bool DaysKeyAccepted(char32_t key) {
    // Control keys arrive as the characters they type, for example Ctrl+C as 3 and Backspace as 8.
    constexpr char32_t backspace = 8, enter = 13, ctrlC = 3, ctrlV = 22, ctrlX = 24;
    return (key >= U'0' && key <= U'9') || key == backspace || key == enter || key == ctrlC ||
           key == ctrlV || key == ctrlX;
}

std::string DaysLabel(const std::string& daysText) {
    // Only the exact text "1" is singular; "01" or " 1" still gives "days".
    return daysText == "1" ? "day" : "days";
}

PrefsNumbersResult ReadPrefsNumbers(const PrefsNumberTexts& texts,
                                    const platform::LocaleInfo& locale) {
    PrefsNumbers numbers;
    const auto refuse = [](PrefsField field, std::string text) {
        return PrefsNumbersResult{std::nullopt, PrefsRefusal{field, refusalBox(std::move(text))}};
    };

    std::optional<int> days = app::readWholeNumber(texts.days);
    // When the box is greyed and its text is not a non-negative whole number, storedDays replaces
    // it. The stored value is still checked on the next line, so a negative stored value is
    // refused as well.
    if ((!days || *days < 0) && !texts.daysInUse)
        days = texts.storedDays;
    if (!days || *days < 0)
        return refuse(PrefsField::Days,
                      "The number of days between backups must be a whole number.");
    // 0 days is accepted but kept as 1.
    numbers.days = *days < 1 ? 1 : *days;

    const std::optional<int> count = app::readWholeNumber(texts.backupCount);
    // A text that is not a whole number, or a count outside 1..kMaxBackupCount, is refused before
    // any margin is read.
    if (!count || *count < 1 || *count > kMaxBackupCount)
        return refuse(PrefsField::BackupCount,
                      "The number of backups to keep must be a whole number from 1 to " +
                          std::to_string(kMaxBackupCount) + ".");
    numbers.backupCount = *count;

    // The array order is the checking order, so the first bad margin in Left, Right, Top, Bottom
    // order is the one reported.
    const MarginEntry margins[] = {
        {PrefsField::LeftMargin, "Left", &texts.leftMargin, &numbers.leftMargin},
        {PrefsField::RightMargin, "Right", &texts.rightMargin, &numbers.rightMargin},
        {PrefsField::TopMargin, "Top", &texts.topMargin, &numbers.topMargin},
        {PrefsField::BottomMargin, "Bottom", &texts.bottomMargin, &numbers.bottomMargin},
    };
    for (const MarginEntry& margin : margins) {
        const std::optional<double> value = marginValue(*margin.text, locale);
        if (!value || *value < 0)
            return refuse(margin.field, std::string("The ") + margin.name +
                                            " margin must be a number of inches, 0 or more.");
        *margin.value = *value;
    }
    // Equality is refused too: left 4.5 plus right 4 gives 8.5, which is at least 8.27, so the
    // entry is refused with the focus on Left.
    if (numbers.leftMargin + numbers.rightMargin >= kNarrowestPaperInches)
        return refuse(PrefsField::LeftMargin,
                      "The Left and Right margins leave no room to print across the page.");
    if (numbers.topMargin + numbers.bottomMargin >= kShortestPaperInches)
        return refuse(PrefsField::TopMargin,
                      "The Top and Bottom margins leave no room to print down the page.");
    // Only reached when every entry passed, so numbers is set and refusal is empty.
    return {numbers, std::nullopt};
}

// Builds the catalogue key from the entry's prefix and the role, for example Elimination entry 5
// with Header gives "FontElimCalendarHeader". The found entry's position in kReportFontCatalogue
// is its pointer distance from the start; a key that is not found gives -1.
int ReportFontIndex(ReportFontList list, int entry, ReportFontRole role) {
    // The fonts are found by report, not by list position: the lists show "Calendar" before
    // "Summary", the stored fonts come the other way round.
    static constexpr std::array<const char*, 10> elim = {
        "FontElimOverview",    "FontElimMonthPayOnly", "FontElimMonthPayBal",
        "FontElimDailyPayOnly", "FontElimDailyPayBal", "FontElimCalendar",
        "FontElimSummary",     "FontElimMoneySave",    "FontElimTimeSave",
        "FontElimPrincInt"};
    static constexpr std::array<const char*, 3> con = {"FontConSchedule", "FontConSummary",
                                                       "FontConGraphic"};
    const bool elimination = list == ReportFontList::Elimination;
    const int count = elimination ? static_cast<int>(elim.size()) : static_cast<int>(con.size());
    if (entry < 0 || entry >= count)
        return -1;
    std::string prefix = elimination ? elim[static_cast<std::size_t>(entry)]
                                     : con[static_cast<std::size_t>(entry)];
    // Any role other than Header and Body selects "Totals".
    prefix += role == ReportFontRole::Header ? "Header"
              : role == ReportFontRole::Body ? "Body"
                                             : "Totals";
    const settings::ReportFontDefault* font = settings::findReportFont(prefix);
    return font == nullptr ? -1 : static_cast<int>(font - settings::kReportFontCatalogue.data());
}

bool ElimReportHasTotals(int entry) {
    // The daily schedules and the monthly payment-only schedule have no totals font.
    return entry >= 0 && entry < static_cast<int>(kElimReportNames.size()) && entry != 1 &&
           entry != 3 && entry != 4;
}

// Unlike ListEntry, an out-of-range stored choice falls back to the first entry, 0, and never to
// -1.
int ReportListEntry(ReportFontList list, int stored) {
    const int count = list == ReportFontList::Elimination
                          ? static_cast<int>(kElimReportNames.size())
                          : static_cast<int>(kConReportNames.size());
    return stored >= 0 && stored < count ? stored : 0;
}

settings::TFontRec FontToStore(settings::TFontRec font) {
    // Clears only the strike-out bit; the name, colour and other style bits pass through
    // unchanged.
    font.Style = static_cast<std::uint8_t>(font.Style & ~settings::TFontRec::kStrikeOut);
    return font;
}

std::string FontSampleText(const std::string& fontName, SampleKind kind) {
    switch (kind) {
    case SampleKind::Header:
        return " " + fontName + ":  Header 123 ";
    case SampleKind::Totals:
        return " " + fontName + ":  Abc $2,708.29";
    case SampleKind::Plain:
        break;
    }
    // Plain, and any kind without its own case above, gets the general specimen.
    return " " + fontName + ":  ABC abc 123 ";
}

int ListEntry(int stored, int count) {
    // With 6 entries, stored 7 or -1 gives -1 and stored 5 gives 5.
    return stored >= 0 && stored < count ? stored : -1;
}

std::string PrefsHelpTopic(const std::string& page, int reportsTab) {
    static constexpr std::array<const char*, 6> tabTopics = {
        "Report_Preferences.htm", "Headers.htm", "Footers.htm", "Fonts.htm", "Graphs.htm",
        "Calc.htm"};
    if (page == "Appearance")
        return "Appearance";  // the help call adds ".htm"
    if (page == "Backup")
        return "Backup.htm";
    if (page == "File Paths")
        return "File_Paths.htm";
    if (page == "Startup")
        return "Startup.htm";
    // A Reports tab outside 0..5, or any page not named above, gives an empty topic.
    if (page == "Reports" && reportsTab >= 0 && reportsTab < static_cast<int>(tabTopics.size()))
        return tabTopics[static_cast<std::size_t>(reportsTab)];
    return {};
}

}  // namespace ui
