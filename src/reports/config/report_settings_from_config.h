#pragma once

// Reads the settings of a report run out of the program's configuration object.

#include "reports/generate/report_settings.h"

namespace settings {
class TConfigManager;
struct TFontRec;
}  // namespace settings

namespace reports {

// A configured font as a report font.
FontSpec toFontSpec(const settings::TFontRec& font);

// Copies every report setting out of the configuration object.
ReportSettings reportSettingsFrom(const settings::TConfigManager& config);

}  // namespace reports
