// A distributor's customization as a run of the program applies it: read from the machine
// hive before the settings, the name, the main window's items and icon, the web
// addresses and the crash-log folder.

#include "ui/main_win_customization.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <filesystem>

#include "app/common/customization_writer.h"
#include "app/common/folders.h"
#include "app/program_customization.h"
#include "app/widgets/qt_program_icon.h"
#include "main_win_fixture.h"
#include "platform/ini_file.h"

namespace ui_testing {
namespace {

using platform::RegRoot;
using testing_support::writeFile;

// Adds helpers for writing a customization and reading back the current user's stored values. Each
// test writes its customization before start or startSession, so the run finds it when it starts
// up.
class MainWinCustomizationTest : public MainWinTest {
  protected:
    // The distributor's values, written as `debtplan customize` writes them.
    void customize(const std::vector<std::string>& assignments) {
        // WriteCustomization is expected to return an empty text. Any other text stops the test
        // here, before a run starts on a half-written customization.
        ASSERT_EQ(app::WriteCustomization(registry, assignments), "");
    }
    QAction* action(const char* name) { return find<QAction>(name); }
    // Returns nullopt when the current user's key cannot be opened for reading. Otherwise it
    // returns whatever the key reports for the name.
    std::optional<platform::RegValue> userValue(const std::string& key, const std::string& name) {
        platform::RegistryKey k(registry, RegRoot::CurrentUser);
        if (!k.openKeyReadOnly(key))
            return std::nullopt;
        return k.value(name);
    }
    std::string storedErrorPath() {
        const auto v = userValue("Software\\Quorvale\\Zelvane\\File Paths", "Error Path v");
        // A missing value reads as "(none)" rather than as an empty path. This lets a test tell an
        // empty stored path apart from no value being stored at all.
        return v ? v->text : std::string("(none)");
    }
    static fs::perms modeOf(const std::string& folder) {
        // Masking with perms::all drops the set-uid, set-gid and sticky bits. The comparisons then
        // see only the read, write and execute bits, so owner_all means exactly 0700.
        return fs::status(folder).permissions() & fs::perms::all;
    }
};

// CN=1 turns the customization on. With HP and SP given but no KB, the knowledgebase item hides
// while the home page and support items stay. With HBR=1 the bug-reporter item hides as well.
TEST_F(MainWinCustomizationTest, CustomisedRunTakesTheNameAndHidesTheDesignedItems) {
    customize({"CN=1", "PN=Acme Debt", "HP=https://acme.example/", "SP=https://acme.example/help",
               "HBR=1"});
    std::vector<std::string> addresses;
    start([&](ui::MainWinServices& s) {
        // The address is recorded instead of opened, so the exact strings the items pass on can be
        // compared.
        s.openUrl = [&](const std::string& address) { addresses.push_back(address); };
    });
    EXPECT_EQ(state.DisplayName, "Acme Debt");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Acme Debt"));
    // The Help item's text is built from the customised name followed by the usual "&Help...".
    EXPECT_EQ(action("mnuHelp")->text(), QStringLiteral("Acme Debt &Help..."));
    EXPECT_FALSE(action("mnuRestoreProgDefaults")->isVisible());
    EXPECT_FALSE(action("mnuConfigureBugReporter")->isVisible());
    EXPECT_FALSE(action("mnuKnowledgebase")->isVisible());
    EXPECT_TRUE(action("mnuHomePage")->isVisible());
    EXPECT_TRUE(action("mnuSupport")->isVisible());

    // The distributor's addresses, as given: no order number is added.
    action("mnuHomePage")->trigger();
    // The items are triggered in this order, so the recorded list holds the home page first and
    // the support page second.
    action("mnuSupport")->trigger();
    EXPECT_EQ(addresses,
              (std::vector<std::string>{"https://acme.example/", "https://acme.example/help"}));
}

TEST_F(MainWinCustomizationTest, ItemsAndTitleFollowTheCustomization) {
    const struct {
        const char* what;
        std::vector<std::string> values;  // nothing: no customization key
        const char* title;
        bool restoreDefaults, homePage, knowledgebase, support, bugReporter;
    } cases[] = {
        {"no key", {}, "Zelvane", true, true, true, true, true},
        {"CN 2", {"CN=2", "PN=Acme Debt", "HBR=1"}, "Zelvane", true, true, true, true, true},
        {"PN empty",
         {"CN=1", "PN=", "HP=h", "KB=k", "SP=s"},
         "Zelvane",
         false,
         true,
         true,
         true,
         true},
        {"HP empty, KB set",
         {"CN=1", "PN=Acme", "HP=", "KB=k"},
         "Acme",
         false,
         false,
         true,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the machine hive wipes the previous case's customization. Without it, a later
        // case would inherit the values written for an earlier one.
        fs::remove(registry.hivePath(RegRoot::LocalMachine));
        // The display name set by one run is still in state at the next start. Resetting it keeps
        // a customised name from an earlier case out of a later case.
        state.DisplayName = app::kProductName;
        // An empty list writes nothing, which gives the "no key" case. The table shows that only
        // CN=1 changes anything: the CN=2 row keeps the default title and every item even though
        // it sets PN.
        if (!c.values.empty())
            customize(c.values);
        start();
        EXPECT_EQ(window->windowTitle().toStdString(), c.title);
        EXPECT_EQ(action("mnuRestoreProgDefaults")->isVisible(), c.restoreDefaults);
        EXPECT_EQ(action("mnuHomePage")->isVisible(), c.homePage);
        EXPECT_EQ(action("mnuKnowledgebase")->isVisible(), c.knowledgebase);
        EXPECT_EQ(action("mnuSupport")->isVisible(), c.support);
        EXPECT_EQ(action("mnuConfigureBugReporter")->isVisible(), c.bugReporter);
        // Each case's window is closed before the next start builds a new one.
        window->close();
    }
}

// CustomizedMenus and CustomizedAddress take only the Customization value, so the rules can be
// checked without starting a run.
TEST_F(MainWinCustomizationTest, RulesWithoutAWindow) {
    app::Customization custom;
    custom.HP = "https://acme.example/";
    custom.HBR = true;
    // Not customised: every item stays, the maker's pages are opened.
    const ui::CustomizedMenuItems plain = ui::CustomizedMenus(custom);
    EXPECT_TRUE(plain.restoreProgramDefaults && plain.homePage && plain.knowledgebase &&
                plain.support && plain.configureBugReporter);
    EXPECT_EQ(ui::CustomizedAddress(custom, ui::WebPage::HomePage), std::nullopt);

    // Once customised, an item shows only when its address is non-empty. Restore-defaults always
    // hides, and HBR=true hides the bug-reporter item.
    custom.customised = true;
    custom.SP = "https://acme.example/help";
    const ui::CustomizedMenuItems items = ui::CustomizedMenus(custom);
    EXPECT_FALSE(items.restoreProgramDefaults);
    EXPECT_TRUE(items.homePage);
    EXPECT_FALSE(items.knowledgebase);
    EXPECT_TRUE(items.support);
    EXPECT_FALSE(items.configureBugReporter);
    EXPECT_EQ(ui::CustomizedAddress(custom, ui::WebPage::Support), "https://acme.example/help");
    // A customised run without a knowledgebase address gets an empty text, not nullopt. So it does
    // not fall back to the maker's page the way an uncustomised run does.
    EXPECT_EQ(ui::CustomizedAddress(custom, ui::WebPage::Knowledgebase), "");
}

TEST_F(MainWinCustomizationTest, IconIsTheCustomOneAndABrokenOrMissingOneIsIgnored) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // A custIcon.ico file in the program folder is the icon a customised run picks up.
    ASSERT_TRUE(picture.save(QString::fromStdString(programFolder() + "custIcon.ico"), "ICO"));
    customize({"CN=1", "PN=Acme"});
    start();
    // Qt sets WA_SetWindowIcon only when setWindowIcon has been called, so the attribute shows
    // whether the run applied an icon.
    EXPECT_TRUE(window->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_FALSE(window->windowIcon().availableSizes().isEmpty());
    EXPECT_FALSE(app::CustomIcon(state.Custom).isNull());
    window->close();

    // Both unreadable bytes and an empty file must be ignored quietly: no icon is set and no
    // message box appears.
    for (const char* bytes : {"not an icon at all", ""}) {
        SCOPED_TRACE(bytes);
        writeFile(programFolder() + "custIcon.ico", bytes);
        start();  // no box: ScriptedMessageBoxes fails the test on any
        EXPECT_FALSE(window->testAttribute(Qt::WA_SetWindowIcon));
        EXPECT_TRUE(app::CustomIcon(state.Custom).isNull());
        window->close();
    }
    fs::remove(programFolder() + "custIcon.ico");
    start();
    // With no file present, the run records no icon file name at all.
    EXPECT_EQ(state.Custom.iconFile, "");
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetWindowIcon));
}

TEST_F(MainWinCustomizationTest, CrashLogFolderReplacesOnlyTheDefault) {
    const std::string tmp = app::GetTempFolder();
    customize({"CN=1", "CRP=Acme Crash"});
    startSession();
    // The CRP value is appended to the temporary folder and given a trailing slash.
    const std::string folder = tmp + "Acme Crash/";
    EXPECT_EQ(config().ErrorPathV, folder);
    // The chosen folder becomes both the in-memory setting and the current user's stored value.
    EXPECT_EQ(storedErrorPath(), folder);
    // The folder is made with owner-only access, 0700.
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);

    // A later run finds the folder made by somebody's ForceDirectories at 0755 and makes
    // it private again; the setting stays.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    startSession();
    EXPECT_EQ(config().ErrorPathV, folder);
    // A second run tightens the widened mode back to 0700 and keeps the same setting.
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);

    // The user's own choice stays.
    const std::string mine = (home.root() / "mine").string() + "/";
    {
        // This stores a path of the user's own choosing. The next run must then leave both the
        // in-memory setting and the stored value alone.
        platform::RegistryKey key(registry, RegRoot::CurrentUser);
        ASSERT_TRUE(key.openKey("Software\\Quorvale\\Zelvane\\File Paths", true));
        key.writeString("Error Path v", mine);
        key.closeKey();
    }
    startSession();
    EXPECT_EQ(config().ErrorPathV, mine);
    EXPECT_EQ(storedErrorPath(), mine);
}

TEST_F(MainWinCustomizationTest, CrashLogFolderThatWouldLeaveTheTemporaryFolderIsIgnored) {
    const std::string tmp = app::GetTempFolder();
    const struct {
        const char* crp;
        std::string folder;  // "" when the default stays
    } cases[] = {
        {"Acme\\Logs", tmp + "Acme/Logs/"},
        {"Acme/", tmp + "Acme/"},
        {"../escape", ""},
        {"Acme/../../escape", ""},
        {"\\etc\\acme", ""},
        {"/etc/acme", ""},
        {"", ""},
        {"..x", tmp + "..x/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crp);
        // Backslashes become slashes and an existing trailing slash is not doubled. A value that
        // climbs out with "..", an absolute path with either separator, and an empty value all
        // give "", which keeps the default. "..x" is an ordinary folder name.
        EXPECT_EQ(app::CustomCrashLogFolder(c.crp), c.folder);
    }

    // End to end, a rejected value keeps the default path. The check below also shows that no
    // "escape" folder appears in the test home's root.
    customize({"CN=1", "CRP=../escape"});
    startSession();
    EXPECT_EQ(config().ErrorPathV, settings::DefaultErrorPath());
    EXPECT_FALSE(fs::exists(home.root() / "escape"));
}

TEST_F(MainWinCustomizationTest, CrashLogFolderOfAnotherUserIsNotTaken) {
    customize({"CN=1", "CRP=Taken"});
    const std::string folder = app::GetTempFolder() + "Taken/";
    fs::create_directories(home.root() / "elsewhere");
    // A directory symlink sits at the place the crash-log folder would take. The run must then
    // keep the default and store no error path, which storedErrorPath reports as "(none)".
    fs::create_directory_symlink(home.root() / "elsewhere", app::GetTempFolder() + "Taken");
    startSession();
    EXPECT_EQ(config().ErrorPathV, settings::DefaultErrorPath());
    EXPECT_EQ(storedErrorPath(), "(none)");
}

TEST_F(MainWinCustomizationTest, CustomisedNameCountsUsesInItsOwnIniSection) {
    // The preference-location file sends the counts to the roaming debt.ini read below.
    writeFile(programFolder() + "PrefLocation.ini", "[Preferences]\nLocation=1\n");
    customize({"CN=1", "PN=Acme"});
    const std::string roaming = (home.home() / ".config/Haldrun/Zelvane/debt.ini").string();
    const std::string common = (home.root() / "etc/xdg/Haldrun/Zelvane/debt.ini").string();
    startSession();
    EXPECT_EQ(config().Uses, 1);
    startSession();
    // Each session start adds one to the use count.
    EXPECT_EQ(config().Uses, 2);
    const platform::IniFile ini(roaming);
    // The use count lives in a section named by PN, and no section under the default product name
    // is made. The version is written the same way, under the customised name plus " Version" in
    // the common file.
    EXPECT_EQ(ini.readString("Acme", "Uses", ""), "2");
    EXPECT_FALSE(ini.sectionExists("Zelvane"));
    EXPECT_EQ(config().PreviousVersion, "4.0.0");
    EXPECT_EQ(platform::IniFile(common).readString("Acme", "Acme Version", ""), "4.0.0");
}

TEST_F(MainWinCustomizationTest, QuickStartTitleCarriesTheCustomisedName) {
    // The surrounding spaces in PN must not reach the launch argument, which expects the name
    // trimmed.
    customize({"CN=1", "PN= Acme Debt "});
    const fs::path common = home.root() / "common";
    fs::create_directories(common / "Quorvale");
    {
        platform::RegistryKey key(registry, RegRoot::LocalMachine);
        // CommonFilesDir is pointed at a folder inside the test home, so the viewer is looked for
        // there.
        ASSERT_TRUE(key.openKey("Software\\Microsoft\\Windows\\CurrentVersion", true));
        key.writeString("CommonFilesDir", common.string());
        key.closeKey();
    }
    writeFile(common / "Quorvale/Onramp.exe", "viewer");
    // With both the viewer and the guide in place, exactly one launch is expected when the session
    // starts.
    writeFile(programFolder() + "ZVQuickStart.doc", "guide");

    struct Recorder final : platform::ProgramLauncher {
        // The launch is only recorded and reported as started, so no program actually runs.
        bool startDetached(const std::string&, const std::vector<std::string>& args) override {
            arguments.push_back(args);
            return true;
        }
        std::vector<std::vector<std::string>> arguments;
    } launcher;
    startSession([&](app::SessionServices& s) { s.launcher = &launcher; });
    ASSERT_EQ(launcher.arguments.size(), 1u);
    // The last argument joins the default product name and the trimmed customised name.
    EXPECT_EQ(launcher.arguments[0].back(), "/NZelvane:Acme Debt");
}

}  // namespace
}  // namespace ui_testing
