#pragma once

// Fonts in failure messages as their fields, not as bytes.

#include <ostream>

#include "settings/config_manager.h"

namespace settings {

inline void PrintTo(const TFontRec& font, std::ostream* out) {
    *out << "{\"" << font.Name << "\", colour 0x" << std::hex << font.Color << std::dec << ", size "
         << font.Size << ", style " << +font.Style << "}";
}

}  // namespace settings
