/*
 * Opens the extra payments form modally and builds its services from the program's configuration.
 * The default amounts are read from and written to the config's per-month extra payment entries
 * through hooks that capture the config by reference, so the config must outlive the returned
 * services.
 */
#include "ui/extra_payments/run_extra_payments.h"

#include "settings/config_manager.h"
#include "ui/extra_payments/frm_extra_payments.h"

namespace ui {

bool runExtraPayments(QWidget* owner, plan::PlanState& state,
                      const ExtraPaymentsServices& services) {
    // The form lives on the stack; exec blocks until it closes, and accepted() is read afterwards.
    TfrmExtraPayments form(state, services, owner);
    form.exec();
    return form.accepted();
}

ExtraPaymentsServices extraPaymentsServicesFrom(settings::TConfigManager& config,
                                                platform::MessageBoxes& boxes,
                                                std::string displayName,
                                                std::function<void(const std::string&)> showHelp) {
    ExtraPaymentsServices s;
    // Assigns only the shared FormServices base; the extra payment hooks are added below.
    static_cast<FormServices&>(s) = formServicesFrom(config, boxes, std::move(displayName),
                                                     std::move(showHelp), "frmExtraPayments");
    s.loadDefaults = [&config] {
        ExtraPaymentAmounts amounts{};
        // The config counts months from 1 and the array from 0: month 1 lands in amounts[0].
        for (int m = 1; m <= plan::kScheduleMonths; ++m)
            amounts[static_cast<std::size_t>(m - 1)] = config.ExtraPayment(m);
        return amounts;
    };
    s.saveDefaults = [&config](const ExtraPaymentAmounts& amounts) {
        for (int m = 1; m <= plan::kScheduleMonths; ++m)
            config.ExtraPayments[static_cast<std::size_t>(m)] =
                amounts[static_cast<std::size_t>(m - 1)];
        // The result of SaveSettings is what SetValues(false) returns.
        return config.SaveSettings(settings::kExtraPaymentsForm);
    };
    return s;
}

}  // namespace ui
