#pragma once

// Marks a window that may be open only once at a time (the about box, the diagnostics
// window): the guard sets the window's in-use flag for as long as it lives; a request made
// while the flag is already set gets a guard that did not enter and must do nothing.

namespace app {

class OneAtATime {
  public:
    explicit OneAtATime(bool& inUse) : inUse_(inUse), entered_(!inUse) { inUse_ = true; }
    ~OneAtATime() {
        if (entered_)
            inUse_ = false;
    }
    OneAtATime(const OneAtATime&) = delete;
    OneAtATime& operator=(const OneAtATime&) = delete;

    bool entered() const { return entered_; }

  private:
    bool& inUse_;
    bool entered_;
};

}  // namespace app
