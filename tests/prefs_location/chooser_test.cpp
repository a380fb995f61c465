// The preferences-location chooser: its command line, and the PrefLocation.ini it writes
// as the program reads it.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "accessibility_walk.h"
#include "platform/safe_file_write.h"
#include "prefs_location/chooser_arguments.h"
#include "prefs_location/frm_pref_location.h"
#include "scripted_message_boxes.h"
#include "settings/config_base.h"
#include "temp_home.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using prefs_location::parseChooserArguments;
using testing_support::readFile;
using testing_support::writeFile;

// Each case gives the arguments and the top, left and switch they should produce. The second case
// shows the switches matched in any order and regardless of letter case. The third shows that a
// bare /T, or an /L followed by something that is not a number, leaves that value unset.
TEST(ChooserArguments, TopLeftAndTheSwitch) {
    const struct {
        std::vector<std::string> arguments;
        // Unset when the argument is absent or its number cannot be read; /L-40 shows that
        // negative numbers are accepted.
        std::optional<int> top, left;
        bool prefs;
    } cases[] = {
        {{"/T120", "/L-40", "/PrefsLocation"}, 120, -40, true},
        {{"/prefslocation", "/t5", "/l6"}, 5, 6, true},
        {{"/T", "/Lx"}, std::nullopt, std::nullopt, false},
        {{}, std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto parsed = parseChooserArguments(c.arguments);
        EXPECT_EQ(parsed.top, c.top);
        EXPECT_EQ(parsed.left, c.left);
        EXPECT_EQ(parsed.prefsLocation, c.prefs);
    }
}

// Each test gets a fresh temporary folder, which it hands to the window as its folder. It also
// gets scripted message boxes, which the window shows its messages through, so a test can state
// beforehand which box must appear.
class ChooserWindow : public ::testing::Test {
  protected:
    // The trailing slash matters: ini() appends the file name directly, and the window and
    // ReadPrefLocationFile are given this same string.
    std::string folder() const { return dir.path().string() + "/"; }
    std::string ini() const { return folder() + "PrefLocation.ini"; }
    // Buttons are found by object name, so a misnamed control makes findChild return null here.
    void click(prefs_location::TfrmPrefLocation& window, const char* name) {
        // Near the left end, where a radio button's mark is.
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    testing_support::TempDir dir;
    testing_support::ScriptedMessageBoxes boxes;
};

// With no file present the window starts at choice 0. Choosing rbOnUsb must write Location=2 with
// LF endings. The file is then read back with ReadPrefLocationFile, so the format is checked
// against the program's own reader as well as byte for byte.
TEST_F(ChooserWindow, OkWritesTheChoiceAsTheProgramReadsIt) {
    prefs_location::TfrmPrefLocation window(folder(), boxes);
    window.show();
    EXPECT_EQ(window.choice(), 0);  // no file: "Registry"
    // Every control must carry a name; this also keeps click() able to find the buttons.
    EXPECT_TRUE(testing_support::unnamedControls(&window).isEmpty());
    click(window, "rbOnUsb");
    click(window, "btnOK");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(readFile(ini()), "[Preferences]\nLocation=2\n");
    EXPECT_EQ(settings::ReadPrefLocationFile(folder()), settings::PrefLocation::OnUsb);
}

TEST_F(ChooserWindow, StartsAtTheCurrentChoiceAndCancelWritesNothing) {
    // CRLF endings here, so the unchanged bytes after Cancel show the file was not rewritten, not
    // even with identical content.
    writeFile(ini(), "[Preferences]\r\nLocation=3\r\n");
    prefs_location::TfrmPrefLocation window(folder(), boxes);
    window.show();
    EXPECT_EQ(window.choice(), 3);
    click(window, "rbFile");
    click(window, "btnCancel");
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(readFile(ini()), "[Preferences]\r\nLocation=3\r\n");
}

// The first write is made to fail. The dialog must then show the expected warning box instead of
// closing, and no file may be left behind.
TEST_F(ChooserWindow, AFailedWriteIsReportedAndTheChooserStaysOpen) {
    prefs_location::TfrmPrefLocation window(folder(), boxes);
    window.show();
    // Set up before the click, because the box is shown while the OK click is being handled.
    boxes.expect({.caption = "Preferences Location",
                  .textContains = "could not be saved",
                  .icon = platform::MsgIcon::Warning});
    platform::failNthWrite(1);
    click(window, "btnOK");
    // An empty hook removes the injected failure, so later writes behave normally.
    platform::setWriteFaultHook({});
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

}  // namespace
