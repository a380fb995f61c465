/*
 * Reads the distributor's customization from the local-machine registry hive and the program
 * folder. Both entry points open the key read-only and treat the program as customised only when
 * the DWORD CN has bit 0 set. Text values are deciphered, a flag is any non-zero DWORD, and a
 * value of the wrong type falls back to its default. Any exception while reading yields the
 * default, uncustomised result.
 */
#include "app/common/customization_reader.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/common/customization_cipher.h"
#include "platform/text_compare.h"

namespace app {
namespace {

using platform::RegistryKey;
using platform::RegType;
using platform::RegValue;

std::optional<std::uint32_t> dword(const RegistryKey& key, const char* name) {
    const std::optional<RegValue> v = key.value(name);
    // A value stored as another registry type counts as absent.
    if (!v || v->type != RegType::DWord)
        return std::nullopt;
    return v->dword;
}

// Opens the key read-only; true when it says the program is customised.
bool openWhenCustomised(RegistryKey& key) {
    return key.openKeyReadOnly(kCustomizationKey) && (dword(key, "CN").value_or(0) & 1u) != 0;
}

std::string text(const RegistryKey& key, const char* name) {
    const std::optional<RegValue> v = key.value(name);
    if (!v || v->type != RegType::String)
        return {};
    return DecipherCustomText(v->text).value_or(std::string());
}

bool flag(const RegistryKey& key, const char* name) {
    return dword(key, name).value_or(0) != 0;
}

// The picture's path when a file is there.
std::string picture(const std::string& programFolder, const char* name) {
    // The file name is appended directly, with no separator added.
    const std::string path = programFolder + name;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

}  // namespace

const CustomValueName* FindCustomValueName(const std::string& name) {
    for (const CustomValueName& entry : kCustomValueNames) {
        // Linear, case-insensitive search of the value-name table; the first match wins.
        if (platform::equalsIgnoreCase(entry.name, name))
            return &entry;
    }
    return nullptr;
}

bool IsCustomised(platform::Registry& registry) {
    try {
        RegistryKey key(registry, platform::RegRoot::LocalMachine);
        return openWhenCustomised(key);
    } catch (...) {
        // An unreadable hive is no customization; it is not reported.
        return false;
    }
}

Customization ReadCustomization(platform::Registry& registry, const std::string& programFolder) {
    Customization c;
    try {
        RegistryKey key(registry, platform::RegRoot::LocalMachine);
        // Not customised: every item keeps its default and the picture paths stay empty.
        if (!openWhenCustomised(key))
            return c;
        c.customised = true;
        c.PN = text(key, "PN");
        c.HP = text(key, "HP");
        c.KB = text(key, "KB");
        c.SP = text(key, "SP");
        c.ACW = text(key, "ACW");
        c.APW = text(key, "APW");
        c.ASE = text(key, "ASE");
        c.ABC = text(key, "ABC");
        c.CRP = text(key, "CRP");
        c.HBR = flag(key, "HBR");
        c.HSS = flag(key, "HSS");
        c.SSC = flag(key, "SSC");
        c.SPN = flag(key, "SPN");
        c.SPV = flag(key, "SPV");
        c.SPI = flag(key, "SPI");
        // SIP defaults to 2 (centred) when missing; the DWORD is reinterpreted as a signed number.
        c.SIP = static_cast<std::int32_t>(dword(key, "SIP").value_or(2));
    } catch (...) {
        // Values read before the exception are dropped, and no picture paths are looked up.
        return Customization{};
    }
    // Pictures are looked for only after the key has shown that the program is customised.
    c.iconFile = picture(programFolder, kCustomIconFile);
    c.logoFile = picture(programFolder, kCustomLogoFile);
    c.splashBackgroundFile = picture(programFolder, kCustomSplashFile);
    return c;
}

}  // namespace app
