#pragma once

// What the preferences dialog needs from the rest of the program: the configuration it
// edits and saves, the boxes, help, the quick start guide's setting, the font, colour and
// folder choices and the stored window position. prefsServicesFrom fills it for the
// program; tests fill it by hand.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/message_boxes.h"
#include "settings/config_manager.h"
#include "ui/prefs/font_choice.h"

class QWidget;

namespace platform {
class Registry;
}

namespace ui {

struct PrefsServices {
    settings::TConfigManager* config = nullptr;  // required
    platform::MessageBoxes* boxes = nullptr;     // required
    std::string displayName = "Zelvane";
    // The distributor's customization hides the splash screen: its box is not offered.
    bool hideSplashScreenOption = false;

    // Opens a help topic ("Backup.htm"; "Appearance" gets ".htm" added).
    std::function<void(const std::string& topic)> showHelp;
    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget& form)> applyScreenFonts;
    // "Load Quick Start" as the box shows it (true: the guide is shown at start), and its
    // store. Empty: the box starts unchecked and is not stored.
    std::function<bool()> quickStartAtStartup;
    std::function<void(bool show)> setQuickStartAtStartup;

    // The choices the dialog's buttons open; nothing means cancelled.
    std::function<std::optional<settings::TFontRec>(QWidget* owner, const settings::TFontRec&,
                                                    FontSizeLimits)>
        chooseFont = ui::chooseFont;
    std::function<std::optional<std::int32_t>(QWidget* owner, std::int32_t colour)> chooseColour =
        ui::chooseColour;
    std::function<std::optional<std::string>(QWidget* owner, const std::string& title,
                                             const std::string& folder)>
        chooseFolder;

    // The window's stored bounds; empty: the dialog is centred and nothing is stored.
    std::function<bool(QWidget& form)> loadFormPosition;
    std::function<void(QWidget& form)> saveFormPosition;
};

// The services for the program: `config`'s fonts and window position, the quick start
// guide's value in `registry`, the desktop's folder chooser.
PrefsServices prefsServicesFrom(settings::TConfigManager& config, platform::MessageBoxes& boxes,
                                platform::Registry& registry, std::string displayName,
                                bool hideSplashScreenOption,
                                std::function<void(const std::string&)> showHelp);

}  // namespace ui
