/*
 * Turns the version information and customisation into the about box's texts, and holds the
 * dialog's widget-free arithmetic: the point size at which the product name fits, its top in the
 * title panel, and the address a link opens.
 */
#include "ui/about/about_rules.h"

#include <cmath>

namespace ui {

AboutTexts aboutTexts(const app::TVersionInfo& version, const app::Customization& custom,
                      const std::string& displayName) {
    AboutTexts t;
    t.versionLine = version.VersionLine();
    if (const std::string attributes = version.ModuleAttributes(); !attributes.empty())
        t.attributes = "(" + attributes + ")";
    t.legalNotice = version.LegalCopyright;
    // A customised program shows its own name and no trademark. Its comment falls back to the
    // version comment when ABC is empty, and each link whose field is empty is hidden.
    if (custom.customised) {
        t.caption = "About " + displayName;
        t.productName = displayName;
        t.comment = custom.ABC.empty() ? version.Comments : custom.ABC;
        t.companyWeb = custom.ACW;
        t.productWeb = custom.APW;
        t.supportAddress = custom.ASE;
        t.companyWebVisible = !custom.ACW.empty();
        t.productWebVisible = !custom.APW.empty();
        t.supportVisible = !custom.ASE.empty();
        return t;
    }
    t.caption = "About " + version.ProductName;
    t.productName = version.ProductName;
    t.trademark = "TM";
    t.comment = version.Comments;
    t.companyWeb = kCompanyWebAddress;
    t.productWeb = kProductWebAddress;
    t.supportAddress = kSupportAddress;
    return t;
}

int fitProductNameSize(const std::function<int(int pointSize)>& widthAt, int labelWidth) {
    // Sizes are tried from the largest down, and the comparison is strict. For example, with a 330
    // label and widths of at least 330 down to 320 at size 30, the result is 30. Size 13 is
    // returned without being measured.
    for (int size = kLargestNameSize; size > kSmallestNameSize; --size) {
        if (widthAt(size) < labelWidth)
            return size;
    }
    return kSmallestNameSize;
}

int productNameTop(int titlePanelHeight, int versionTitleHeight) {
    // For example, (112 - 19 - 40) / 2 = 26.5, which nearbyint rounds to 26 under the default
    // round-to-even mode.
    return static_cast<int>(std::nearbyint((titlePanelHeight - versionTitleHeight - 40) / 2.0));
}

std::string linkTarget(const std::string& address, const std::string& orderId) {
    return address + orderId;
}

}  // namespace ui
