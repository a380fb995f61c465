/*
 * Lets the user choose the sections and options of a loan consolidation report and stores them in
 * the plan record. The constructor builds the option widgets and hands them to the shared
 * ReportSelectionDialog frame. On first show, that frame calls FormShow to load the plan's values
 * and then EnableDisable to grey out options the chosen sections do not use. SetValues checks the
 * day-due field before writing anything back, and the base class calls it before every run and on
 * closing. makeGenerator builds a TfrmReport2 from fresh inputs for each preview or printed copy.
 */
#include "reports/select/frm_consolidation_report.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "calc/calendar.h"
#include "reports/generate/frm_report2.h"
#include "reports/preview/print_dlg.h"
#include "reports/select/report_selection_rules.h"
#include "reports/select/selection_controls.h"

namespace reports {

using selection::checkBox;
using selection::chooser;
using selection::flag;
using selection::flagOf;
using selection::storedOf;

TfrmConsolidationReport::TfrmConsolidationReport(plan::TClientRec& plan,
                                                 const ReportSelectionServices& services,
                                                 QWidget* parent)
    : ReportSelectionDialog(plan, services, parent) {
    setObjectName(QStringLiteral("frmConsolidationReport"));
    // The last argument is the caption of the Options menu item that opens the temporary footer
    // form.
    buildFrame(QStringLiteral("Loan Consolidation Reports"), buildOptions(),
               "&Temporary Footer...");
}

QWidget* TfrmConsolidationReport::buildOptions() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* sections = new QGroupBox(QStringLiteral("Report Sections"), page);
    sections->setObjectName(QStringLiteral("gbxSections"));
    auto* sectionList = new QVBoxLayout(sections);
    ckbxSchedule_ = checkBox(sections, "ckbxSchedule", "Schedule");
    ckbxSummary_ = checkBox(sections, "ckbxSummary", "Summary ");
    ckbxGraph_ = checkBox(sections, "ckbxGraph", "Graph");
    for (QCheckBox* box : {ckbxSchedule_, ckbxSummary_, ckbxGraph_}) {
        sectionList->addWidget(box);
        // clicked is emitted only for the user's clicks, not for setChecked in FormShow, so the
        // first enabling comes from ApplyConfig in the base class.
        connect(box, &QCheckBox::clicked, this, [this] { EnableDisable(); });
    }
    sectionList->addStretch();
    columns->addWidget(sections);

    const selection::OptionsGroup group = selection::optionsGroup(page);
    QGroupBox* options = group.box;
    QGridLayout* grid = group.grid;
    ckbxCumValues_ = group.cumValues;
    ckbxBoxValues_ = group.boxValues;
    ckbxDisplayDecimal_ = group.displayDecimal;
    auto labelled = [&group](int row, const char* name, const char* caption, QWidget* control) {
        return group.labelled(row, name, caption, control);
    };
    cmbxDateFormat_ = chooser(options, "cmbxDateFormat", calc::kDailyDateFormats);
    cmbxYearEnd_ = chooser(options, "cmbxYearEnd", calc::kYearEndNames);
    // The date format label is kept so EnableDisable can grey it together with its list. Rows 3 to
    // 5 hold this dialog's fields, and row 6 takes the stretch so they stay at the top.
    lblDateFormat_ = labelled(3, "lblDateFormat", "Date Format", cmbxDateFormat_);
    labelled(4, "lblYearEnd", "Year End", cmbxYearEnd_);
    edtDayDue_ = new QLineEdit(options);
    edtDayDue_->setObjectName(QStringLiteral("edtDayDue"));
    edtDayDue_->setMaxLength(2);
    // Two digits at most; the box is as wide as four zeros plus 12 pixels of room.
    edtDayDue_->setMaximumWidth(
        edtDayDue_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    labelled(5, "lblDayDue", "Day Payment Due", edtDayDue_);
    grid->setRowStretch(6, 1);
    columns->addWidget(options);
    return page;
}

void TfrmConsolidationReport::FormShow() {
    cmbxDateFormat_->setCurrentIndex(
        listIndexOfStored(plan_.DailyDateFormat, cmbxDateFormat_->count()));
    cmbxYearEnd_->setCurrentIndex(listIndexOfStored(plan_.YearEnd, cmbxYearEnd_->count()));
    edtDayDue_->setText(QString::number(plan_.ConDayDue));
    ckbxSchedule_->setChecked(flag(plan_.ConRptSchedule));
    ckbxSummary_->setChecked(flag(plan_.ConRptSummary));
    ckbxGraph_->setChecked(flag(plan_.ConRptGraph));
    ckbxCumValues_->setChecked(flag(plan_.CumulativeValues));
    ckbxBoxValues_->setChecked(flag(plan_.BoxedGrid));
    ckbxDisplayDecimal_->setChecked(flag(plan_.DisplayCents));
}

void TfrmConsolidationReport::EnableDisable() {
    ConsolidationSections s;
    s.schedule = ckbxSchedule_->isChecked();
    s.summary = ckbxSummary_->isChecked();
    s.graph = ckbxGraph_->isChecked();
    // consolidationEnabling decides from the three section flags which options apply; the year end
    // and day due stay enabled whatever is chosen.
    const ConsolidationEnabling e = consolidationEnabling(s);
    lblDateFormat_->setEnabled(e.dateFormat);
    cmbxDateFormat_->setEnabled(e.dateFormat);
    ckbxCumValues_->setEnabled(e.cumulative);
    ckbxDisplayDecimal_->setEnabled(e.displayCents);
    ckbxBoxValues_->setEnabled(e.boxedGrid);
}

bool TfrmConsolidationReport::SetValues() {
    const std::optional<int> day = ReadDayDue(edtDayDue_->text().toStdString());
    // The check comes before any field is written, so a refused day leaves the whole plan as it
    // was, and the caller stops.
    if (!day) {
        refuseField(edtDayDue_, kDayDueMessage);
        return false;
    }
    // The value has already passed ReadDayDue, and it is stored in the plan's 16-bit field.
    plan_.ConDayDue = static_cast<std::uint16_t>(*day);
    plan_.DailyDateFormat = storedOf(cmbxDateFormat_);
    plan_.YearEnd = storedOf(cmbxYearEnd_);
    plan_.ConRptSchedule = flagOf(ckbxSchedule_);
    plan_.ConRptSummary = flagOf(ckbxSummary_);
    plan_.ConRptGraph = flagOf(ckbxGraph_);
    plan_.CumulativeValues = flagOf(ckbxCumValues_);
    plan_.BoxedGrid = flagOf(ckbxBoxValues_);
    plan_.DisplayCents = flagOf(ckbxDisplayDecimal_);
    return true;
}

// Called anew for each preview or printed copy, so every run starts from inputs built at that
// moment.
std::unique_ptr<ReportFrame> TfrmConsolidationReport::makeGenerator(ReportInputs inputs) const {
    return std::make_unique<TfrmReport2>(std::move(inputs));
}

QString TfrmConsolidationReport::helpTopic() const {
    return QStringLiteral("Reports_-_Loan_Consolidation.htm");
}

int TfrmConsolidationReport::printDialogCaller() const {
    return TPrintDlg::kCallerConsolidation;
}

// readyToRun refuses a preview or print when this is false.
bool TfrmConsolidationReport::anySectionChosen() const {
    return ckbxSchedule_->isChecked() || ckbxSummary_->isChecked() || ckbxGraph_->isChecked();
}

}  // namespace reports
