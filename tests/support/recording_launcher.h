#pragma once

// A program launcher for tests: records every program it is asked to start, with its
// arguments, and starts nothing.

#include <string>
#include <vector>

#include "platform/program_launcher.h"

namespace testing_support {

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
};

class RecordingLauncher final : public platform::ProgramLauncher {
  public:
    bool startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override {
        started.push_back({program, arguments});
        return true;
    }
    std::vector<StartedProgram> started;
};

}  // namespace testing_support
