#pragma once

// What both "Reports" dialogs share: the heading, the menu bar (File, Options, Tools,
// Help), the buttons Print, View, Cancel and Temporary Footer, the checks on leaving, and
// the runs into the preview or onto the printer. TfrmDebtElimReport and
// TfrmConsolidationReport add their sections and options.

#include <QDialog>
#include <memory>

#include "plan/client_rec.h"
#include "reports/generate/report_frame.h"
#include "reports/select/report_selection_services.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace reports {

class ReportSelectionDialog : public QDialog {
    Q_OBJECT

  public:
    // Run modes of DoIt.
    static constexpr int kPrint = 1;
    static constexpr int kPreview = 2;

    // The plan record and the services must outlive the dialog.
    ReportSelectionDialog(plan::TClientRec& plan, const ReportSelectionServices& services,
                          QWidget* parent);

    // Recomputes which options are usable.
    virtual void EnableDisable() = 0;
    // Checks the typed values and copies every control into the plan; false (after the
    // message, with the focus on the field) when a value is invalid.
    virtual bool SetValues() = 0;

    // Runs one report: kPrint onto the remembered printer, kPreview into the preview.
    void DoIt(int mode);
    // The print dialog, then one run per copy.
    void PrintReport();
    void mnuPrinterSetupClick();
    void btnTempFooterClick();
    void mnuPreferencesClick();
    void showHelp();

  protected:
    // Builds the window around `options` (the dialog's own controls).
    void buildFrame(const QString& heading, QWidget* options, const char* tempFooterMenuCaption);
    // Fills the controls from the plan.
    virtual void FormShow() = 0;
    virtual std::unique_ptr<ReportFrame> makeGenerator(ReportInputs inputs) const = 0;
    virtual QString helpTopic() const = 0;
    // True when a report section is ticked.
    virtual bool anySectionChosen() const = 0;
    // Who calls the print dialog (TPrintDlg's caller numbers).
    virtual int printDialogCaller() const = 0;
    // Shows the message of an invalid field and gives it the focus.
    void refuseField(QLineEdit* field, const char* message);

    void showEvent(QShowEvent* event) override;
    void reject() override;

    plan::TClientRec& plan_;
    ReportSelectionServices services_;
    QLabel* lblReport_ = nullptr;

  private:
    bool havePrinters() const;
    // SetValues and a chosen section: what every run needs; false after the message.
    bool readyToRun();
    void ApplyConfig();

    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnView_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPushButton* btnTempFooter_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuPrinterSetup_ = nullptr;
    bool shown_ = false;
};

}  // namespace reports
