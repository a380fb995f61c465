// The data file's password in the main window: the question at start, which ends the run
// without storing anything, and the change command, which saves the plan and then writes
// the new password into every plan of the file.

#include <QApplication>
#include <QTimer>
#include <map>

#include "main_win_fixture.h"
#include "plan/plan_file_io.h"
#include "plan/plan_file_store.h"
#include "platform/safe_file_write.h"
#include "temp_home.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ui_testing {
namespace {

// Every file under `root` with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[entry.path().string()] = testing_support::readFile(entry.path());
    }
    return files;
}

// The files that differ between two snapshots (added, removed or changed).
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : after) {
        const auto old = before.find(path);
        if (old == before.end() || old->second != bytes)
            changed.push_back(path);
    }
    for (const auto& [path, bytes] : before) {
        if (!after.count(path))
            changed.push_back(path);
    }
    return changed;
}

plan::TClientRec locked(const char* name, const char* password) {
    plan::TClientRec p = planWith({{"Visa"}});
    p.PlanName.setText(name);
    p.Password.setBytes(password);
    return p;
}

class MainWinPasswordTest : public MainWinTest {
  protected:
    void TearDown() override { platform::setWriteFaultHook({}); }
    void setLastIndex(int index) {
        platform::RegistryKey k(registry, platform::RegRoot::CurrentUser);
        ASSERT_TRUE(k.openKey("Software\\Quorvale\\Zelvane\\MainForm", true));
        k.writeInteger("Last Index", index);
        k.closeKey();
    }
    void writePlans(const std::vector<plan::TClientRec>& plans) {
        std::string bytes;
        for (const plan::TClientRec& p : plans)
            bytes += plan::recordBytes(p);
        fs::create_directories(fs::path(dataFile()).parent_path());
        testing_support::writeFile(dataFile(), bytes);
    }
    // The n-th write of the data file from now fails as on a full disk.
    void failDataFileWrite(int n) {
        platform::setWriteFaultHook([path = dataFile(), n, count = 0](const std::string& p) mutable {
            return p == path && ++count == n;
        });
    }
    std::vector<std::string> storedPasswords() {
        std::vector<std::string> passwords;
        const plan::FileHandle file = plan::openForReading(dataFile());
        plan::TClientRec rec = plan::zeroClientRec();
        for (int k = 0; k < plan::recordCountOf(file); ++k) {
            EXPECT_TRUE(plan::readRecord(file, k, rec));
            passwords.push_back(rec.Password.bytes());
        }
        return passwords;
    }
    // Starts a run whose start-up prompt answers `answer` and records what it was asked.
    // With `runEventLoop` the program's event loop runs until it ends.
    void startWithPrompt(bool answer, bool runEventLoop = false) {
        asked.reset();
        startSession([&](app::SessionServices& s) { s.locale = locale; });
        before = snapshot(home.root());
        ui::MainWinServices s = session->windowServices();
        s.today = [] { return plan::Date{2027, 3, 15}; };
        s.passwordPrompt = [this, answer](QWidget*, const std::string& expected) {
            asked = expected;
            return answer;
        };
        window = std::make_unique<ui::TMainWin>(std::move(s));
        window->show();
        if (runEventLoop) {
            QApplication::exec();
            return;
        }
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Starts a run whose change dialog gives `password`.
    void startChanging(std::optional<std::string> password,
                       std::function<bool(QWidget*, plan::PlanState&)> saveAs = {}) {
        start([&](ui::MainWinServices& s) {
            s.password = [this, password](QWidget*, const std::string& current) {
                asked = current;
                return password;
            };
            s.saveAs = std::move(saveAs);
        });
    }

    std::optional<std::string> asked;
    std::map<std::string, std::string> before;
};

TEST_F(MainWinPasswordTest, ThePromptComesWhenAnyPlanOfTheFileHasAPassword) {
    struct Case {
        const char* what;
        std::vector<plan::TClientRec> plans;
        int lastIndex;
        std::optional<std::string> asked;
    };
    const Case cases[] = {
        {"the plan of the last run", {locked("A", "Secret"), locked("B", "Secret")}, 1, "Secret"},
        {"no plan loaded", {locked("A", ""), locked("B", "Later")}, -1, "Later"},
        {"an imported plan without one", {locked("A", "Secret"), locked("B", "")}, 1, "Secret"},
        {"none at all", {locked("A", ""), locked("B", "")}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        writePlans(c.plans);
        startSession();
        setLastIndex(c.lastIndex);
        startWithPrompt(true);
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(MainWinPasswordTest, AFailedPromptEndsTheRunStoringNothing) {
    writePlans({locked("A", "Secret"), locked("B", "Secret")});
    startSession();
    setLastIndex(1);
    // A run that got in stores its window position, plan and layout as usual.
    startWithPrompt(true);
    window->move(window->pos() + QPoint(7, 5));
    window->close();
    window.reset();

    // The failed prompt ends the program's event loop by itself; the guard only keeps a
    // broken build from hanging here.
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&guardFired] {
        guardFired = true;
        QApplication::quit();
    });
    guard.start(20000);
    startWithPrompt(false, /*runEventLoop=*/true);
    EXPECT_FALSE(guardFired);
    EXPECT_EQ(asked, std::optional<std::string>("Secret"));
    EXPECT_FALSE(window->isVisible());
    // The data file, the settings, the window position and the backups are all as they were.
    EXPECT_EQ(changedFiles(before, snapshot(home.root())), std::vector<std::string>{});
}

TEST_F(MainWinPasswordTest, ChangingWritesThePasswordIntoEveryPlanAndReloadsTheOpenOne) {
    writePlans({locked("A", ""), locked("B", ""), locked("C", "")});
    startSession();
    setLastIndex(1);
    startChanging("Secret");
    window->mnuPasswordClick();
    EXPECT_EQ(asked, std::optional<std::string>(""));
    EXPECT_EQ(storedPasswords(), (std::vector<std::string>{"Secret", "Secret", "Secret"}));
    const plan::PlanState& s = window->planState();
    EXPECT_EQ(s.PlanPassword, "Secret");
    EXPECT_EQ(+s.PlanIndex, 1);
    EXPECT_EQ(s.ActivePlan.Password.bytes(), "Secret");
    EXPECT_FALSE(s.ChangedData());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (B)"));

    // Removed again, and a new plan then carries none.
    startChanging("");
    EXPECT_EQ(window->planState().PlanPassword, "Secret");
    window->mnuPasswordClick();
    EXPECT_EQ(asked, std::optional<std::string>("Secret"));
    EXPECT_EQ(storedPasswords(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(window->planState().PlanPassword, "");
}

TEST_F(MainWinPasswordTest, ANewPlanIsNamedAndStoredBeforeThePasswordsChange) {
    writePlans({locked("A", "")});
    startSession();
    setLastIndex(-1);
    int saveAsCalls = 0;
    startChanging("Secret", [&](QWidget*, plan::PlanState& p) {
        ++saveAsCalls;
        p.ActivePlan.PlanName.setText("Fresh");
        return plan::PlanFileStore(dataFile()).SaveAClient(p, true, "Zelvane").ok();
    });
    window->mnuPasswordClick();
    EXPECT_EQ(saveAsCalls, 1);
    EXPECT_EQ(storedPasswords(), (std::vector<std::string>{"Secret", "Secret"}));
    EXPECT_EQ(+window->planState().PlanIndex, 1);
    EXPECT_EQ(window->planState().ActivePlan.PlanName.text(), "Fresh");
}

TEST_F(MainWinPasswordTest, APlanThatDidNotReachTheFileChangesNoPassword) {
    writePlans({locked("A", "Old"), locked("B", "Old")});
    const std::string file = testing_support::readFile(dataFile());

    // The name question for a plan never stored is cancelled.
    startSession();
    setLastIndex(-1);
    startChanging("Secret", [](QWidget*, plan::PlanState&) { return false; });
    window->mnuPasswordClick();
    EXPECT_EQ(testing_support::readFile(dataFile()), file);
    EXPECT_EQ(window->planState().PlanPassword, "Old");

    // The stored plan cannot be written.
    window.reset();
    startSession();
    setLastIndex(0);
    startChanging("Secret");
    find<QLineEdit>("edtProvidedFor")->setText(QStringLiteral("Pat Doe"));
    failDataFileWrite(1);
    boxes.expect({.textContains = "Unable to save debt information"});
    window->mnuPasswordClick();
    EXPECT_EQ(testing_support::readFile(dataFile()), file);
    EXPECT_EQ(window->planState().PlanPassword, "Old");
    EXPECT_TRUE(window->planState().ChangedData());  // the edit is not lost
}

TEST_F(MainWinPasswordTest, AFailedRewriteKeepsEveryOldPassword) {
    writePlans({locked("A", "Old"), locked("B", "Old")});
    startSession();
    setLastIndex(1);
    startChanging("Secret");
    failDataFileWrite(2);  // the plan is saved, the rewrite fails
    boxes.expect({.caption = "Zelvane Error",
                  .textContains = "Unable to update debt information due to the following error:"});
    window->mnuPasswordClick();
    EXPECT_EQ(storedPasswords(), (std::vector<std::string>{"Old", "Old"}));
    EXPECT_EQ(window->planState().PlanPassword, "Old");
}

}  // namespace
}  // namespace ui_testing
