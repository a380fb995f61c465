/*
 * Converts customization texts to and from their stored form: Windows-1252 bytes XORed with a
 * repeating key, then base64. Enciphering and deciphering share the XOR helper, because applying
 * it twice restores the bytes. Deciphering also cuts the text at the first zero byte. The base64
 * reader is strict, so each stored value has one reading, and its failure is the only way
 * deciphering yields nothing.
 */
#include "app/common/customization_cipher.h"

#include <array>
#include <cstdint>

#include "platform/cp1252.h"

namespace app {
namespace {

constexpr std::string_view kKey = "Quorvale";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// XOR with the key, from the first byte on; the same call undoes it.
std::string applyKey(std::string bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % kKey.size()]);
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        if (n > 1)
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (n > 2)
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Strict: groups of four, "=" only as the padding of the last group, and padding bits
// zero, so that every stored value has exactly one reading.
std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    // Reverse lookup of the alphabet; -1 marks every byte outside it, including '='.
    std::array<int, 256> value{};
    value.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        value[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<int>(i);
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::size_t padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // '=' counts only in the third or fourth place of the last group; anywhere else it
            // fails the lookup below.
            if (c == '=' && last && k >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int v = value[static_cast<std::uint8_t>(c)];
            // A data character after padding, as in "QQ=Q", is rejected.
            if (v < 0 || padding > 0)
                return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(v);
        }
        // With one '=' the low 8 bits must be zero, and with two the low 16, so the unused bits of
        // the last data character are zero.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0))
            return std::nullopt;
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2)
            out += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1)
            out += static_cast<char>(group & 0xFF);
    }
    return out;
}

}  // namespace

std::string EncipherCustomText(std::string_view utf8) {
    return toBase64(applyKey(platform::utf8ToCp1252(utf8)));
}

std::optional<std::string> DecipherCustomText(std::string_view stored) {
    const std::optional<std::string> bytes = fromBase64(stored);
    if (!bytes)
        return std::nullopt;
    std::string text = applyKey(*bytes);
    if (const std::size_t end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return platform::cp1252ToUtf8(text);
}

}  // namespace app
