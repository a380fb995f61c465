/*
 * Turns raw settings-file bytes into UTF-8 text. A UTF-16LE mark leads to a decode through
 * fromUtf16Le and appendUtf8, and a UTF-8 mark is dropped. Whatever its source, the result must
 * pass isSettingsText before settingsText returns it.
 */
#include "platform/settings_text.h"

#include <cstdint>

namespace platform {
namespace {

// Encodes one code point in one to four bytes; for example, 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16LE without its byte order mark; an odd last byte or a lone surrogate becomes
// U+FFFD, so damage stays visible instead of vanishing.
std::string fromUtf16Le(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // A high and a low surrogate combine: D83D followed by DE00 gives 0x10000 + (0x3D
                // << 10) + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    if (i < bytes.size())
        appendUtf8(out, 0xFFFD);
    return out;
}

bool isSettingsText(std::string_view text) {
    std::size_t lineLength = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            lineLength = 0;
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F)
            return false;
        // Counts bytes per line, CR included; each newline resets the count, so a single over-long
        // line is enough to reject the text.
        if (++lineLength > kLongestSettingsLine)
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> settingsText(std::string_view bytes) {
    std::string text;
    if (bytes.starts_with("\xFF\xFE")) {
        text = fromUtf16Le(bytes.substr(2));
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        text = bytes.substr(3);
    } else {
        text = bytes;
    }
    // Validation runs on the decoded text, so a UTF-16 file without its mark keeps its zero bytes
    // and is rejected.
    if (!isSettingsText(text))
        return std::nullopt;
    return text;
}

}  // namespace platform
