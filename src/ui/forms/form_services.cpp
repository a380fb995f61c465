/*
 * Fills the services that forms share from the program's configuration. Plain settings are copied
 * at once; the appearance, grid font, toolbar layout and form position hooks are lambdas that
 * capture the config by reference and read it when called, so the config must outlive the
 * services. withFormPosition adds the two position hooks to services that already exist.
 */
#include "ui/forms/form_services.h"

#include <QMainWindow>

#include "app/widgets/qt_form_position.h"
#include "app/widgets/qt_screen_fonts.h"
#include "settings/config_manager.h"
#include "settings/toolbar_layouts.h"
#include "ui/forms/menu_appearance.h"

namespace ui {

FormServices formServicesFrom(settings::TConfigManager& config, platform::MessageBoxes& boxes,
                              std::string displayName,
                              std::function<void(const std::string&)> showHelp,
                              const std::string& formName) {
    FormServices s;
    s.boxes = &boxes;
    s.locale = config.locale();
    s.displayName = std::move(displayName);
    s.currencyStringScreenGrids = config.CurrencyStringScreenGrids;
    s.currencyStringScreenTotals = config.CurrencyStringScreenTotals;
    s.buttonAlignment = config.ButtonAlignment;
    s.showHelp = std::move(showHelp);
    s.applyAppearance = [&config](QWidget& form) {
        app::ApplyScreenFonts(&form, config);
        // Menu style and animation apply only to forms that are a QMainWindow; other forms get the
        // screen fonts alone.
        if (auto* window = qobject_cast<QMainWindow*>(&form))
            applyMenuAppearance(*window, config.MenuStyle, config.MenuAnimation);
    };
    s.applyGridFont = [&config](QWidget& grid) { app::ApplyDebtInfoFont(&grid, config); };
    // formName is copied into the lambda, so each form's toolbar layout is stored under its own
    // name.
    s.loadToolbarLayout = [&config, formName] {
        settings::ToolbarLayoutStore store(config);
        const auto bytes = store.load(formName);
        if (!bytes)
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                          static_cast<qsizetype>(bytes->size()));
    };
    s.saveToolbarLayout = [&config, formName](const QByteArray& layout) {
        settings::ToolbarLayoutStore store(config);
        // The layout bytes are stored as a byte vector under the form's name.
        store.save(formName, std::vector<std::uint8_t>(layout.begin(), layout.end()));
    };
    return s;
}

void withFormPosition(FormServices& services, settings::TConfigManager& config) {
    services.loadFormPosition = [&config](QWidget& form) {
        return app::LoadFormPosition(config, &form);
    };
    services.saveFormPosition = [&config](QWidget& form) { app::SaveFormPosition(config, &form); };
}

}  // namespace ui
