#pragma once

// The splash screen's rules without widgets: whether it is shown at all, which of its
// lines and its icon are visible, where it stands over the main window, and where its
// texts go inside it.

#include "app/common/customization.h"

namespace ui {

inline constexpr int kSplashWidth = 580;
inline constexpr int kSplashHeight = 355;
// The colour of the version and legal-notice lines (0x676053 as red, green, blue).
inline constexpr unsigned kSplashTextColour = 0x676053;

// "Show Splash Screen" on, unless a customization hides the splash screen.
bool splashWanted(bool showSplashScreen, const app::Customization& custom);

// Text placement: 1 left, 2 centred, 3 right.
struct SplashContent {
    bool productName = true;
    bool versionLine = true;
    bool legalNotice = true;
    bool icon = true;
    // The customization's own icon instead of the program's (when its file exists).
    bool customIcon = false;
    int placement = 2;
};
SplashContent splashContent(const app::Customization& custom);

struct SplashRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const SplashRect&, const SplashRect&) = default;
};

// Top left corner of the splash screen over the main window's bounds.
SplashRect splashPosition(const SplashRect& mainWindow);

// The measured sizes of the texts and the icon; "W" is the width of that letter in the
// product name's font.
struct SplashMeasures {
    int clientWidth = kSplashWidth, clientHeight = kSplashHeight;
    int nameWidth = 0, nameHeight = 0;
    int versionWidth = 0, versionHeight = 0;
    int legalWidth = 0, legalHeight = 0;
    int iconWidth = 0, iconHeight = 0;
    int letterW = 0;
};

struct SplashLayout {
    SplashRect name, version, legal, icon;
};

// Left edges by the placement, then the lines from the bottom up.
SplashLayout layoutSplash(const SplashContent& content, const SplashMeasures& m);

}  // namespace ui
