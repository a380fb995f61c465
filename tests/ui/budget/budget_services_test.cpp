// The budget form's services taken from the program's configuration: the defaults go to
// and come from the settings section "BudgetForm", and a failed write is no success.

#include <gtest/gtest.h>

#include <filesystem>

#include "scripted_message_boxes.h"
#include "settings/config_manager.h"
#include "temp_home.h"
#include "ui/budget/run_budget.h"

namespace {

// config() builds the TConfigManager only on first use. This lets a test write files into the
// program folder before the manager exists; AFailedWriteIsNotASuccess relies on that, writing
// PrefLocation.ini before it first calls config(). The manager gets configBoxes for its own
// messages, while formBoxes goes to the budget services.
class BudgetServicesFromConfig : public ::testing::Test {
  protected:
    settings::TConfigManager& config() {
        if (!config_)
            config_ = std::make_unique<settings::TConfigManager>(
                registry, configBoxes, settings::ProgramLocation{programFolder(), "debt", "/"},
                platform::LocaleInfo::englishUS());
        return *config_;
    }
    // The folder lies inside the temp home and ends in a slash, because the file path at the
    // PrefLocation.ini write is built by plain concatenation.
    std::string programFolder() const { return (home.root() / "opt/z").string() + "/"; }

    testing_support::TempHome home;
    platform::Registry registry = platform::Registry::fromEnvironment();
    testing_support::ScriptedMessageBoxes configBoxes;
    testing_support::ScriptedMessageBoxes formBoxes;
    std::unique_ptr<settings::TConfigManager> config_;
};

// Saves through the services, then rereads with a second manager at the same location, so the
// values really went through the settings file. The obligation name comes back cut to 17
// characters ("A name longer tha"), and the income of -20 comes back as 0.0.
TEST_F(BudgetServicesFromConfig, DefaultsAreWrittenToTheBudgetSectionAndReadBack) {
    ui::BudgetServices services = ui::budgetServicesFrom(config(), formBoxes, "Acme", {});
    EXPECT_EQ(services.displayName, "Acme");
    ui::BudgetValues v;
    v.obligationNames[0] = "A name longer than seventeen";
    v.obligationAmounts[0] = 1200.25;
    v.budgetNames[39] = "Food";
    v.budgetAmounts[39] = 410;
    v.monthlyIncome = -20;
    v.saveOrInvest = 75.5;
    // True here means the settings write succeeded.
    EXPECT_TRUE(services.saveDefaults(v));

    settings::TConfigManager reread(registry, configBoxes,
                                    settings::ProgramLocation{programFolder(), "debt", "/"},
                                    platform::LocaleInfo::englishUS());
    // Only the budget form's section is loaded into the fresh manager.
    reread.LoadSettings(settings::kBudgetForm);
    EXPECT_EQ(reread.ObligationItem[0], "A name longer tha");
    EXPECT_EQ(reread.ObligationPayment[0], 1200.25);
    EXPECT_EQ(reread.BudgetItem[39], "Food");
    EXPECT_EQ(reread.BudgetPayment[39], 410.0);
    EXPECT_EQ(reread.BudgetMonthlyIncome, 0.0);
    EXPECT_EQ(reread.SaveOrInvest(), 75.5);

    // A second set of services, built over the rereading manager, must load the stored values
    // unchanged, including the cut name.
    const ui::BudgetValues loaded =
        ui::budgetServicesFrom(reread, formBoxes, "Acme", {}).loadDefaults();
    EXPECT_EQ(loaded.obligationNames[0], "A name longer tha");
    EXPECT_EQ(loaded.budgetAmounts[39], 410.0);
    EXPECT_EQ(loaded.saveOrInvest, 75.5);
}

// ReadPrefLocation reads the preference file written just before it. The settings path the test
// then blocks lies under the temp home.
TEST_F(BudgetServicesFromConfig, AFailedWriteIsNotASuccess) {
    std::filesystem::create_directories(programFolder());
    testing_support::writeFile(programFolder() + "PrefLocation.ini",
                               "[Preferences]\r\nLocation=1\r\n");
    config().ReadPrefLocation();
    // The settings file cannot be written: a folder stands where it belongs.
    const std::filesystem::path ini = home.home() / ".config/Haldrun/Zelvane/debt.ini";
    // A directory created at the settings file's own path makes any attempt to write that file
    // fail.
    std::filesystem::create_directories(ini);
    // Only the icon and the answer are fixed. Caption, text, substring and buttons are left open,
    // so any error box the manager shows for the failed write satisfies the script.
    configBoxes.expect(testing_support::ExpectedBox{std::nullopt, std::nullopt, std::nullopt,
                                                    platform::MsgIcon::Error, std::nullopt,
                                                    platform::MsgAnswer::Ok});
    ui::BudgetServices services = ui::budgetServicesFrom(config(), formBoxes, "Acme", {});
    EXPECT_FALSE(services.saveDefaults(ui::BudgetValues{}));
}

}  // namespace
