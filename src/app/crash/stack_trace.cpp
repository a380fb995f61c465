#include "app/crash/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace app {
namespace {

// The last few exceptions thrown on each thread: an exception caught and dropped while
// another unwinds must not hide the one that escaped.
constexpr int kKeptThrows = 4;
thread_local ThrowSite tlsThrows[kKeptThrows];
thread_local int tlsNextThrow = 0;

using ThrowFunction = void (*)(void*, std::type_info*, void (*)(void*));

ThrowFunction nextThrowFunction() {
    static const ThrowFunction next = [] {
        void* symbol = ::dlsym(RTLD_NEXT, "__cxa_throw");
        ThrowFunction function = nullptr;
        static_assert(sizeof function == sizeof symbol);
        std::memcpy(&function, &symbol, sizeof function);
        return function;
    }();
    return next;
}

std::string_view baseName(const char* path) {
    const std::string_view p(path ? path : "");
    const std::size_t slash = p.rfind('/');
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

}  // namespace

void PrepareStackTraces() {
    void* frames[2];
    ::backtrace(frames, 2);
    (void)nextThrowFunction();
}

__attribute__((noinline)) void CaptureStackTrace(StackTrace& trace, int skip) {
    void* frames[kMaxStackFrames + 8];
    const int total = ::backtrace(frames, kMaxStackFrames + 8);
    // The trace starts at the caller; a sanitizer's wrapper of backtrace() may come
    // before this function's own frame.
    void* const caller = __builtin_return_address(0);
    int first = 1;
    for (int i = 0; i < total && i < 4; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    first += skip > 0 ? skip : 0;
    trace.count = 0;
    for (int i = first; i < total && trace.count < kMaxStackFrames; ++i)
        trace.frames[trace.count++] = frames[i];
}

void FormatFrameLine(FrameLine& line, const void* address, bool demangle) {
    line.clear();
    line.appendAddress(reinterpret_cast<std::uintptr_t>(address));
    // A return address may lie just past the end of a function that ends in a call (a
    // throw): the byte before it names the caller.
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    Dl_info info{};
    if (at == 0 || ::dladdr(reinterpret_cast<const void*>(at - 1), &info) == 0 ||
        info.dli_fname == nullptr)
        return;
    line.append(' ').append(baseName(info.dli_fname)).append("+0x");
    line.appendHex(at - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    if (info.dli_sname == nullptr)
        return;
    line.append(' ');
    char* readable = nullptr;
    if (demangle) {
        int status = 0;
        readable = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    }
    line.append(readable ? readable : info.dli_sname);
    std::free(readable);
    line.append("+0x").appendHex(at - reinterpret_cast<std::uintptr_t>(info.dli_saddr));
}

bool FindThrowSite(const std::type_info* type, ThrowSite& site) {
    for (int back = 1; back <= kKeptThrows; ++back) {
        const ThrowSite& kept = tlsThrows[(tlsNextThrow - back + kKeptThrows) % kKeptThrows];
        if (kept.type != nullptr && type != nullptr && *kept.type == *type) {
            site = kept;
            return true;
        }
    }
    return false;
}

}  // namespace app

// Every C++ throw of the process passes here (the executable exports this definition, so
// it comes before the C++ runtime's): the stack is recorded while the thrower's frames are
// still on it, then the runtime's own function throws.
extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type,
                                         void (*destroy)(void*)) {
    app::ThrowSite& site = app::tlsThrows[app::tlsNextThrow];
    app::tlsNextThrow = (app::tlsNextThrow + 1) % app::kKeptThrows;
    site.type = type;
    site.address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    app::CaptureStackTrace(site.trace, 1);
    const app::ThrowFunction next = app::nextThrowFunction();
    if (next == nullptr)
        std::abort();
    next(object, type, destroy);
    __builtin_unreachable();
}
