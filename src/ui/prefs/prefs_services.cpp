/*
 * Builds the PrefsServices bundle through which the dialog reaches anything outside itself. Its
 * callbacks hold the config manager and the registry by reference, so both must outlive the
 * returned services. The font chooser builds a FontChoiceServices with the button alignment, the
 * screen-font step and the same help callback, then runs runFontChoice. The folder picker gives
 * nothing on cancel, and otherwise the chosen path with a trailing "/".
 */
#include "ui/prefs/prefs_services.h"

#include <QFileDialog>

#include "app/common/quick_start.h"
#include "app/widgets/qt_form_position.h"
#include "app/widgets/qt_screen_fonts.h"
#include "platform/registry.h"

namespace ui {

PrefsServices prefsServicesFrom(settings::TConfigManager& config, platform::MessageBoxes& boxes,
                                platform::Registry& registry, std::string displayName,
                                bool hideSplashScreenOption,
                                std::function<void(const std::string&)> showHelp) {
    PrefsServices services;
    services.config = &config;
    services.boxes = &boxes;
    services.displayName = std::move(displayName);
    services.hideSplashScreenOption = hideSplashScreenOption;
    services.showHelp = std::move(showHelp);
    services.applyScreenFonts = [&config](QWidget& form) { app::ApplyScreenFonts(&form, config); };
    // help copies services.showHelp after it was set above; capturing it before that assignment
    // would copy an empty function.
    services.chooseFont = [&config, help = services.showHelp](
                              QWidget* owner, const settings::TFontRec& font,
                              FontSizeLimits limits) {
        FontChoiceServices choice;
        choice.buttonAlignment = config.ButtonAlignment;
        choice.applyScreenFonts = [&config](QWidget& form) { app::ApplyScreenFonts(&form, config); };
        choice.showHelp = help;
        return runFontChoice(owner, font, limits, choice);
    };
    // Both Quick Start callbacks read and write the registry under settings::kProductName.
    services.quickStartAtStartup = [&registry] {
        return app::QuickStartAtStartup(registry, settings::kProductName);
    };
    services.setQuickStartAtStartup = [&registry](bool show) {
        app::SetQuickStartAtStartup(registry, settings::kProductName, show);
    };
    services.chooseFolder = [](QWidget* owner, const std::string& title,
                               const std::string& folder) -> std::optional<std::string> {
        const QString chosen = QFileDialog::getExistingDirectory(
            owner, QString::fromStdString(title), QString::fromStdString(folder));
        // An empty result from the folder dialog means it was cancelled, so no folder is returned.
        if (chosen.isEmpty())
            return std::nullopt;
        // The result always ends with "/", so "/home/docs" becomes "/home/docs/".
        return chosen.toStdString() + "/";
    };
    // Returns whatever app::LoadFormPosition returns for this form.
    services.loadFormPosition = [&config](QWidget& form) {
        return app::LoadFormPosition(config, &form);
    };
    services.saveFormPosition = [&config](QWidget& form) { app::SaveFormPosition(config, &form); };
    return services;
}

}  // namespace ui
