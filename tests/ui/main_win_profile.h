#pragma once

// A fresh profile for a main window: a temporary home with the program folder made, the
// registry of that home, scripted message boxes, and a run of the program over them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/program_session.h"
#include "platform/registry.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"
#include "ui/main_win.h"

namespace ui_testing {

class MainWinProfile : public ::testing::Test {
  protected:
    MainWinProfile() { std::filesystem::create_directories(programFolder()); }

    std::string programFolder() const { return (home.root() / "opt/zelvane").string() + "/"; }
    std::string dataFile() const {
        return (home.home() / ".local/share/Quorvale/Debts4.dat").string();
    }

    using SessionTweak = std::function<void(app::SessionServices&)>;

    // A new run of the program (settings, run count, data file) over the registry and
    // message boxes above, English (United States), the program folder and version 4.0.0,
    // changed by `tweak`; the data file hooks are the program's own. Ends the previous
    // run, whose window must be gone.
    app::ProgramSession& startSession(const SessionTweak& tweak = {}) {
        session.reset();
        app::SessionServices s;
        s.registry = &registry;
        s.boxes = &boxes;
        s.locale = platform::LocaleInfo::englishUS();
        s.program = {programFolder(), "debt", "/"};
        s.version = "4.0.0";
        if (tweak)
            tweak(s);
        session = std::make_unique<app::ProgramSession>(state, s);
        return *session;
    }
    // The main window's services of a new run; the clock is the program's own.
    ui::MainWinServices services() { return startSession().windowServices(); }
    settings::TConfigManager& config() { return session->config(); }

    testing_support::TempHome home;
    platform::Registry registry = platform::Registry::fromEnvironment();
    testing_support::ScriptedMessageBoxes boxes;
    app::ProcessState state;
    std::unique_ptr<app::ProgramSession> session;
};

}  // namespace ui_testing
