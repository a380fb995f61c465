/*
 * Fills the main window's services with functions that open the other parts' windows. services()
 * starts from the session's own window services and connects the shell windows, then sets each
 * further entry. The entries capture the session, the help viewer and the report context by
 * reference. ReportContext keeps the footer, the print settings and the printer catalog that the
 * footer dialog, a new plan and the report selection share for the whole run.
 */
#include "app/connect_main_window.h"

#include "app/crash/fatal_error.h"
#include "app/program_report_window_services.h"
#include "app/widgets/qt_screen_fonts.h"
#include "plan/plan_file_store.h"
#include "reports/config/program_report_inputs.h"
#include "reports/preview/frm_temp_footer.h"
#include "reports/preview/qt_printer_catalog.h"
#include "reports/select/run_report_selection.h"
#include "ui/budget/run_budget.h"
#include "ui/compare_methods/frm_compare_methods.h"
#include "ui/debt_entry/run_debt_entry.h"
#include "ui/extra_payments/run_extra_payments.h"
#include "ui/forms/menu_appearance.h"
#include "ui/main_win.h"
#include "ui/open_save/frm_open_debt.h"
#include "ui/open_save/frm_save_as.h"
#include "ui/password/frm_password.h"
#include "ui/password/frm_password_prompt.h"
#include "ui/prefs/frm_prefs.h"
#include "ui/what_if/frm_what_if.h"
#include "ui/what_if/run_what_if.h"

namespace app {
namespace {

// What both plan dialogs take from the configuration.
template <class Services>
Services dialogServices(ProgramSession& session, HelpViewer& help) {
    // The fields are set by name, so each Services type needs boxes, buttonAlignment,
    // applyScreenFonts and showHelp.
    Services services;
    services.boxes = &session.boxes();
    services.buttonAlignment = session.config().ButtonAlignment;
    services.applyScreenFonts = [&config = session.config()](QWidget& form) {
        ApplyScreenFonts(&form, config);
    };
    // These dialogs pass help topics as QString; the help function takes std::string.
    services.showHelp = [show = help.function()](const QString& topic) {
        show(topic.toStdString());
    };
    return services;
}

// Unlike dialogServices, this also carries the display name and hands on the help function
// unchanged.
ui::PasswordServices passwordServices(ProgramSession& session, HelpViewer& help) {
    ui::PasswordServices services;
    services.boxes = &session.boxes();
    services.displayName = session.state().DisplayName;
    services.buttonAlignment = session.config().ButtonAlignment;
    services.applyScreenFonts = [&config = session.config()](QWidget& form) {
        ApplyScreenFonts(&form, config);
    };
    services.showHelp = help.function();
    return services;
}

ui::QtPlanFileDialogs& desktopFileDialogs() {
    // Created on first use and shared by every MainWindowConnections given no file dialogs of its
    // own.
    static ui::QtPlanFileDialogs dialogs;
    return dialogs;
}

}  // namespace

// What the report windows share for one program run.
struct MainWindowConnections::ReportContext {
    ReportContext(ProgramSession& session, HelpViewer& help)
        : services(session.config(), session.state().DisplayName, help.function()) {}
    reports::TempFooter footer;
    ProgramReportWindowServices services;
    reports::PrintSettings printSettings;
    reports::QtPrinterCatalog printers;
};

// A null `fileDialogs` falls back to the shared desktop dialogs.
MainWindowConnections::MainWindowConnections(ProgramSession& session, HelpViewer& help,
                                             ui::PlanFileDialogs* fileDialogs, ShellSystem shell)
    : session_(session),
      help_(help),
      fileDialogs_(fileDialogs ? fileDialogs : &desktopFileDialogs()),
      shell_(std::move(shell)),
      reports_(std::make_unique<ReportContext>(session, help)) {}

MainWindowConnections::~MainWindowConnections() = default;

reports::TempFooter& MainWindowConnections::tempFooter() {
    return reports_->footer;
}

ui::MainWinServices MainWindowConnections::services() {
    ui::MainWinServices window = session_.windowServices();
    // The functions capture these locals, which name the session, the help viewer and the report
    // context themselves. The report context still belongs to this object, so this object must
    // outlive the returned services.
    ProgramSession& session = session_;
    HelpViewer& help = help_;
    ReportContext& reports = *reports_;
    window.showHelp = help.function();
    // Before the reports take the about box over.
    ConnectShellWindows(window, session_, help_, shell_);
    window.debtEntry = [&session, &help](QWidget* owner, plan::PlanState& plan, int debtEntryMode,
                                         const std::function<void()>& debtsChanged) {
        // The services are built at each call, so they use the configuration and the display name
        // in effect at that moment.
        const ui::DebtEntryServices services =
            ui::debtEntryServicesFrom(session.config(), session.boxes(),
                                      session.state().DisplayName, help.function(), debtsChanged);
        // The form takes 0 for a new debt, else the number of the debt to edit.
        return ui::runDebtEntry(owner, plan, debtEntryMode == 1 ? 0 : plan.CurrentDebt, services);
    };
    window.budget = [&session, &help](QWidget* owner, plan::PlanState& plan, bool useResult) {
        const ui::BudgetServices services = ui::budgetServicesFrom(
            session.config(), session.boxes(), session.state().DisplayName, help.function());
        return ui::runBudget(owner, plan, useResult, services);
    };
    window.variablePayment = [&session, &help](QWidget* owner, plan::PlanState& plan) {
        const ui::ExtraPaymentsServices services = ui::extraPaymentsServicesFrom(
            session.config(), session.boxes(), session.state().DisplayName, help.function());
        ui::runExtraPayments(owner, plan, services);
    };
    // The pointer is copied into the function, so the chooser does not depend on this object.
    window.openPlan = [&session, &help, chooser = fileDialogs_](QWidget* owner,
                                                                plan::PlanState& plan) {
        auto services = dialogServices<ui::OpenDebtServices>(session, help);
        services.fileDialogs = chooser;
        services.displayName = session.state().DisplayName;
        // Each call opens a store on the data file path the state holds at that time.
        return ui::runOpenDebt(owner, plan, plan::PlanFileStore(session.state().DataFilePath),
                               services);
    };
    window.saveAs = [&session, &help](QWidget* owner, plan::PlanState& plan) {
        auto services = dialogServices<ui::SaveAsServices>(session, help);
        services.displayName = session.state().DisplayName;
        return ui::runSaveAs(owner, plan, plan::PlanFileStore(session.state().DataFilePath),
                             services);
    };
    window.password = [&session, &help](QWidget* owner, const std::string& current) {
        return ui::runChangePassword(owner, current, passwordServices(session, help));
    };
    window.passwordPrompt = [&session, &help](QWidget* owner, const std::string& expected) {
        return ui::runPasswordPrompt(owner, expected, passwordServices(session, help));
    };

    // The main window and the report selection forms reload the settings afterwards.
    window.preferences = [&session, &help, registry = window.registry](QWidget* owner) {
        const app::ProcessState& state = session.state();
        // The flag given to the preferences form is true only when the program is customised and
        // HSS is set.
        ui::runPrefs(owner, ui::prefsServicesFrom(session.config(), session.boxes(), *registry,
                                                  state.DisplayName,
                                                  state.Custom.customised && state.Custom.HSS,
                                                  help.function()));
    };
    window.tempFooter = [&reports](QWidget* owner) {
        // The form edits the run's footer lines in place, so the reports print the edited lines.
        reports::TfrmTempFooter form(reports.footer, reports.services, owner);
        form.exec();
    };
    // A new plan starts without the previous plan's temporary footer.
    window.newPlanStarted = [&reports] { reports.footer.clear(); };
    // The "Reports" dialog of the plan's reduction plan; its Preferences and About are the
    // main window's own.
    window.reports = [&session, &reports, preferences = window.preferences, about = window.about](
                         QWidget* owner, plan::PlanState& plan,
                         int /*reductionPlan: the dialog reads the plan*/) {
        ::reports::ReportSelectionServices services;
        // The report selection gets pointers into the shared context, so the print settings and
        // the footer carry over from one report run to the next.
        services.windows = &reports.services;
        services.printers = &reports.printers;
        services.printSettings = &reports.printSettings;
        services.footer = &reports.footer;
        services.boxes = &session.boxes();
        services.reportInputs = [&session, &reports, &plan](const plan::TClientRec& chosen,
                                                            QWidget* dialog) {
            // The inputs are built when the dialog asks for them, with the debt count the plan has
            // at that moment.
            return reports::programReportInputs(session.config(), chosen, plan.NumDebts,
                                                reports.footer, session.boxes(), dialog);
        };
        services.preferences = preferences;
        services.about = about;
        services.applyMenuAppearance = [&session](QMenuBar& bar) {
            ui::applyMenuAppearance(bar, session.config().MenuStyle,
                                    session.config().MenuAnimation);
        };
        services.settingsChanged = [owner] {
            // Only a main window as owner is told to reload; other owners get no message.
            if (auto* main = qobject_cast<ui::TMainWin*>(owner))
                main->postReloadMessage();
        };
        reports::runReportSelection(owner, plan.ActivePlan, services);
    };
    window.whatIf = [&session, &help](QWidget* owner, const plan::PlanState& plan, int debtNumber) {
        // Debt numbers start at 1, so debt n is element n - 1; numbers outside 1..NumDebts open
        // nothing.
        if (debtNumber < 1 || debtNumber > plan.NumDebts)
            return;
        const app::ProcessState& state = session.state();
        ui::runWhatIf(
            owner, plan.ActivePlan.Debts[static_cast<std::size_t>(debtNumber - 1)],
            ui::whatIfServicesFrom(session.config(), session.boxes(), state.DisplayName,
                                   help.function(), [&state] { return state.PrinterCount; }));
    };
    // The locale is copied from the window services when services() runs.
    window.compareMethods = [&session, &help, locale = window.locale](QWidget* owner,
                                                                      plan::PlanState& plan) {
        const settings::TConfigManager& config = session.config();
        ui::CompareMethodsServices services;
        services.boxes = &session.boxes();
        services.locale = locale;
        services.currencyStyle = config.CurrencyStringScreenGrids;
        services.buttonAlignment = config.ButtonAlignment;
        services.currentPlanColor = config.CurrentPlanColor;
        services.proposedPlanColor = config.ProposedPlanColor;
        services.applyScreenFonts = [&config = session.config()](QWidget& form) {
            ApplyScreenFonts(&form, config);
        };
        services.showHelp = [show = help.function()](const QString& topic) {
            show(topic.toStdString());
        };
        return ui::runCompareMethods(owner, plan, services);
    };
    // The session's backup at close first, then the help window.
    window.onClosed = [sessionClosed = window.onClosed, &help] {
        sessionClosed();
        help.closeWindow();
    };
    // fatalError_ is read only when services() runs, so connectCrashHandling must come first, or
    // these two entries stay as the session set them.
    if (FatalError* fatal = fatalError_) {
        window.errorLogFolder = [fatal](const std::string& folder) {
            fatal->SetFatalErrorPath(folder);
        };
        window.bugReporter = [fatal](const std::string& displayName,
                                     const std::string& siteAddress) {
            fatal->configureBugReporter(displayName, siteAddress);
        };
    }
    return window;
}

}  // namespace app
