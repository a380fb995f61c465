/*
 * Converts the configuration's report fields into a ReportSettings value. Most fields are copied
 * across as they are. Each stored colour integer becomes a Color through fromColorRef, and each
 * TFontRec becomes a FontSpec through toFontSpec. The per-section fonts are keyed by their
 * catalogue prefix.
 */
#include "reports/config/report_settings_from_config.h"

#include <cstddef>
#include <cstdint>

#include "settings/config_manager.h"

namespace reports {

// The font's colour integer is reinterpreted as a 32-bit colour reference. Its Style flags are
// passed to fromStyleFlags unchanged.
FontSpec toFontSpec(const settings::TFontRec& font) {
    return FontSpec::fromStyleFlags(font.Name, font.Size,
                                    Color::fromColorRef(static_cast<std::uint32_t>(font.Color)),
                                    font.Style);
}

ReportSettings reportSettingsFrom(const settings::TConfigManager& c) {
    ReportSettings s;
    s.topMargin = c.TopMargin;
    s.leftMargin = c.LeftMargin;
    s.rightMargin = c.RightMargin;
    s.bottomMargin = c.BottomMargin;
    s.currencyStringGrids = c.CurrencyStringGrids;
    s.currencyStringTotals = c.CurrencyStringTotals;
    s.shadeGridHeaders = c.ShadeGridHeaders;
    // The shading intensity is copied separately and is not folded into the colour here.
    s.gridHeaderShadeColor =
        Color::fromColorRef(static_cast<std::uint32_t>(c.GridHeaderShadeColor));
    s.gridHeaderShadeIntensity = c.GridHeaderShadeIntensity;
    s.gridSubHeaderShadeColor =
        Color::fromColorRef(static_cast<std::uint32_t>(c.GridSubHeaderShadeColor));
    s.gridSubHeaderShadeIntensity = c.GridSubHeaderShadeIntensity;
    s.printDatePrinted = c.PrintDatePrinted;
    s.printPageNumbers = c.PrintPageNumbers;
    s.printReportName = c.PrintReportName;
    s.pageInformationFooterFont = toFontSpec(c.PageInformationFooterFont);
    s.persHeaderFont = toFontSpec(c.PersHeaderFont);
    s.customHeaderFont = toFontSpec(c.CustomHeaderFont);
    s.permFooterFont = toFontSpec(c.PermFooterFont);
    s.tempFooterFont = toFontSpec(c.TempFooterFont);
    s.usePermanentHeader = c.UsePermanentHeader;
    s.permanentHeaderLine = c.PermanentHeaderLine;
    s.useTemporaryFooter = c.UseTemporaryFooter;
    s.usePermanentFooter = c.UsePermanentFooter;
    s.permanentFooterLine = c.PermanentFooterLine;
    // This lambda is the same int-to-Color conversion used above, shortened for the chart colours
    // that follow.
    const auto color = [](int ref) { return Color::fromColorRef(static_cast<std::uint32_t>(ref)); };
    s.currentPlanColor = color(c.CurrentPlanColor);
    s.currentPlanPattern = c.CurrentPlanPattern;
    s.proposedPlanColor = color(c.ProposedPlanColor);
    s.proposedPlanPattern = c.ProposedPlanPattern;
    s.currentPlanPrincColor = color(c.CurrentPlanPrincColor);
    s.currentPlanPrincPattern = c.CurrentPlanPrincPattern;
    s.proposedPlanPrincColor = color(c.ProposedPlanPrincColor);
    s.proposedPlanPrincPattern = c.ProposedPlanPrincPattern;
    // ReportFonts is indexed in step with kReportFontCatalogue, so it needs at least as many
    // entries as the catalogue. A catalogue entry whose prefix repeats overwrites the earlier
    // font.
    for (std::size_t i = 0; i < settings::kReportFontCatalogue.size(); ++i) {
        s.sectionFonts[settings::kReportFontCatalogue[i].prefix] = toFontSpec(c.ReportFonts[i]);
    }
    return s;
}

}  // namespace reports
