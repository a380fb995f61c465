/*
 * Holds what every report selection dialog shares: a menu bar, a bold heading, the options widget
 * a subclass builds, and Print, View, Cancel and Temporary Footer buttons. A subclass constructor
 * calls buildFrame. On the first show, the base calls FormShow, enables printing only when a
 * printer exists, and runs ApplyConfig, which ends in EnableDisable. Every run goes through
 * readyToRun, which stores the options with SetValues and requires anySectionChosen, then asks
 * makeGenerator for a fresh generator built from the services' report inputs. plan_ refers to the
 * caller's record, so values stored by SetValues stay in it after the dialog closes.
 */
#include "reports/select/frm_report_selection.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/qt_button_row.h"
#include "reports/preview/frm_temp_footer.h"
#include "reports/preview/print_dlg.h"
#include "reports/select/report_run.h"

namespace reports {

ReportSelectionDialog::ReportSelectionDialog(plan::TClientRec& plan,
                                             const ReportSelectionServices& services,
                                             QWidget* parent)
    : QDialog(parent), plan_(plan), services_(services) {
    setWindowTitle(QStringLiteral("Reports"));
    setModal(true);
}

void ReportSelectionDialog::buildFrame(const QString& heading, QWidget* options,
                                       const char* tempFooterMenuCaption) {
    auto* layout = new QVBoxLayout(this);

    auto* menuBar = new QMenuBar(this);
    // ApplyConfig looks the bar up by this object name, so the two must match.
    menuBar->setObjectName(QStringLiteral("dxBarManager1"));
    menuBar->setAccessibleName(QStringLiteral("Menu"));
    layout->setMenuBar(menuBar);
    // Names each action and connects it to any callable slot, so every menu entry can be found by
    // its object name.
    auto add = [this](QMenu* menu, const char* name, const QString& caption, auto slot) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    add(file, "mnuView", QStringLiteral("&View..."), [this] { DoIt(kPreview); });
    mnuPrint_ = add(file, "mnuPrint", QStringLiteral("&Print..."), [this] { PrintReport(); });
    mnuPrinterSetup_ = add(file, "mnuPrinterSetup", QStringLiteral("Printer &Setup..."),
                           [this] { mnuPrinterSetupClick(); });
    file->addSeparator();
    add(file, "mnuExit", QStringLiteral("E&xit"), [this] { close(); });
    QMenu* opts = menuBar->addMenu(QStringLiteral("&Options"));
    add(opts, "mnuTempFooter", QString::fromUtf8(tempFooterMenuCaption),
        [this] { btnTempFooterClick(); });
    add(opts, "mnuPreferences", QStringLiteral("&Preferences..."),
        [this] { mnuPreferencesClick(); });
    QMenu* tools = menuBar->addMenu(QStringLiteral("&Tools"));
    // The menu bar of this dialog is fixed in place: it always stands where it belongs.
    add(tools, "mnuRestoreToolbars", QStringLiteral("Restore &Toolbars"), [] {});
    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    const QString helpCaption =
        QString::fromStdString(services_.windows->displayName()) + QStringLiteral(" &Help...");
    QAction* helpAction = add(help, "mnuZelvaneHelp", helpCaption, [this] { showHelp(); });
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    helpAction->setStatusTip(helpCaption);
    addAction(helpAction);  // F1 anywhere in the dialog
    add(help, "mnuAbout", QStringLiteral("&About..."), [this] {
        if (services_.about)
            services_.about(this);
    });

    lblReport_ = new QLabel(heading, this);
    lblReport_->setObjectName(QStringLiteral("lblReport"));
    QFont headingFont = lblReport_->font();
    headingFont.setBold(true);
    // The heading is 1.4 times the dialog font; a 9 point font gives 12.6 points.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    lblReport_->setFont(headingFont);
    lblReport_->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblReport_);
    layout->addWidget(options);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        // No button becomes default by taking focus; only View is the default, so Enter previews
        // the report.
        b->setAutoDefault(false);
        return b;
    };
    btnPrint_ = button("btnPrint", "&Print");
    btnView_ = button("btnView", "&View");
    btnCancel_ = button("btnCancel", "Cancel");
    btnTempFooter_ = button("btnTempFooter", "Temporar&y Footer");
    btnView_->setDefault(true);
    connect(btnPrint_, &QPushButton::clicked, this, [this] { PrintReport(); });
    connect(btnView_, &QPushButton::clicked, this, [this] { DoIt(kPreview); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { close(); });
    connect(btnTempFooter_, &QPushButton::clicked, this, [this] { btnTempFooterClick(); });
    layout->addLayout(app::makeButtonRow({btnPrint_, btnView_, btnCancel_, btnTempFooter_},
                                         services_.windows->buttonAlignment()));
}

void ReportSelectionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent also runs when a hidden dialog is shown again. shown_ limits the loading of values
    // and the enabling to the first time, so later shows do not overwrite the user's edits.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
    const bool printers = havePrinters();
    mnuPrint_->setEnabled(printers);
    mnuPrinterSetup_->setEnabled(printers);
    btnPrint_->setEnabled(printers);
    ApplyConfig();
}

// Reapplies the screen fonts and the menu look, then the enabling; it runs on first show and again
// after Preferences.
void ReportSelectionDialog::ApplyConfig() {
    services_.windows->applyScreenFonts(*this);
    if (services_.applyMenuAppearance)
        if (auto* bar = findChild<QMenuBar*>(QStringLiteral("dxBarManager1")))
            services_.applyMenuAppearance(*bar);
    EnableDisable();
}

bool ReportSelectionDialog::havePrinters() const {
    return services_.printers->printerCount() > 0;
}

void ReportSelectionDialog::refuseField(QLineEdit* field, const char* message) {
    platform::MessageBoxRequest box;
    box.caption = "Error";
    box.text = message;
    box.icon = platform::MsgIcon::Warning;
    box.owner = this;
    box.bringToForeground = true;
    services_.boxes->show(box);
    // The field's text is selected so the next keystrokes replace the refused value.
    field->setFocus();
    field->selectAll();
}

// Cancel, Exit and the window's close button reach here through close(), and Escape reaches here
// through QDialog.
void ReportSelectionDialog::reject() {
    // Leaving stores the options, so a value that cannot be stored keeps the dialog open.
    if (!SetValues())
        return;
    QDialog::reject();
}

bool ReportSelectionDialog::readyToRun() {
    if (!SetValues())
        return false;
    if (anySectionChosen())
        return true;
    // A run without a section would only make a blank page reported as completed.
    platform::showOk(*services_.boxes, services_.windows->displayName() + ": Report Error",
                     "No report section that can be printed was chosen.",
                     platform::MsgIcon::Warning, this);
    return false;
}

void ReportSelectionDialog::DoIt(int mode) {
    if (!readyToRun())
        return;
    // Preview runs without printers; a print run stops quietly when there is none.
    if (mode == kPrint && !havePrinters())
        return;
    std::unique_ptr<ReportFrame> generator = makeGenerator(services_.reportInputs(plan_, this));
    // The heading text, which a subclass may change in FormShow, names the document for preview or
    // printing.
    const QString documentName = lblReport_->text();
    if (mode == kPrint)
        printReportCopy(*generator, services_, documentName, this);
    else
        previewReport(*generator, services_, documentName, this);
}

void ReportSelectionDialog::PrintReport() {
    if (!havePrinters())
        return;
    // The values are checked once, before the print dialog, not once per copy.
    if (!readyToRun())
        return;
    // The page range part of the print dialog is hidden; the number of copies comes from the
    // shared print settings after it closes.
    TPrintDlg dialog(*services_.printSettings, *services_.printers, *services_.windows,
                     *services_.boxes, this);
    dialog.setCaller(printDialogCaller());
    dialog.setRangeVisible(false);
    dialog.exec();
    if (!dialog.confirmed())
        return;
    const QString documentName = lblReport_->text();
    // Each copy gets its own generator and a full run; with 3 copies and the second canceled, the
    // third is never started.
    for (int copy = 0; copy < services_.printSettings->copies; ++copy) {
        std::unique_ptr<ReportFrame> generator = makeGenerator(services_.reportInputs(plan_, this));
        // A copy that was canceled or failed ends the remaining copies.
        if (printReportCopy(*generator, services_, documentName, this) != PrintOutcome::Printed)
            break;
    }
}

void ReportSelectionDialog::mnuPrinterSetupClick() {
    if (!havePrinters())
        return;
    PrintSettings& settings = *services_.printSettings;
    // The setup dialog opens on the printer chosen in the settings, with their orientation; its
    // result is kept only when one is returned.
    const auto result = services_.printers->showSetupDialog(
        chosenPrinter(settings, *services_.printers), settings.orientation, this);
    if (result)
        rememberPrinterSetup(settings, *result);
}

void ReportSelectionDialog::btnTempFooterClick() {
    TfrmTempFooter form(*services_.footer, *services_.windows, this);
    form.exec();
}

void ReportSelectionDialog::mnuPreferencesClick() {
    if (!services_.preferences)
        return;
    services_.preferences(this);
    // Preferences may change fonts or menus, so they are applied again before others are told of
    // the change.
    ApplyConfig();
    if (services_.settingsChanged)
        services_.settingsChanged();
}

void ReportSelectionDialog::showHelp() {
    services_.windows->showHelp(helpTopic());
}

}  // namespace reports
