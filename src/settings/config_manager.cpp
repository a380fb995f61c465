/*
 * Loads and saves the program's settings one section at a time through the store that TConfigBase
 * opens. `transfer` picks the sections for a section index. For each section, `runSection` opens
 * the section's key and hands a `SectionExchange` to one `exchange...` member, which lists that
 * section's keys in catalogue order. The same list serves both directions: each `SectionExchange`
 * call either reads into a field with a default or writes the field back. `LoadSettings` and
 * `SaveSettings` wrap the run in a busy cursor, and `SaveSettings` reports success by comparing
 * the store's failure counter before and after. The product version is kept in the machine-wide
 * root of the product key.
 */
#include "settings/config_manager.h"

#include <stdexcept>

#include "app/common/environment_text.h"
#include "app/common/folders.h"
#include "app/common/locale_numbers.h"
#include "app/common/utf8_text.h"

namespace settings {

namespace {

using report_font_colors::kDarkRed;
using report_font_colors::kNavy;
const char* const kTahoma = "Tahoma";

// Builds a default font record; this helper can set only the bold and italic bits, never underline
// or strikeout. For example, bold=true and italic=false gives Style == kBold.
TFontRec font(const char* name, bool bold, bool italic, std::int32_t color, std::int32_t size) {
    TFontRec f;
    f.Name = name;
    f.Color = color;
    f.Size = size;
    f.Style =
        static_cast<std::uint8_t>((bold ? TFontRec::kBold : 0) | (italic ? TFontRec::kItalic : 0));
    return f;
}

// For example, "Backup" gives kProductKey followed by "\Backup". An empty section gives the
// product key with a trailing backslash, which is how `transfer` addresses the root section.
std::string productSubKey(const char* section) {
    return std::string(kProductKey) + "\\" + section;
}

}  // namespace

// Moves one section's keys between the fields and the open store, in catalogue order,
// the same code serving for loading and for saving.
class SectionExchange {
  public:
    // One instance serves one open section in one direction; the manager must stay alive for as
    // long as the instance is used.
    SectionExchange(TConfigManager& config, std::string section, bool loading)
        : c_(config), section_(std::move(section)), loading_(loading) {}

    // When saving, the default is ignored and the field is written as it stands; the other members
    // follow the same pattern.
    void integer(const std::string& key, std::int32_t& field, std::int32_t def) {
        if (loading_) {
            field = c_.GetPrefInteger(section_, key, def);
        } else {
            c_.SetPrefInteger(section_, key, field);
        }
    }
    void boolean(const std::string& key, bool& field, bool def) {
        if (loading_) {
            field = c_.GetPrefBoolean(section_, key, def);
        } else {
            c_.SetPrefBoolean(section_, key, field);
        }
    }
    void text(const std::string& key, std::string& field, const std::string& def,
              std::size_t maxChars = 0) {
        if (loading_) {
            c_.GetPrefString(section_, key, field, def);
            // A zero limit means no cut. Only loaded text is cut, by app::utf8Left; a longer field
            // is still saved in full.
            if (maxChars > 0)
                field = app::utf8Left(field, maxChars);
        } else {
            c_.SetPrefString(section_, key, field);
        }
    }
    void path(const std::string& key, std::string& field, const std::string& def) {
        if (loading_) {
            // Goes through GetPrefPath, so the stored text has its folder macros expanded on load
            // and folded back on save.
            c_.GetPrefPath(section_, key, field, def);
        } else {
            c_.SetPrefPath(section_, key, field);
        }
    }
    // Keys of older versions that only give a default to a newer key.
    void readOnlyText(const std::string& key, std::string& value, const std::string& def) {
        // When saving, this does nothing, so the old key is never written again and `value` keeps
        // what the caller passed.
        if (loading_)
            c_.GetPrefString(section_, key, value, def);
    }
    // A number stored as text. `tolerant` accepts "." and "," as the decimal separator.
    // A text that is not a number gives the key's default after a warning.
    void number(const std::string& key, double& field, const std::string& def, bool tolerant,
                const std::string& warningLabel) {
        if (!loading_) {
            // Saved as locale-formatted text, not as binary.
            c_.SetPrefString(section_, key, app::FloatToStr(field, c_.locale()));
            return;
        }
        std::string stored;
        // `def` is in stored-text form, so a missing key parses exactly like a stored default.
        c_.GetPrefString(section_, key, stored, def);
        const auto parse = [&](const std::string& t) {
            return tolerant ? app::ParseLocaleFloat(t, c_.locale())
                            : app::StrToFloat(t, c_.locale());
        };
        // On a bad text, the warning box is shown and then the default is parsed. The default must
        // itself parse, or that second ConversionError leaves this method. For example, a stored
        // "abc" for Top Margin warns "error reading Top Margin abc" and then yields 0.5.
        try {
            field = parse(stored);
        } catch (const app::ConversionError& e) {
            c_.warnUnreadableNumber(warningLabel, stored, e.what());
            field = parse(def);
        }
    }
    // An IEEE double stored as 8 bytes; the field stays when nothing is stored.
    void binaryDouble(const std::string& key, double& field) {
        if (loading_) {
            double value = 0;
            // Only a read of exactly sizeof(double) bytes is accepted. A -1 result or a short read
            // leaves the field as it was before the load.
            if (c_.GetPrefBinary(section_, key, sizeof value, &value) ==
                static_cast<int>(sizeof value)) {
                field = value;
            }
        } else {
            c_.SetPrefBinary(section_, key, sizeof field, &field);
        }
    }
    // Stores six keys per font: "<prefix> Name", then Bold, Italic, Underline and Strikeout, then
    // Color and Size.
    void font(const std::string& prefix, TFontRec& field, const TFontRec& def) {
        text(prefix + " Name", field.Name, def.Name);
        if (loading_) {
            // Style is rebuilt from zero so that bits from an earlier load cannot survive. Each
            // flag's default comes from the matching bit of def.Style.
            field.Style = 0;
            if (c_.GetPrefBoolean(section_, prefix + " Bold", def.Style & TFontRec::kBold)) {
                field.Style |= TFontRec::kBold;
            }
            if (c_.GetPrefBoolean(section_, prefix + " Italic", def.Style & TFontRec::kItalic)) {
                field.Style |= TFontRec::kItalic;
            }
            if (c_.GetPrefBoolean(section_, prefix + " Underline",
                                  def.Style & TFontRec::kUnderline)) {
                field.Style |= TFontRec::kUnderline;
            }
            if (c_.GetPrefBoolean(section_, prefix + " Strikeout",
                                  def.Style & TFontRec::kStrikeOut)) {
                field.Style |= TFontRec::kStrikeOut;
            }
        } else {
            // The masked bit converts to bool, so any nonzero result is stored as true.
            c_.SetPrefBoolean(section_, prefix + " Bold", field.Style & TFontRec::kBold);
            c_.SetPrefBoolean(section_, prefix + " Italic", field.Style & TFontRec::kItalic);
            c_.SetPrefBoolean(section_, prefix + " Underline", field.Style & TFontRec::kUnderline);
            c_.SetPrefBoolean(section_, prefix + " Strikeout", field.Style & TFontRec::kStrikeOut);
        }
        integer(prefix + " Color", field.Color, def.Color);
        integer(prefix + " Size", field.Size, def.Size);
    }

    bool loading() const { return loading_; }

  private:
    TConfigManager& c_;
    std::string section_;
    bool loading_;
};

// Temporary folder plus the product subfolder, ending with "/". It is the last-resort default for
// the crash-log folder.
std::string DefaultErrorPath() {
    return app::GetTempFolder() + "/Haldrun/Zelvane/";
}

TConfigManager::TConfigManager(platform::Registry& registry, platform::MessageBoxes& boxes,
                               ProgramLocation program, platform::LocaleInfo locale)
    : TConfigBase(registry, boxes, std::move(program)), locale_(std::move(locale)) {}

// Searches the catalogue linearly for the prefix. Catalogue position i matches ReportFonts[i], the
// same pairing used by exchangeReportFonts. An unknown prefix throws std::out_of_range.
TFontRec& TConfigManager::reportFont(const std::string& prefix) {
    for (std::size_t i = 0; i < kReportFontCatalogue.size(); ++i) {
        if (prefix == kReportFontCatalogue[i].prefix)
            return ReportFonts[i];
    }
    throw std::out_of_range("no report font " + prefix);
}

void TConfigManager::warnUnreadableNumber(const std::string& label, const std::string& text,
                                          const std::string& message) {
    platform::MessageBoxRequest r;
    r.caption = displayName() + " Error";
    // The label is followed directly by the text, so labels end with a space. For example:
    // "Zelvane error reading Top Margin abc:" followed by a blank line and then the parser's
    // message.
    r.text = displayName() + " error reading " + label + text + ":\r\n\r\n" + message;
    r.icon = platform::MsgIcon::Warning;
    r.owner = mainWindow;
    messageBoxes().show(r);
}

void TConfigManager::runSection(int scope, const char* section, bool loading,
                                void (TConfigManager::*exchange)(SectionExchange&)) {
    // If the open fails, OpenPref has already reported it. On load the fields keep their values,
    // and on save nothing of this section is written.
    if (!OpenPref(scope, productSubKey(section), true))
        return;
    SectionExchange io(*this, section, loading);
    (this->*exchange)(io);
    // Each section opens and closes its own key, so the next section starts with no section open.
    ClosePref();
}

void TConfigManager::exchangeAppearance(SectionExchange& io) {
    io.integer("Menu Style", MenuStyle, 4);
    io.integer("Menu Animation", MenuAnimation, 0);
    io.boolean("Currency String Screen Grids", CurrencyStringScreenGrids, true);
    io.boolean("Currency String Screen Totals", CurrencyStringScreenTotals, true);
    io.integer("Button Alignment", ButtonAlignment, 2);
}

void TConfigManager::exchangeScreenFonts(SectionExchange& io) {
    io.font("Debt Info Font", DebtInfoFont, font(kTahoma, false, false, 0, 11));
    io.font("Label Font", LabelFont, font(kTahoma, false, false, 0, 11));
    io.font("Edit Font", EditFont, font(kTahoma, false, false, 0, 11));
    io.font("Button Font", ButtonFont, font(kTahoma, false, false, 0, 9));
}

// The order matters here. The old "Path" key is read first and becomes the default for "Backup
// Folder". If only "Path" holds X, BackupFolder becomes X; if neither key exists, it becomes the
// documents folder plus "Quorvale/". Saving writes only "Backup Folder".
void TConfigManager::exchangeBackup(SectionExchange& io) {
    io.boolean("Backup On Start", BackupOnStart, true);
    io.boolean("Backup On Close", BackupOnClose, true);
    io.boolean("Backup On Save", BackupOnSave, false);
    io.boolean("Backup Schedule Days", BackupScheduleDays, false);
    io.binaryDouble("Last Backup", LastBackup);
    io.integer("Days", Days, 3);
    io.boolean("Backup Message", BackupMessage, true);
    io.integer("Backup Count", BackupCount, 10);
    io.integer("Backup Location", BackupLocation, 0);
    std::string legacyFolder = app::GetDocumentsFolder(true) + "Quorvale/";
    io.readOnlyText("Path", legacyFolder, legacyFolder);
    io.path("Backup Folder", BackupFolder, legacyFolder);
    io.text("Backup File Pattern", BackupFilePattern, "_bak###.~dat");
    io.integer("Backup Message Color", BackupMessageColor, 12364186);
    io.integer("Backup Message Alpha Blend Value", BackupMessageAlphaBlendValue, 210);
}

void TConfigManager::exchangeFilePaths(SectionExchange& io) {
    std::string legacyPath = DefaultErrorPath();
    // Same pattern: the old "Error Path" key supplies the default for "Error Path v", and only the
    // new key is ever written.
    io.readOnlyText("Error Path", legacyPath, legacyPath);
    io.path("Error Path v", ErrorPathV, legacyPath);
}

void TConfigManager::afterFilePathsLoaded() {
    // Crash logs are private, also when the folder lies in the shared temporary folder.
    app::ForcePrivateDirectories(app::ExpandEnvironmentText(ErrorPathV));
}

void TConfigManager::exchangeReports(SectionExchange& io) {
    // The margin defaults follow the user's separator; for example, "," gives "0,5". Tolerant
    // parsing also accepts the other separator, so a file carried between locales still reads.
    const std::string& sep = locale_.decimalSeparator;
    io.number("Top Margin", TopMargin, "0" + sep + "5", true, "Top Margin ");
    io.number("Left Margin", LeftMargin, "0" + sep + "5", true, "Left Margin ");
    io.number("Right Margin", RightMargin, "0" + sep + "5", true, "Right Margin ");
    io.number("Bottom Margin", BottomMargin, "0" + sep + "2", true, "Bottom Margin ");
    io.boolean("Currency String Grids", CurrencyStringGrids, true);
    io.boolean("Currency String Totals", CurrencyStringTotals, true);
    io.boolean("Shade Grid Headers", ShadeGridHeaders, true);
    io.integer("Grid Header Shade Color", GridHeaderShadeColor, 0);
    io.integer("Grid Header Shade Intensity", GridHeaderShadeIntensity, 18);
    io.integer("Grid SubHeader Shade Color", GridSubHeaderShadeColor, 0);
    io.integer("Grid SubHeader Shade Intensity", GridSubHeaderShadeIntensity, 8);
    io.boolean("Print Date Printed", PrintDatePrinted, true);
    io.boolean("Print Page Numbers", PrintPageNumbers, true);
    io.boolean("Print Report Name", PrintReportName, true);
    io.boolean("Use Permanent Header", UsePermanentHeader, true);
    // Keys are numbered 1 to 3 while the array index runs from 0 to 2.
    for (int i = 0; i < 3; ++i) {
        io.text("Permanent Header Line " + std::to_string(i + 1),
                PermanentHeaderLine[static_cast<std::size_t>(i)], "");
    }
    io.boolean("Use Temporary Footer", UseTemporaryFooter, true);
    io.boolean("Use Permanent Footer", UsePermanentFooter, true);
    for (int i = 0; i < 3; ++i) {
        io.text("Permanent Footer Line " + std::to_string(i + 1),
                PermanentFooterLine[static_cast<std::size_t>(i)], "");
    }
    io.integer("TimedDebtElimReportFontsIdx", TimedDebtElimReportFontsIdx, 0);
    io.integer("ConsolidationReportFontsIdx", ConsolidationReportFontsIdx, 0);
    io.integer("Current Plan Color", CurrentPlanColor, 111);
    io.integer("Current Plan Pattern", CurrentPlanPattern, 0);
    io.integer("Current Plan Princ Color", CurrentPlanPrincColor, 7895452);
    io.integer("Current Plan Princ Pattern", CurrentPlanPrincPattern, 0);
    io.integer("Proposed Plan Color", ProposedPlanColor, 6704676);
    io.integer("Proposed Plan Pattern", ProposedPlanPattern, 0);
    io.integer("Proposed Plan Princ Color", ProposedPlanPrincColor, 12232589);
    io.integer("Proposed Plan Princ Pattern", ProposedPlanPrincPattern, 0);
    io.integer("Debt Information Color", DebtInformationColor, 924455);
    io.integer("Debt Information Pattern", DebtInformationPattern, 0);
    io.integer("Alter Payment Color", AlterPaymentColor, 111);
    io.integer("Alter Payment Pattern", AlterPaymentPattern, 0);
    io.integer("Alter Duration Color", AlterDurationColor, 24111);
    io.integer("Alter Duration Pattern", AlterDurationPattern, 0);
}

// Uses the same "Fonts" section as exchangeScreenFonts but in its own open and close. The prefixes
// keep the keys apart.
void TConfigManager::exchangeReportFonts(SectionExchange& io) {
    io.font("Page Information Footer Font", PageInformationFooterFont,
            font(kTahoma, false, false, 5078219, 8));
    io.font("PersHeader Font", PersHeaderFont, font(kTahoma, false, false, kDarkRed, 12));
    io.font("CustomHeader Font", CustomHeaderFont, font(kTahoma, false, false, kNavy, 18));
    io.font("PermFooter Font", PermFooterFont, font(kTahoma, false, false, kNavy, 14));
    io.font("TempFooter Font", TempFooterFont, font(kTahoma, false, false, kDarkRed, 14));
    for (std::size_t i = 0; i < kReportFontCatalogue.size(); ++i) {
        const ReportFontDefault& d = kReportFontCatalogue[i];
        io.font(d.prefix, ReportFonts[i], font(d.face, d.bold, d.italic, d.color, d.size));
    }
}

void TConfigManager::exchangeStartup(SectionExchange& io) {
    io.boolean("Show Splash Screen", ShowSplashScreen, true);
    io.integer("Splash Screen Time", SplashScreenTime, 5000);
}

void TConfigManager::exchangeMainForm(SectionExchange& io) {
    // The Agent text is cut to kAgentLength characters on load.
    io.text("Agent", Agent, "", kAgentLength);
    io.integer("Last Index", LastIndex, 0);
    io.integer("Last Priority Method", LastPriorityMethod, 0);
    io.integer("Last Reduction Plan", LastReductionPlan, 0);
    io.integer("Last Consolidation Method", LastConsolidationMethod, 0);
    io.integer("Last Consolidation Rate Method", LastConsolidationRateMethod, 0);
    io.integer("Extra Payment Source", ExtraPaymentSource, 0);
}

void TConfigManager::exchangeReportsForm(SectionExchange& io) {
    io.binaryDouble("Zoom Percentage", ZoomPercentage);
}

// Four separate loops, so each kind of key is grouped: all item names first, then all payments,
// and so on. The payments use strict parsing with a plain "0" default.
void TConfigManager::exchangeBudgetForm(SectionExchange& io) {
    for (std::size_t i = 0; i < plan::kBudgetLines; ++i) {
        const std::string n = std::to_string(i + 1);
        io.text("Obligation Item " + n, ObligationItem[i], "", kBudgetNameLength);
    }
    for (std::size_t i = 0; i < plan::kBudgetLines; ++i) {
        const std::string key = "Obligation Payment " + std::to_string(i + 1);
        io.number(key, ObligationPayment[i], "0", false, key + " ");
    }
    for (std::size_t i = 0; i < plan::kBudgetLines; ++i) {
        const std::string n = std::to_string(i + 1);
        io.text("Budget Item " + n, BudgetItem[i], "", kBudgetNameLength);
    }
    for (std::size_t i = 0; i < plan::kBudgetLines; ++i) {
        const std::string key = "Budget Payment " + std::to_string(i + 1);
        io.number(key, BudgetPayment[i], "0", false, key + " ");
    }
    io.boolean("Budget AutoCalc", BudgetAutoCalc, false);
    // The stored key name itself ends with a space, so trimming it would look up a different key.
    io.number("Budget Monthly Income ", BudgetMonthlyIncome, "0", false, "Budget Monthly Income ");
    // SaveOrInvest() has to return a double reference, because the value is read into and written
    // from it like a field.
    io.number("Save or Invest ", SaveOrInvest(), "0", false, "Save or Invest ");
}

void TConfigManager::exchangeExtraPayments(SectionExchange& io) {
    // Months run from 1 to kExtraPaymentMonths and index ExtraPayments directly, so entry 0 is
    // never touched here. Every month shares the warning label "Extra Payment ".
    for (std::size_t month = 1; month <= kExtraPaymentMonths; ++month) {
        io.number("Extra Payment " + std::to_string(month), ExtraPayments[month], "0", false,
                  "Extra Payment ");
    }
}

void TConfigManager::exchangeUses(SectionExchange& io) {
    io.integer("Uses", Uses, 0);
}

void TConfigManager::exchangeAllUsersSame(SectionExchange& io) {
    io.boolean("All Users Same", AllUsersSame, false);
}

// `index` is a single section group or kAllSections. Most sections use the roaming per-user scope;
// File Paths is non-roaming, and "All Users Same" is machine-wide. A group can cover two sections,
// for example Appearance and Fonts.
void TConfigManager::transfer(int index, bool loading) {
    auto section = [&](int scope, const char* name,
                       void (TConfigManager::*exchange)(SectionExchange&)) {
        runSection(scope, name, loading, exchange);
    };
    const bool all = index == kAllSections;
    if (all || index == kAppearance) {
        section(cfgPerUserRoam, "Appearance", &TConfigManager::exchangeAppearance);
        section(cfgPerUserRoam, "Fonts", &TConfigManager::exchangeScreenFonts);
    }
    if (all || index == kBackup)
        section(cfgPerUserRoam, "Backup", &TConfigManager::exchangeBackup);
    if (all || index == kFilePaths) {
        section(cfgPerUserNonRoam, "File Paths", &TConfigManager::exchangeFilePaths);
        if (loading)
            afterFilePathsLoaded();
    }
    if (all || index == kReports) {
        section(cfgPerUserRoam, "Reports", &TConfigManager::exchangeReports);
        section(cfgPerUserRoam, "Fonts", &TConfigManager::exchangeReportFonts);
    }
    if (all || index == kStartup)
        section(cfgPerUserRoam, "Startup", &TConfigManager::exchangeStartup);
    if (all || index == kMainForm) {
        section(cfgPerUserRoam, "MainForm", &TConfigManager::exchangeMainForm);
    }
    if (all || index == kReportsForm) {
        section(cfgPerUserRoam, "ReportsForm", &TConfigManager::exchangeReportsForm);
    }
    if (all || index == kBudgetForm) {
        section(cfgPerUserRoam, "BudgetForm", &TConfigManager::exchangeBudgetForm);
    }
    if (all || index == kExtraPaymentsForm) {
        section(cfgPerUserRoam, "ExtraPaymentsForm", &TConfigManager::exchangeExtraPayments);
    }
    if (all || index == kRootSection) {
        section(cfgPerUserRoam, "", &TConfigManager::exchangeUses);
        // Saving writes the machine-wide "All Users Same" in every location, but loading reads it
        // back only in the classic registry location.
        if (!loading || prefLocation() == PrefLocation::RegistryClassic) {
            section(cfgPerMachine, "", &TConfigManager::exchangeAllUsersSame);
        }
        // After a load, the stored value counts only in the classic registry location. "On USB"
        // forces true, and every other location forces false.
        if (loading && prefLocation() == PrefLocation::OnUsb)
            AllUsersSame = true;
        if (loading && prefLocation() != PrefLocation::OnUsb &&
            prefLocation() != PrefLocation::RegistryClassic) {
            AllUsersSame = false;
        }
    }
}

namespace {

// Shows the busy cursor for its lifetime, also when a save fails.
class BusyScope {
  public:
    // Called with true on construction and false on destruction, so the cursor is reset even when
    // the transfer throws. An empty function is skipped.
    explicit BusyScope(const std::function<void(bool)>& onBusy) : onBusy_(onBusy) {
        if (onBusy_)
            onBusy_(true);
    }
    ~BusyScope() {
        if (onBusy_)
            onBusy_(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    // Holds a reference, not a copy, so the function in use at destruction is whatever the member
    // holds by then.
    const std::function<void(bool)>& onBusy_;
};

}  // namespace

void TConfigManager::LoadSettings(int index) {
    BusyScope busy(onBusy);
    transfer(index, true);
}

bool TConfigManager::SaveSettings(int index) {
    BusyScope busy(onBusy);
    const int failuresBefore = reportedFailures();
    transfer(index, false);
    // The transfer counts as a success only if no store failure was counted during this transfer.
    return reportedFailures() == failuresBefore;
}

void TConfigManager::ReadPreviousVersion() {
    // Cleared first, so a failed open leaves an empty previous version.
    PreviousVersion.clear();
    // The machine-wide root of the product key, written with a trailing backslash as
    // `productSubKey("")` does.
    if (!OpenPref(cfgPerMachine, std::string(kProductKey) + "\\", true))
        return;
    GetPrefString("", versionValueName(), PreviousVersion, "");
    ClosePref();
}

void TConfigManager::StoreVersion(const std::string& version) {
    if (version.empty())
        return;
    // Reads the old value before overwriting it, so PreviousVersion holds what was stored before
    // this call. An empty version writes nothing and leaves PreviousVersion as it was.
    ReadPreviousVersion();
    if (!OpenPref(cfgPerMachine, std::string(kProductKey) + "\\", true))
        return;
    SetPrefString("", versionValueName(), version);
    ClosePref();
}

}  // namespace settings
