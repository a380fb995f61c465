/*
 * Turns NAME=VALUE texts into registry values of the customization key. Each text is checked
 * against the shared value-name table: text values are enciphered at once, and numbers are parsed
 * as DWORDs. Writing parses every assignment before opening the key, so one bad assignment stops
 * the whole write. Registry errors come back as a message naming the hive file.
 */
#include "app/common/customization_writer.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

#include "app/common/customization_cipher.h"
#include "app/common/customization_reader.h"

namespace app {
namespace {

struct Assignment {
    const CustomValueName* entry = nullptr;
    std::string text;         // Text: the stored (enciphered) form
    std::uint32_t dword = 0;  // DWord
};

// A DWORD written as a decimal number (a negative one is stored as its 32-bit pattern)
// or as "0x" and hexadecimal digits.
std::optional<std::uint32_t> parseDWord(const std::string& text) {
    // "0x" alone is too short to count as hexadecimal, so it is parsed as a decimal number and
    // rejected.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    long long value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
    // Rejects empty digits, trailing characters and values outside -2147483648..4294967295.
    // from_chars accepts a minus sign even in base 16, so "0x-1" needs the last check. Example:
    // "-1" becomes 0xFFFFFFFF.
    if (first == last || ec != std::errc() || end != last || value < INT32_MIN ||
        value > static_cast<long long>(UINT32_MAX) || (hex && value < 0)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The checked assignment, or the reason it cannot be stored.
std::optional<Assignment> parseAssignment(const std::string& text, std::string& error) {
    // Splits at the first '=', so "ABC=a=b" stores the text "a=b".
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) {
        error = "'" + text + "' is not NAME=VALUE";
        return std::nullopt;
    }
    const std::string name = text.substr(0, eq);
    const std::string value = text.substr(eq + 1);
    Assignment a;
    a.entry = FindCustomValueName(name);
    if (!a.entry) {
        error = "unknown customization value '" + name + "'";
        return std::nullopt;
    }
    if (a.entry->kind == CustomValueKind::Text) {
        a.text = EncipherCustomText(value);
        return a;
    }
    const std::optional<std::uint32_t> number = parseDWord(value);
    if (!number) {
        error = "invalid number '" + value + "' for " + a.entry->name;
        return std::nullopt;
    }
    a.dword = *number;
    return a;
}

}  // namespace

// Stops at the first bad assignment and returns only its message.
std::string CheckCustomization(const std::vector<std::string>& assignments) {
    for (const std::string& text : assignments) {
        std::string error;
        if (!parseAssignment(text, error))
            return error;
    }
    return {};
}

std::string WriteCustomization(platform::Registry& registry,
                               const std::vector<std::string>& assignments) {
    std::vector<Assignment> checked;
    for (const std::string& text : assignments) {
        std::string error;
        const std::optional<Assignment> a = parseAssignment(text, error);
        if (!a)
            return error;
        checked.push_back(*a);
    }
    const std::string& hive = registry.hivePath(platform::RegRoot::LocalMachine);
    try {
        platform::RegistryKey key(registry, platform::RegRoot::LocalMachine);
        // Opened for writing; a refusal is reported as denied access.
        if (!key.openKey(kCustomizationKey, true))
            return "cannot write " + hive + ": Access is denied.";
        for (const Assignment& a : checked) {
            if (a.entry->kind == CustomValueKind::Text) {
                key.writeString(a.entry->name, a.text);
            } else {
                // The cast to a signed 32-bit value keeps the bit pattern, so 4294967295 is stored
                // as -1.
                key.writeInteger(a.entry->name, static_cast<std::int32_t>(a.dword));
            }
        }
        key.closeKey();
    } catch (const platform::RegistryError& e) {
        return "cannot write " + hive + ": " + e.what();
    }
    return {};
}

}  // namespace app
