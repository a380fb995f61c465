/*
 * Resolves a section font prefix: the stored font wins, otherwise the catalogue entry is copied
 * field by field, and an unknown prefix gives a default-constructed FontSpec.
 */
#include "reports/generate/report_settings.h"

#include <cstdint>

#include "settings/report_fonts/report_font_catalogue.h"

namespace reports {

FontSpec defaultSectionFont(const std::string& prefix) {
    const settings::ReportFontDefault* d = settings::findReportFont(prefix);
    if (d == nullptr)
        return FontSpec{};
    FontSpec f;
    f.name = d->face;
    f.size = d->size;
    // The catalogue holds a Windows COLORREF value.
    f.color = Color::fromColorRef(static_cast<std::uint32_t>(d->color));
    f.bold = d->bold;
    f.italic = d->italic;
    return f;
}

FontSpec ReportSettings::sectionFont(const std::string& prefix) const {
    const auto found = sectionFonts.find(prefix);
    return found != sectionFonts.end() ? found->second : defaultSectionFont(prefix);
}

}  // namespace reports
