#pragma once

// The report section fonts: every font prefix ("FontElimOverviewHeader", ...) with its
// default face, size, colour and style, in the order the settings store loads them. The
// settings store and the report generation both read this one table; it needs nothing but
// the standard library, so report generation can use it without the settings store.

#include <array>
#include <cstdint>
#include <string_view>

namespace settings {

struct ReportFontDefault {
    const char* prefix;
    const char* face;
    std::int32_t size;   // points
    std::int32_t color;  // 0x00BBGGRR
    bool bold;
    bool italic;
};

inline constexpr int kReportSectionFonts = 39;

namespace report_font_colors {
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kDarkRed = 128;   // 0x00000080
inline constexpr std::int32_t kNavy = 8388608;  // 0x00800000
}  // namespace report_font_colors

inline constexpr std::array<ReportFontDefault, kReportSectionFonts> kReportFontCatalogue = [] {
    using namespace report_font_colors;
    constexpr const char* tahoma = "Tahoma";
    return std::array<ReportFontDefault, kReportSectionFonts>{{
        {"FontElimOverviewHeader", tahoma, 12, kBlack, true, false},
        {"FontElimOverviewBody", tahoma, 9, kBlack, false, false},
        {"FontElimOverviewTotals", tahoma, 12, kDarkRed, false, false},
        {"FontElimMonthPayOnlyHeader", tahoma, 10, kBlack, true, false},
        {"FontElimMonthPayOnlyBody", tahoma, 10, kBlack, false, false},
        {"FontElimMonthPayOnlyTotals", tahoma, 9, kBlack, false, false},
        {"FontElimMonthPayBalHeader", tahoma, 9, kBlack, true, false},
        {"FontElimMonthPayBalBody", tahoma, 8, kBlack, false, false},
        {"FontElimMonthPayBalTotals", tahoma, 8, kBlack, true, false},
        {"FontElimDailyPayOnlyHeader", tahoma, 9, kBlack, true, false},
        {"FontElimDailyPayOnlyBody", tahoma, 10, kBlack, false, false},
        {"FontElimDailyPayOnlyTotals", tahoma, 10, kBlack, false, false},
        {"FontElimDailyPayBalHeader", tahoma, 9, kBlack, true, false},
        {"FontElimDailyPayBalBody", tahoma, 10, kBlack, false, false},
        {"FontElimDailyPayBalTotals", tahoma, 10, kBlack, false, false},
        {"FontElimSummaryHeader", tahoma, 8, kBlack, true, false},
        {"FontElimSummaryBody", tahoma, 9, kBlack, false, false},
        {"FontElimSummaryTotals", tahoma, 11, kDarkRed, false, false},
        {"FontElimCalendarHeader", tahoma, 11, kBlack, true, false},
        {"FontElimCalendarBody", "Lucida Console", 11, kBlack, true, true},
        {"FontElimCalendarTotals", tahoma, 8, kDarkRed, false, false},
        {"FontElimMoneySaveHeader", tahoma, 12, kNavy, false, false},
        {"FontElimMoneySaveBody", tahoma, 9, kBlack, false, false},
        {"FontElimMoneySaveTotals", tahoma, 12, kDarkRed, false, false},
        {"FontElimTimeSaveHeader", tahoma, 12, kNavy, false, false},
        {"FontElimTimeSaveBody", tahoma, 9, kBlack, false, false},
        {"FontElimTimeSaveTotals", tahoma, 12, kDarkRed, false, false},
        {"FontElimPrincIntHeader", tahoma, 12, kNavy, false, false},
        {"FontElimPrincIntBody", tahoma, 9, kBlack, false, false},
        {"FontElimPrincIntTotals", tahoma, 12, kDarkRed, false, false},
        {"FontConScheduleHeader", tahoma, 11, kBlack, true, false},
        {"FontConScheduleBody", tahoma, 10, kBlack, false, false},
        {"FontConScheduleTotals", tahoma, 12, kNavy, false, false},
        {"FontConSummaryHeader", tahoma, 11, kBlack, true, false},
        {"FontConSummaryBody", tahoma, 11, kBlack, false, false},
        {"FontConSummaryTotals", tahoma, 12, kDarkRed, true, false},
        {"FontConGraphicHeader", tahoma, 12, kNavy, false, false},
        {"FontConGraphicBody", tahoma, 10, kBlack, false, false},
        {"FontConGraphicTotals", tahoma, 11, kDarkRed, true, false},
    }};
}();

// The catalogue entry of a prefix; nullptr for a prefix that is not a report section font.
constexpr const ReportFontDefault* findReportFont(std::string_view prefix) {
    for (const ReportFontDefault& font : kReportFontCatalogue) {
        if (prefix == font.prefix)
            return &font;
    }
    return nullptr;
}

}  // namespace settings
