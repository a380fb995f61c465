/*
 * Gives the report windows the program's menu look and help. The look comes from the settings'
 * menu style and animation; the help topic goes to the help function the program supplied, as a
 * standard string.
 */
#include "app/program_report_window_services.h"

#include "ui/forms/menu_appearance.h"

namespace app {

ProgramReportWindowServices::ProgramReportWindowServices(
    settings::TConfigManager& config, std::string displayName,
    std::function<void(const std::string&)> showHelp)
    : reports::ConfigReportWindowServices(config),
      config_(config),
      displayName_(std::move(displayName)),
      showHelp_(std::move(showHelp)) {}

void ProgramReportWindowServices::applyMenuAppearance(QMainWindow& window) {
    ui::applyMenuAppearance(window, config_.MenuStyle, config_.MenuAnimation);
}

void ProgramReportWindowServices::showHelp(const QString& topic) {
    // Without a help function, asking for help does nothing.
    if (showHelp_)
        showHelp_(topic.toStdString());
}

}  // namespace app
