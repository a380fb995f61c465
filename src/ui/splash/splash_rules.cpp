/*
 * Holds the splash screen's decisions without widgets, so they can be checked on their own. They
 * settle whether the splash appears, which parts a customization turns on, where the window sits
 * over the main window, and where each line lands inside it. frm_splash feeds them the
 * customization and the measured text sizes, and only applies the rectangles they return.
 */
#include "ui/splash/splash_rules.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Halves go to the even neighbour, as the screen positions were always rounded.
int roundEven(double value) {
    // Under the default rounding mode, 172.5 gives 172 and 173.5 gives 174.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

bool splashWanted(bool showSplashScreen, const app::Customization& custom) {
    return showSplashScreen && !(custom.customised && custom.HSS);
}

SplashContent splashContent(const app::Customization& custom) {
    SplashContent content;
    // Without an active customization, every part shows and the text is centred, as in
    // SplashContent's defaults.
    if (!custom.customised)
        return content;
    // A placement of 0 hides all four parts; any other value lets each flag turn its own part on.
    // A shown icon is then the customization's own, when its file loads.
    const bool placed = custom.SIP != 0;
    content.legalNotice = placed && custom.SSC;
    content.productName = placed && custom.SPN;
    content.versionLine = placed && custom.SPV;
    content.icon = placed && custom.SPI;
    content.customIcon = content.icon;
    content.placement = custom.SIP;
    return content;
}

SplashRect splashPosition(const SplashRect& main) {
    SplashRect r;
    r.top = roundEven(main.top + main.height / 2.0 - kSplashHeight / 2.0) + 10;
    r.left = roundEven(main.left + main.width / 2.0 - kSplashWidth / 2.0);
    r.width = kSplashWidth;
    r.height = kSplashHeight;
    return r;
}

SplashLayout layoutSplash(const SplashContent& content, const SplashMeasures& m) {
    SplashLayout out;
    out.name = {0, 0, m.nameWidth, m.nameHeight};
    out.version = {0, 0, m.versionWidth, m.versionHeight};
    out.legal = {0, 0, m.legalWidth, m.legalHeight};
    out.icon = {0, 0, m.iconWidth, m.iconHeight};

    // The name and the version share one left edge, so the wider of the two sets it.
    const int w = std::max(m.nameWidth, m.versionWidth);
    switch (content.placement) {
        case 1:
            // Left placement leaves room for the icon plus one 'W' of gap before the name; without
            // the icon, the name starts 10 pixels in.
            out.name.left = content.icon ? m.letterW + m.iconWidth + 10 : 10;
            out.legal.left = 10;
            break;
        case 3:
            out.name.left = m.clientWidth - w - 10;
            out.legal.left = m.clientWidth - m.legalWidth - 10;
            break;
        default:
            // Centred: with a client width of 580 and a widest line of 201, this is 290 - 100.5 =
            // 189.5, which rounds to 190.
            out.name.left = roundEven(m.clientWidth / 2.0 - w / 2.0);
            out.legal.left = roundEven(m.clientWidth / 2.0 - m.legalWidth / 2.0);
            break;
    }
    out.version.left = out.name.left;
    // Whatever the placement, the icon sits one 'W' left of the name.
    out.icon.left = out.name.left - m.iconWidth - m.letterW;

    // The lines stack upward from 13 pixels above the bottom: the legal notice, a 14-pixel gap,
    // the version, then the name directly above it. A hidden line takes no space.
    int bottom = m.clientHeight - 13;
    if (content.legalNotice) {
        out.legal.top = m.clientHeight - m.legalHeight - 13;
        bottom = out.legal.top - 14;
    }
    if (content.versionLine) {
        out.version.top = bottom - m.versionHeight;
        bottom = out.version.top;
    }
    out.name.top = bottom - m.nameHeight;
    // The icon starts 2 pixels below the name's top, but it is pushed up to keep at least 8 pixels
    // clear below it.
    out.icon.top = out.name.top + 2;
    if (out.icon.top + m.iconHeight > m.clientHeight - 8)
        out.icon.top = m.clientHeight - m.iconHeight - 8;
    return out;
}

}  // namespace ui
