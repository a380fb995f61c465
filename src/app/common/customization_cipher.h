#pragma once

// The cipher of the customization key's text values: base64 of the text's Windows-1252
// bytes, each XORed with the repeating bytes of "Quorvale". The program deciphers; the
// distributor's writer (debtplan customize) enciphers.

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The stored form of a UTF-8 text (a character without a Windows-1252 byte becomes "?").
std::string EncipherCustomText(std::string_view utf8);

// The UTF-8 text of a stored value; nothing when the value is not valid base64. The
// text ends at a deciphered zero byte, as a registry text does.
std::optional<std::string> DecipherCustomText(std::string_view stored);

}  // namespace app
