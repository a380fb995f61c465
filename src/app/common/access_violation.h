#pragma once

// The error the diagnostics window raises on purpose to check that crash handling works.
// No memory is touched: it is an ordinary exception of the access-violation kind, which
// the program's handling of unexpected errors takes like any other.

#include <stdexcept>

namespace app {

inline constexpr const char* kGeneratedCrashMessage =
    "This is an intentionally generated crash. This is a test.";

class EAccessViolation : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
