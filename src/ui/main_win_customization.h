#pragma once

// What a distributor's customization changes on the main window, without widgets: which
// menu items it hides and which addresses the Help menu's web items open.

#include <optional>
#include <string>

#include "app/common/customization.h"

namespace ui {

// Whether each item the customization can hide stays visible.
struct CustomizedMenuItems {
    bool restoreProgramDefaults = true;  // "Restore Program &Defaults"
    bool homePage = true;                // "Home &Page..."
    bool knowledgebase = true;           // "&Knowledgebase..."
    bool support = true;                 // "&Support..."
    bool configureBugReporter = true;    // "Configure &Bug Reporter..."
};

CustomizedMenuItems CustomizedMenus(const app::Customization& custom);

enum class WebPage { HomePage, Knowledgebase, Support };

// The maker's page below its site address: "", "kb.htm" or "support.htm".
const char* SitePage(WebPage page);

// The address a customised program opens for the item; nothing when the program is not
// customised (the maker's page is opened then).
std::optional<std::string> CustomizedAddress(const app::Customization& custom, WebPage page);

}  // namespace ui
