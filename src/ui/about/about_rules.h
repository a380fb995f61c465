#pragma once

// The about box's rules without widgets: its texts in the plain and the customized
// program, the fitting of the large product name, and the addresses its links open.

#include <functional>
#include <string>

#include "app/common/customization.h"
#include "app/common/version_info.h"

namespace ui {

// The maker's pages and support address, shown when the program is not customised.
inline constexpr const char* kCompanyWebAddress = "https://quorvale.example.org/";
inline constexpr const char* kProductWebAddress = "https://debt.example.org/";
inline constexpr const char* kSupportAddress = "support@quorvale.example.org";

struct AboutTexts {
    std::string caption;      // "About Zelvane"
    std::string productName;  // both product name labels
    std::string trademark;    // "TM", or empty when customised
    std::string comment;
    std::string versionLine;  // "Version 4.0.0.0"
    std::string attributes;   // "(Pre-release version)", or empty
    std::string legalNotice;
    std::string companyWeb, productWeb, supportAddress;
    bool companyWebVisible = true, productWebVisible = true, supportVisible = true;
};

AboutTexts aboutTexts(const app::TVersionInfo& version, const app::Customization& custom,
                      const std::string& displayName);

inline constexpr int kLargestNameSize = 35;
inline constexpr int kSmallestNameSize = 13;

// The first point size from 35 down at which the name, measured by `widthAt`, is narrower
// than `labelWidth`; 13 when none is.
int fitProductNameSize(const std::function<int(int pointSize)>& widthAt, int labelWidth);

// Top of the large product name in the title panel.
int productNameTop(int titlePanelHeight, int versionTitleHeight);

// What a link opens: its address with the order number of this copy appended.
std::string linkTarget(const std::string& address, const std::string& orderId);

}  // namespace ui
