/*
 * Works on bytes: a byte of the form 10xxxxxx continues a character, and any other byte starts
 * one, so counting and cutting look only at where characters start.
 */
#include "app/common/utf8_text.h"

namespace app {
namespace {

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if (!isContinuation(c))
            ++count;
    }
    return count;
}

std::string utf8Left(std::string_view text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(text[i])) {
            // The cut falls at the start of character number count + 1, so count 0 gives an empty
            // text.
            if (chars == count)
                return std::string(text.substr(0, i));
            ++chars;
        }
    }
    return std::string(text);
}

void utf8DropLast(std::string& text) {
    // Back over at most three continuation bytes to the lead byte of the last character.
    std::size_t start = text.size();
    // At most four bytes are removed, the longest UTF-8 code point.
    for (int step = 0; step < 4 && start > 0; ++step) {
        --start;
        if (!isContinuation(text[start]))
            break;
    }
    text.erase(start);
}

}  // namespace app
