#include "app/common/version_info.h"

#include <array>
#include <utility>

#ifndef DEBT_FILE_VERSION
#define DEBT_FILE_VERSION "0.0.0.0"
#endif
#ifndef DEBT_VERSION_FLAGS
#define DEBT_VERSION_FLAGS 0
#endif

namespace app {

std::string TVersionInfo::ModuleAttributes() const {
    static constexpr std::array<std::pair<std::uint32_t, const char*>, 6> kWords{{
        {0x01, ", Test"},
        {0x02, ", Pre-release"},
        {0x04, ", Patched"},
        {0x08, ", Private"},
        {0x10, ", InfoInferred"},
        {0x20, ", Special"},
    }};
    std::string words;
    // The words follow the table's order, each starting with ", ".
    for (const auto& [flag, word] : kWords)
        if (Flags & flag)
            words += word;
    if (words.empty())
        return {};
    // substr(2) drops the first ", ": Flags 0x0A gives "Pre-release, Private version".
    return words.substr(2) + " version";
}

std::string TVersionInfo::VersionLine() const {
    return "Version " + Major + "." + Minor + "." + Release + "." + Build;
}

void SplitFileVersion(TVersionInfo& info, const std::string& fileVersion) {
    std::array<std::string*, 4> parts{&info.Major, &info.Minor, &info.Release, &info.Build};
    std::size_t start = 0;
    for (std::string* part : parts) {
        // A start beyond the text marks that the last part was used: "4.1" fills Major "4" and
        // Minor "1", then start becomes 4, which is more than 3, so Release and Build are left
        // unchanged.
        if (start > fileVersion.size())
            break;
        const std::size_t dot = fileVersion.find('.', start);
        *part = fileVersion.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Without a further dot, the part just read ran to the end.
        start = dot == std::string::npos ? fileVersion.size() + 1 : dot + 1;
    }
}

TVersionInfo ThisProgramVersion() {
    TVersionInfo info;
    info.CompanyName = "Quorvale";
    info.FileDescription = "Zelvane debt reduction planner";
    info.FileVersion = DEBT_FILE_VERSION;
    info.InternalName = "debt";
    info.LegalCopyright = "Copyright \xC2\xA9 2026 Quorvale. All rights reserved.";
    info.LegalTradeMarks = "Zelvane is a trademark of Quorvale.";
    info.OriginalFilename = "debt";
    info.ProductName = "Zelvane";
    info.ProductVersion = DEBT_FILE_VERSION;
    info.Comments = "Plans the repayment of personal debts, month by month.";
    info.Flags = DEBT_VERSION_FLAGS;
    SplitFileVersion(info, info.FileVersion);
    return info;
}

}  // namespace app
