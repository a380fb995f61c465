#pragma once

// TVersionInfo: the version texts of this program (product, company, the four-part version,
// the module attributes), as the splash screen, the about box, the diagnostics window and
// the crash log show them. On this system they come from the build, not from a resource.

#include <cstdint>
#include <string>

namespace app {

struct TVersionInfo {
    std::string CompanyName;
    std::string FileDescription;
    std::string FileVersion;  // "4.0.0.0"
    std::string InternalName;
    std::string LegalCopyright;  // the legal-notice line
    std::string LegalTradeMarks;
    std::string OriginalFilename;
    std::string ProductName;
    std::string ProductVersion;
    std::string Comments;
    // Module attribute flags: 0x01 Test, 0x02 Pre-release, 0x04 Patched, 0x08 Private,
    // 0x10 InfoInferred, 0x20 Special.
    std::uint32_t Flags = 0;
    // The four parts of the version, as decimal texts.
    std::string Major, Minor, Release, Build;

    // "Pre-release, Private version"; empty when no flag is set.
    std::string ModuleAttributes() const;
    // "Version 4.0.0.0".
    std::string VersionLine() const;
};

// The version texts of this build.
TVersionInfo ThisProgramVersion();

// Fills Major..Build from the first four "."-separated parts of `fileVersion` (missing parts
// stay empty).
void SplitFileVersion(TVersionInfo& info, const std::string& fileVersion);

}  // namespace app
