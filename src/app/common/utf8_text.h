#pragma once

// Counting and cutting UTF-8 texts by characters (code points), never inside one.

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The number of characters of a UTF-8 text: the bytes that do not continue a character.
std::size_t utf8Length(std::string_view text);

// The first `count` characters of a UTF-8 text (the whole text when it is shorter).
std::string utf8Left(std::string_view text, std::size_t count);

// Removes the last character (all bytes of its code point). Does nothing to an empty text.
void utf8DropLast(std::string& text);

}  // namespace app
