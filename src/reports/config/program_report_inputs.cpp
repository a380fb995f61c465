/*
 * Gathers everything one report run needs into a ReportInputs. The plan, debt count and temporary
 * footer come from the caller, and the report settings, locale and display name come from the
 * configuration. Day names and today's date are read from the system at call time.
 */
#include "reports/config/program_report_inputs.h"

#include <QDate>
#include <QLocale>

#include "reports/config/report_settings_from_config.h"

namespace reports {

ReportInputs programReportInputs(const settings::TConfigManager& config,
                                 const plan::TClientRec& plan, int numDebts,
                                 const TempFooter& tempFooter, platform::MessageBoxes& boxes,
                                 QWidget* owner) {
    ReportInputs in;
    in.plan = plan;
    in.numDebts = numDebts;
    in.settings = reportSettingsFrom(config);
    in.tempFooter = tempFooter;
    in.locale = config.locale();
    const QLocale system = QLocale::system();
    // Worked mapping: i=0 asks Qt for day 7 (Sunday), i=1 for day 1 (Monday), and i=6 for day 6
    // (Saturday).
    for (int i = 0; i < 7; ++i) {
        // Qt numbers the days 1 (Monday) to 7 (Sunday); the calendar starts on Sunday.
        const int qtDay = i == 0 ? 7 : i;
        in.longDayNames[static_cast<std::size_t>(i)] =
            system.dayName(qtDay, QLocale::LongFormat).toStdString();
    }
    // The date is read once here, so a run that crosses midnight keeps the date it started with.
    const QDate today = QDate::currentDate();
    in.today = {today.year(), today.month(), today.day()};
    in.displayName = config.displayName();
    // Only pointers are stored, so boxes and owner must outlive the ReportInputs.
    in.boxes = &boxes;
    in.owner = owner;
    return in;
}

}  // namespace reports
