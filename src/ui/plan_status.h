#pragma once

// The text of the main window's status bar: for the plan as the screen holds it, when its
// last debt is paid off, after how many months, the total interest and the interest saved
// against paying each debt by its current payment; or a few words on why it cannot be
// worked out.

#include <string>

#include "plan/client_rec.h"
#include "platform/locale_info.h"
#include "ui/screen_reading.h"

namespace ui {

// Reads `fields` into a copy of `plan` as the window's checks do and describes the
// schedule of the plan's own priority method. `plan` is not changed.
std::string PlanStatusText(const ScreenFields& fields, const plan::TClientRec& plan, int numDebts,
                           const platform::LocaleInfo& locale, bool currencyStyle);

}  // namespace ui
