#pragma once

// The rules of the preferences dialog that need no window: the margin boxes' key filter,
// stepping and reading, the days and backup count checks, the label after the days box,
// the report font lists and which fonts each entry edits, and the font kept on store.

#include <array>
#include <optional>
#include <string>

#include "platform/box_message.h"
#include "platform/locale_info.h"
#include "settings/config_manager.h"

namespace ui {

// ---- margins

inline constexpr int kMarginLength = 7;

// Whether a typed character (UTF-8) may go into a margin box: control characters, digits
// and the locale's decimal separator.
bool MarginKeyAccepted(const std::string& key, const platform::LocaleInfo& locale);
// A margin text as the box keeps it: a text with a "-" in it becomes "0".
std::string MarginTextWithoutSign(const std::string& text);
// The up and down buttons: `text` plus `delta` (0.1 or -0.1), rounded to four decimals and
// never below 0, in the locale's format. A text that is no number counts as 0.
std::string SteppedMarginText(const std::string& text, double delta,
                              const platform::LocaleInfo& locale);
// A margin written for its box (the locale's separator, up to 15 significant digits).
std::string MarginText(double inches, const platform::LocaleInfo& locale);

// ---- the days box

// Whether a key of the days box passes: digits and the control characters Backspace,
// Enter (carriage return), Ctrl+C, Ctrl+V and Ctrl+X, given as the character they type.
bool DaysKeyAccepted(char32_t key);
// "day" while the box holds exactly "1", else "days".
std::string DaysLabel(const std::string& daysText);

// ---- what OK and Apply read

// The entries of the dialog that are read as numbers.
enum class PrefsField { Days, BackupCount, LeftMargin, RightMargin, TopMargin, BottomMargin };

struct PrefsNumberTexts {
    std::string days;
    // The days box is greyed while "Every" is off: a text there that is no number then
    // leaves `storedDays` in force instead of being refused in a box nobody can edit.
    bool daysInUse = true;
    int storedDays = 1;
    std::string backupCount;
    std::string leftMargin, rightMargin, topMargin, bottomMargin;
};

struct PrefsNumbers {
    int days = 1;
    int backupCount = 1;
    double leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
};

// A refused entry: which box to put the focus in, and the box to show.
struct PrefsRefusal {
    PrefsField field;
    platform::BoxMessage message;
};

struct PrefsNumbersResult {
    std::optional<PrefsNumbers> numbers;  // set when every entry was accepted
    std::optional<PrefsRefusal> refusal;  // else the first entry refused
};

inline constexpr int kMaxBackupCount = 999;
// The narrowest and shortest paper the reports are printed on (A4 width, Letter height);
// the margins must leave room on both.
inline constexpr double kNarrowestPaperInches = 8.27;
inline constexpr double kShortestPaperInches = 11.0;

// Reads the entries in the order of the dialog: days (a whole number; below 1 becomes 1),
// the backup count (a whole number from 1 to 999), then the four margins (numbers of
// inches, 0 or more, which leave room to print across and down the page).
PrefsNumbersResult ReadPrefsNumbers(const PrefsNumberTexts& texts,
                                    const platform::LocaleInfo& locale);

// ---- report fonts

// The debt elimination report list, in the order it shows its entries.
inline constexpr std::array<const char*, 10> kElimReportNames = {
    "Debt & Budget Overview", "Monthly Payment Only", "Monthly Payment & Balance",
    "Daily Payment Only",     "Daily Payment & Balance", "Calendar",
    "Summary",                "Money Savings Graph",  "Time Saving Graph",
    "Principal & Interest Graph"};
inline constexpr std::array<const char*, 3> kConReportNames = {"Schedule", "Summary", "Graphic"};

enum class ReportFontList { Elimination, Consolidation };
enum class ReportFontRole { Header, Body, Totals };

// The index in TConfigManager::ReportFonts of the font `role` of entry `entry` of a report
// list; -1 for an entry outside the list.
int ReportFontIndex(ReportFontList list, int entry, ReportFontRole role);
// Whether the debt elimination entry has a totals font to edit.
bool ElimReportHasTotals(int entry);
// A stored list choice as an entry of the list (0 when out of range).
int ReportListEntry(ReportFontList list, int stored);

// ---- fonts and samples

// A chosen font as it is kept: strike-out is never stored.
settings::TFontRec FontToStore(settings::TFontRec font);

enum class SampleKind { Plain, Header, Totals };
// The text of a font sample: a blank, the font's name and the kind's specimen.
std::string FontSampleText(const std::string& fontName, SampleKind kind);

// The pattern list, its index being the stored pattern.
inline constexpr std::array<const char*, 7> kPatternNames = {
    "Solid", "Backward Diagonal", "Forward Diagonal", "Cross", "Diagonal Cross", "Horizontal",
    "Vertical"};
inline constexpr std::array<const char*, 6> kMenuStyleNames = {
    "Flat", "Enhanced", "Standard", "Office 2003", "Windows XP", "Blue Bars"};
inline constexpr std::array<const char*, 4> kMenuAnimationNames = {"None", "Slide", "Unfold",
                                                                   "Fade"};

// A stored list index as an entry of a list of `count` entries; out of range gives -1 (no
// entry chosen), so an unknown stored value is kept as long as the list is not touched.
int ListEntry(int stored, int count);

// ---- pages and help

// The pages in the order of the page list (sorted).
inline constexpr std::array<const char*, 5> kPrefsPages = {"Appearance", "Backup", "File Paths",
                                                           "Reports", "Startup"};
inline constexpr std::array<const char*, 6> kReportTabs = {"&Reports", "&Headers", "&Footers",
                                                           "F&onts",   "&Graphs",  "&Calc"};
// The help topic of a page, on the Reports page of its tab `reportsTab`; empty when the
// page has none.
std::string PrefsHelpTopic(const std::string& page, int reportsTab);

}  // namespace ui
