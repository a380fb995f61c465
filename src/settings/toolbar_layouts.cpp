/*
 * Keeps each form's toolbar layout as a byte blob, either as a binary value under the product's
 * Toolbars registry key or as hex text in an ini file beside the per-user non-roaming preferences
 * file. inRegistry picks the store again on every call, so load, save and discardIfNewer always
 * use the same store the config currently names. Any std::exception is swallowed: load then yields
 * nullopt and save yields false.
 */
#include "settings/toolbar_layouts.h"

#include <filesystem>

#include "app/common/versions.h"
#include "platform/ini_file.h"
#include "platform/text_compare.h"

namespace settings {
namespace {

constexpr const char* kLayoutValue = "Layout";

std::string toolbarsKey() {
    return std::string(kProductKey) + "\\Toolbars";
}

// Upper-case hex, two digits per byte with the high nibble first, so {0x3C, 0x05} becomes "3C05".
std::string toHex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

std::optional<std::vector<std::uint8_t>> fromHex(const std::string& hex) {
    // An odd-length string cannot be whole byte pairs; an empty string yields an empty layout, not
    // nullopt.
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        char* end = nullptr;
        const unsigned long v = std::strtoul(pair.c_str(), &end, 16);
        // A pair with a non-hex character stops strtoul before the terminator, which rejects the
        // whole layout.
        if (*end != '\0')
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

}  // namespace

bool ToolbarLayoutStore::inRegistry() const {
    const PrefLocation l = config_.prefLocation();
    return l == PrefLocation::Registry || l == PrefLocation::RegistryClassic;
}

std::string ToolbarLayoutStore::layoutFilePath() {
    const std::string path = config_.GetPrefFileName(cfgPerUserNonRoam);
    if (path.empty())
        return {};
    // Every ".ini" in the name is replaced regardless of case, e.g. "Prefs.INI" becomes
    // "Prefs_Toolbars.ini".
    return platform::replaceAllIgnoreCase(path, ".ini", "_Toolbars.ini");
}

std::optional<std::vector<std::uint8_t>> ToolbarLayoutStore::load(const std::string& formName) {
    try {
        if (inRegistry()) {
            platform::RegistryKey key(config_.registry(), platform::RegRoot::CurrentUser);
            if (!key.openKeyReadOnly(toolbarsKey() + "\\" + formName))
                return std::nullopt;
            const auto v = key.value(kLayoutValue);
            // A value of any other type is treated as absent rather than converted.
            if (!v || v->type != platform::RegType::Binary)
                return std::nullopt;
            return v->bytes;
        }
        const std::string path = layoutFilePath();
        if (path.empty())
            return std::nullopt;
        const platform::IniFile ini(path);
        const auto text = ini.read(formName, kLayoutValue);
        if (!text)
            return std::nullopt;
        return fromHex(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ToolbarLayoutStore::save(const std::string& formName,
                              const std::vector<std::uint8_t>& layout) {
    try {
        if (inRegistry()) {
            platform::RegistryKey key(config_.registry(), platform::RegRoot::CurrentUser);
            // Opened with the flag set to true, unlike load's read-only open.
            if (!key.openKey(toolbarsKey() + "\\" + formName, true))
                return false;
            key.writeBinaryData(kLayoutValue, layout.data(), static_cast<int>(layout.size()));
            key.closeKey();
            return true;
        }
        const std::string path = layoutFilePath();
        if (path.empty())
            return false;
        platform::IniFile ini(path);
        ini.writeString(formName, kLayoutValue, toHex(layout));
        // Returns the result of ini.save, so a failed file write reports false.
        return ini.save(nullptr);
    } catch (const std::exception&) {
        return false;
    }
}

void ToolbarLayoutStore::discardIfNewer(const std::string& storedVersion,
                                        const std::string& runningVersion) {
    // Only a CompareVersions result of 3 discards anything; every other result keeps the layouts.
    if (app::CompareVersions(storedVersion, runningVersion) != 3)
        return;
    try {
        if (inRegistry()) {
            platform::RegistryKey key(config_.registry(), platform::RegRoot::CurrentUser);
            // Deletes the whole Toolbars key, so the layouts of every form go at once.
            key.deleteKey(toolbarsKey());
            return;
        }
        const std::string path = layoutFilePath();
        // The error_code overload keeps a missing or locked file from throwing.
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove(path, ec);
    } catch (const std::exception&) {
    }
}

}  // namespace settings
