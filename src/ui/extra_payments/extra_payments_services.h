#pragma once

// What the extra payments forms need from the rest of the program: the shared form
// services and the default extra payments of the settings. extraPaymentsServicesFrom
// (run_extra_payments.h) fills it from the configuration; tests fill it by hand.

#include <array>
#include <functional>

#include "ui/extra_payments/extra_payments_rules.h"
#include "ui/forms/form_services.h"

namespace ui {

using ExtraPaymentAmounts = std::array<double, plan::kScheduleMonths>;  // months 1..360

struct ExtraPaymentsServices : FormServices {
    std::function<ExtraPaymentAmounts()> loadDefaults;
    // Stores them as the defaults; false when they could not be written (the store has
    // said why).
    std::function<bool(const ExtraPaymentAmounts&)> saveDefaults;
};

}  // namespace ui
