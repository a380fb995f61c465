/*
 * Serves a report window's persistence needs from one TConfigManager. Each method hands the call
 * to the config object or to a settings helper. The Qt types at this boundary (QString names,
 * QByteArray toolbar state) are converted to std::string and byte vectors.
 */
#include "reports/config/config_report_window_services.h"

#include "app/widgets/qt_form_position.h"
#include "app/widgets/qt_screen_fonts.h"
#include "reports/config/report_settings_from_config.h"
#include "settings/toolbar_layouts.h"

namespace reports {

// Only the reports-form section is written. The temporary footer lives in the reports section and
// is saved separately.
void ConfigReportWindowServices::saveReportsFormSection() {
    config_.SaveSettings(settings::kReportsForm);
}

void ConfigReportWindowServices::saveTempFooterSection() {
    config_.SaveSettings(settings::kReports);
}

FontSpec ConfigReportWindowServices::tempFooterFont() const {
    return toFontSpec(config_.TempFooterFont);
}

// The name is converted to std::string for the settings key. The returned bool comes from
// LoadFormPosition unchanged.
bool ConfigReportWindowServices::loadFormPosition(QWidget& form, const QString& name) {
    return app::LoadFormPosition(config_, &form, name.toStdString());
}

void ConfigReportWindowServices::saveFormPosition(QWidget& form, const QString& name) {
    app::SaveFormPosition(config_, &form, name.toStdString());
}

// A ToolbarLayoutStore is built on config_ for each call and keeps no state of its own.
QByteArray ConfigReportWindowServices::loadToolbarLayout(const QString& formName) {
    settings::ToolbarLayoutStore store(config_);
    const auto layout = store.load(formName.toStdString());
    // A form with no stored layout gets an empty QByteArray.
    if (!layout)
        return {};
    // The stored bytes are copied into the QByteArray, with their size converted to Qt's
    // qsizetype.
    return QByteArray(reinterpret_cast<const char*>(layout->data()),
                      static_cast<qsizetype>(layout->size()));
}

void ConfigReportWindowServices::saveToolbarLayout(const QString& formName,
                                                   const QByteArray& state) {
    settings::ToolbarLayoutStore store(config_);
    // The QByteArray's chars are copied as unsigned bytes, so byte values above 127 keep their bit
    // pattern.
    store.save(formName.toStdString(), std::vector<std::uint8_t>(state.begin(), state.end()));
}

void ConfigReportWindowServices::applyScreenFonts(QWidget& form) {
    app::ApplyScreenFonts(&form, config_);
}

}  // namespace reports
