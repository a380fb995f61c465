#pragma once

// The text of a settings file (a registry hive or an INI file) as the readers take it:
// UTF-8, with a UTF-8 byte order mark dropped and a UTF-16LE file (byte order mark FF FE,
// as Windows' registry editor exports) turned into UTF-8. A file that is no text at all
// (binary junk, a line of endless length) cannot be parsed; the store then keeps it as a
// copy before it writes defaults over it.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The longest line a settings file may have; hex values of binary settings stay far below.
inline constexpr std::size_t kLongestSettingsLine = 64 * 1024;

// The file's text in UTF-8, or nothing when it is not a settings text: it holds NUL or
// other control characters (tab, CR and LF aside), or a line longer than
// kLongestSettingsLine.
std::optional<std::string> settingsText(std::string_view bytes);

}  // namespace platform
