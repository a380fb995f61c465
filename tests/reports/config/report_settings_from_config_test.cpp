// The report settings as the configuration object holds them.

#include "reports/config/report_settings_from_config.h"

#include <gtest/gtest.h>

#include "settings/config_manager.h"
#include "settings_fixture.h"

namespace reports {
namespace {

// SettingsFixture supplies the registry, the message boxes and program() that TConfigManager
// needs; gtest's Test makes TEST_F usable.
class ReportSettingsTest : public settings_test::SettingsFixture, public ::testing::Test {};

// Ties the two sets of defaults together. Every value reportSettingsFrom copies from a freshly
// loaded configuration must equal the one a default-constructed ReportSettings holds, so changing
// a default in only one place fails here.
TEST_F(ReportSettingsTest, DefaultsMatchAFreshConfiguration) {
    settings::TConfigManager config(registry, boxes, program(), platform::LocaleInfo::englishUS());
    // Called in the same order as the other test: the preferences location first, then every
    // section.
    config.ReadPrefLocation();
    config.LoadSettings(settings::kAllSections);
    const ReportSettings fromConfig = reportSettingsFrom(config);
    const ReportSettings defaults;
    EXPECT_DOUBLE_EQ(fromConfig.topMargin, defaults.topMargin);
    EXPECT_DOUBLE_EQ(fromConfig.bottomMargin, defaults.bottomMargin);
    EXPECT_EQ(fromConfig.gridHeaderShadeIntensity, defaults.gridHeaderShadeIntensity);
    EXPECT_EQ(fromConfig.gridSubHeaderShadeIntensity, defaults.gridSubHeaderShadeIntensity);
    EXPECT_EQ(fromConfig.usePermanentHeader, defaults.usePermanentHeader);
    EXPECT_EQ(fromConfig.useTemporaryFooter, defaults.useTemporaryFooter);
    EXPECT_EQ(fromConfig.pageInformationFooterFont, defaults.pageInformationFooterFont);
    EXPECT_EQ(fromConfig.persHeaderFont, defaults.persHeaderFont);
    EXPECT_EQ(fromConfig.customHeaderFont, defaults.customHeaderFont);
    EXPECT_EQ(fromConfig.permFooterFont, defaults.permFooterFont);
    EXPECT_EQ(fromConfig.tempFooterFont, defaults.tempFooterFont);
    EXPECT_EQ(fromConfig.currentPlanColor, defaults.currentPlanColor);
    EXPECT_EQ(fromConfig.proposedPlanColor, defaults.proposedPlanColor);
    EXPECT_EQ(fromConfig.currentPlanPrincColor, defaults.currentPlanPrincColor);
    EXPECT_EQ(fromConfig.proposedPlanPrincColor, defaults.proposedPlanPrincColor);
    // Walks every section font in the catalogue by its prefix; streaming the prefix makes a
    // failure name the section.
    for (const settings::ReportFontDefault& font : settings::kReportFontCatalogue) {
        EXPECT_EQ(fromConfig.sectionFont(font.prefix), defaults.sectionFont(font.prefix))
            << font.prefix;
    }
}

// Fields changed on the configuration after loading must show up in the report settings. This
// shows that reportSettingsFrom reads the configuration's current values at the time of the call.
TEST_F(ReportSettingsTest, ChangedValuesReachTheReport) {
    settings::TConfigManager config(registry, boxes, program(), platform::LocaleInfo::englishUS());
    config.ReadPrefLocation();
    config.LoadSettings(settings::kAllSections);
    config.TopMargin = 1.25;
    config.PrintReportName = false;
    config.PermanentFooterLine[1] = "Footer";
    // Only the style is assigned. The bold check below shows that kItalic on its own yields a font
    // that is italic and not bold.
    config.reportFont("FontElimCalendarBody").Style = settings::TFontRec::kItalic;
    // Colours are stored as 0x00BBGGRR values: 0x00FF0000 comes out as Color{0, 0, 255} and
    // 0x0000FF00 as Color{0, 255, 0}, as the expectations show.
    config.GridHeaderShadeColor = 0x00FF0000;
    config.ProposedPlanPrincColor = 0x0000FF00;
    // Pattern numbers pass through unchanged, including 9, which brushStyleFromPattern draws as
    // solid.
    config.CurrentPlanPattern = 3;
    config.ProposedPlanPrincPattern = 9;
    const ReportSettings s = reportSettingsFrom(config);
    EXPECT_DOUBLE_EQ(s.topMargin, 1.25);
    EXPECT_FALSE(s.printReportName);
    EXPECT_EQ(s.permanentFooterLine[1], "Footer");
    EXPECT_FALSE(s.sectionFont("FontElimCalendarBody").bold);
    EXPECT_TRUE(s.sectionFont("FontElimCalendarBody").italic);
    EXPECT_EQ(s.gridHeaderShadeColor, (Color{0, 0, 255}));
    EXPECT_EQ(s.proposedPlanPrincColor, (Color{0, 255, 0}));
    EXPECT_EQ(s.currentPlanPattern, 3);
    EXPECT_EQ(s.proposedPlanPrincPattern, 9);
}

}  // namespace
}  // namespace reports
