#pragma once

// The settings a report run reads: margins, the header, footer and page information
// fonts and texts, grid shading, currency styles and the section fonts. Plain values with
// the program's defaults, so a run never reaches into the configuration object itself
// (reports/config/report_settings_from_config.h copies them out of TConfigManager).

#include <array>
#include <map>
#include <string>

#include "reports/engine/font_description.h"

namespace reports {

struct ReportSettings {
    double topMargin = 0.5;
    double leftMargin = 0.5;
    double rightMargin = 0.5;
    double bottomMargin = 0.2;

    bool currencyStringGrids = true;
    bool currencyStringTotals = true;
    bool shadeGridHeaders = true;
    Color gridHeaderShadeColor = Color::black();
    int gridHeaderShadeIntensity = 18;
    Color gridSubHeaderShadeColor = Color::black();
    int gridSubHeaderShadeIntensity = 8;

    bool printDatePrinted = true;
    bool printPageNumbers = true;
    bool printReportName = true;

    FontSpec pageInformationFooterFont{"Tahoma", 8, Color::fromColorRef(5078219)};
    FontSpec persHeaderFont{"Tahoma", 12, Color::fromColorRef(128)};
    FontSpec customHeaderFont{"Tahoma", 18, Color::fromColorRef(8388608)};
    FontSpec permFooterFont{"Tahoma", 14, Color::fromColorRef(8388608)};
    FontSpec tempFooterFont{"Tahoma", 14, Color::fromColorRef(128)};

    bool usePermanentHeader = true;
    std::array<std::string, 3> permanentHeaderLine{};
    bool useTemporaryFooter = true;
    bool usePermanentFooter = true;
    std::array<std::string, 3> permanentFooterLine{};

    // The savings graphs' bars: a colour and a fill pattern (0 solid .. 6, see BrushStyle)
    // for each plan, and for the principal parts of the principal and interest graph.
    Color currentPlanColor = Color::fromColorRef(111);
    int currentPlanPattern = 0;
    Color proposedPlanColor = Color::fromColorRef(6704676);
    int proposedPlanPattern = 0;
    Color currentPlanPrincColor = Color::fromColorRef(7895452);
    int currentPlanPrincPattern = 0;
    Color proposedPlanPrincColor = Color::fromColorRef(12232589);
    int proposedPlanPrincPattern = 0;

    // Section fonts by prefix ("FontElimMonthPayBalBody", ...). A prefix not held here
    // gives its catalogue default (sectionFont).
    std::map<std::string, FontSpec> sectionFonts;

    // The font of a section font prefix: the stored one, else the catalogue default.
    FontSpec sectionFont(const std::string& prefix) const;
};

// The catalogue default of a report section font prefix; Tahoma 10 for an unknown prefix.
FontSpec defaultSectionFont(const std::string& prefix);

}  // namespace reports
