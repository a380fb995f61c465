#pragma once

// Reads a distributor's customization: the machine-wide key
// "Software\Quorvale\Zelvane\CPN" (opened read-only) and the pictures beside the
// executable. The value names and kinds are listed once here, for the reader and for the
// writer of `debtplan customize`.

#include <array>
#include <string>

#include "app/common/customization.h"
#include "platform/registry.h"

namespace app {

inline constexpr const char* kCustomizationKey = "Software\\Quorvale\\Zelvane\\CPN";
inline constexpr const char* kCustomIconFile = "custIcon.ico";
inline constexpr const char* kCustomLogoFile = "custLogo.jpg";
inline constexpr const char* kCustomSplashFile = "custSplashBackground.jpg";

enum class CustomValueKind {
    Text,   // enciphered text (customization_cipher.h)
    DWord,  // a number; the flags count as set when it is not 0
};

struct CustomValueName {
    const char* name;
    CustomValueKind kind;
};

inline constexpr std::array<CustomValueName, 17> kCustomValueNames = {{
    {"CN", CustomValueKind::DWord},
    {"PN", CustomValueKind::Text},
    {"HP", CustomValueKind::Text},
    {"KB", CustomValueKind::Text},
    {"SP", CustomValueKind::Text},
    {"ACW", CustomValueKind::Text},
    {"APW", CustomValueKind::Text},
    {"ASE", CustomValueKind::Text},
    {"ABC", CustomValueKind::Text},
    {"CRP", CustomValueKind::Text},
    {"HBR", CustomValueKind::DWord},
    {"HSS", CustomValueKind::DWord},
    {"SSC", CustomValueKind::DWord},
    {"SPN", CustomValueKind::DWord},
    {"SPV", CustomValueKind::DWord},
    {"SPI", CustomValueKind::DWord},
    {"SIP", CustomValueKind::DWord},
}};

// The entry of `name` (any letter case), or nullptr.
const CustomValueName* FindCustomValueName(const std::string& name);

// Whether the key holds the DWORD "CN" with bit 0 set. A missing key or value, a value of
// another type or a hive that cannot be read: not customised, nothing reported.
bool IsCustomised(platform::Registry& registry);

// Every value present when customised (a missing value or one of the wrong kind leaves
// its item empty, false or at its default; a text that does not decipher is empty), and
// the paths of the pictures in `programFolder` that exist. Not customised: the defaults.
Customization ReadCustomization(platform::Registry& registry, const std::string& programFolder);

}  // namespace app
