/*
 * Decides from a distributor's customization alone which menu items stay visible and which address
 * each Help web item opens. Without customization nothing is hidden and no address is given, so
 * the maker's SitePage is used.
 */
#include "ui/main_win_customization.h"

namespace ui {

CustomizedMenuItems CustomizedMenus(const app::Customization& custom) {
    CustomizedMenuItems items;
    if (!custom.customised)
        return items;
    items.restoreProgramDefaults = false;
    items.homePage = !custom.HP.empty();
    items.knowledgebase = !custom.KB.empty();
    items.support = !custom.SP.empty();
    // When customised, Restore Program Defaults is hidden in every case, and each web item stays
    // only if its address is not empty.
    items.configureBugReporter = !custom.HBR;
    return items;
}

const char* SitePage(WebPage page) {
    // In the order of WebPage.
    static constexpr const char* kSitePages[] = {"", "kb.htm", "support.htm"};
    // The array is indexed by the enum's value, so its order must match WebPage.
    return kSitePages[static_cast<int>(page)];
}

std::optional<std::string> CustomizedAddress(const app::Customization& custom, WebPage page) {
    if (!custom.customised)
        return std::nullopt;
    switch (page) {
        case WebPage::HomePage:
            return custom.HP;
        case WebPage::Knowledgebase:
            return custom.KB;
        case WebPage::Support:
            return custom.SP;
    }
    return std::nullopt;
}

}  // namespace ui
