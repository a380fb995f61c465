#pragma once

// Stack traces for the crash log: the return addresses of a thread taken with glibc's
// backtrace(), one line a frame, and the trace of every thrown C++ exception taken where
// it was thrown, before the stack unwinds. Nothing here allocates except demangling, so
// a signal handler may capture and format a trace.

#include <cstdint>
#include <typeinfo>

#include "app/crash/fixed_text.h"

namespace app {

inline constexpr int kMaxStackFrames = 64;

struct StackTrace {
    void* frames[kMaxStackFrames] = {};
    int count = 0;
};

// Loads what backtrace() needs (libgcc's unwinder), so that a later capture in a signal
// handler does not have to load a library.
void PrepareStackTraces();

// The return addresses of the calling thread, innermost first, without this function's
// own frame and `skip` further frames.
void CaptureStackTrace(StackTrace& trace, int skip = 0);

// One frame: "0x00005581C2A61234 debt+0x5A234 app::Foo::bar()+0x1A". The module and the
// function are named where the dynamic symbols tell them; `demangle` turns C++ names
// into their written form (it allocates, so not in a signal handler).
using FrameLine = FixedText<768>;
void FormatFrameLine(FrameLine& line, const void* address, bool demangle);

// Where an exception was thrown: its type, the throw site and the stack at that moment.
struct ThrowSite {
    const std::type_info* type = nullptr;
    std::uintptr_t address = 0;
    StackTrace trace;
};

// The latest exception of `type` thrown on this thread; false when none was recorded.
bool FindThrowSite(const std::type_info* type, ThrowSite& site);

}  // namespace app
