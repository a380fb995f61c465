/*
 * Lets the user choose among the debt elimination report's ten sections and its options, for both
 * debt reduction and timed plans, and stores them in the plan record. buildOptions creates the
 * section boxes and the options group. FormShow, run once by the base class on first show, loads
 * the plan's values and sets the heading from TimedReport. EnableDisable greys out formats and
 * table options the chosen sections do not need. SetValues checks the days-before field first and
 * only then writes every control back, and makeGenerator builds a TfrmReport carrying the same
 * TimedReport flag.
 */
#include "reports/select/frm_debt_elim_report.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "calc/calendar.h"
#include "reports/generate/frm_report.h"
#include "reports/preview/print_dlg.h"
#include "reports/select/report_selection_rules.h"
#include "reports/select/selection_controls.h"

namespace reports {

using selection::checkBox;
using selection::chooser;
using selection::flag;
using selection::flagOf;
using selection::storedOf;

TfrmDebtElimReport::TfrmDebtElimReport(plan::TClientRec& plan,
                                       const ReportSelectionServices& services, QWidget* parent)
    : ReportSelectionDialog(plan, services, parent) {
    setObjectName(QStringLiteral("frmDebtElimReport"));
    // The heading given here is replaced in FormShow when TimedReport is set.
    buildFrame(QStringLiteral("Debt Elimination Reports"), buildOptions(), "&Temporary Footers...");
}

QWidget* TfrmDebtElimReport::buildOptions() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* sections = new QGroupBox(QStringLiteral("Report Sections"), page);
    sections->setObjectName(QStringLiteral("gbxSections"));
    auto* sectionList = new QVBoxLayout(sections);
    // A doubled ampersand shows one ampersand in a Qt caption instead of marking a shortcut key.
    ckbxOverview_ = checkBox(sections, "ckbxOverview", "Debt && Budget Overview");
    ckbxMonthPayOnly_ = checkBox(sections, "ckbxMonthPayOnly", "Monthly Payment Only Schedule");
    ckbxMonthPayBal_ = checkBox(sections, "ckbxMonthPayBal", "Monthly Payment && Balance Schedule");
    ckbxDailyPayOnly_ = checkBox(sections, "ckbxDailyPayOnly", "Daily Payment Only Schedule");
    ckbxDailyPayBal_ = checkBox(sections, "ckbxDailyPayBal", "Daily Payment && Balance Schedule");
    ckbxCalendar_ = checkBox(sections, "ckbxCalendar", "Calendar");
    ckbxSummary_ = checkBox(sections, "ckbxSummary", "Summary ");
    ckbxMoneySave_ = checkBox(sections, "ckbxMoneySave", "Money Savings Graph");
    ckbxTimeSave_ = checkBox(sections, "ckbxTimeSave", "Time Savings Graph");
    ckbxPrincInt_ = checkBox(sections, "ckbxPrincInt", "Principal && Interest Graph");
    for (QCheckBox* box : {ckbxOverview_, ckbxMonthPayOnly_, ckbxMonthPayBal_, ckbxDailyPayOnly_,
                           ckbxDailyPayBal_, ckbxCalendar_, ckbxSummary_}) {
        sectionList->addWidget(box);
        // Only these seven boxes feed debtElimEnabling, so only they re-run EnableDisable on a
        // click.
        connect(box, &QCheckBox::clicked, this, [this] { EnableDisable(); });
    }
    // The graphs change no option.
    for (QCheckBox* box : {ckbxMoneySave_, ckbxTimeSave_, ckbxPrincInt_})
        sectionList->addWidget(box);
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
    cmbxDailyFormat_ = chooser(options, "cmbxDailyFormat", calc::kDailyDateFormats);
    cmbxMonthlyFormat_ = chooser(options, "cmbxMonthlyFormat", calc::kMonthlyDateFormats);
    cmbxYearEnd_ = chooser(options, "cmbxYearEnd", calc::kYearEndNames);
    // The two format labels are kept so EnableDisable can grey them together with their lists.
    lblDailyFormat_ = labelled(3, "lblDailyFormat", "Daily Format", cmbxDailyFormat_);
    lblMonthlyFormat_ = labelled(4, "lblMonthlyFormat", "Month Format", cmbxMonthlyFormat_);
    labelled(5, "lblYearEnd", "Year End", cmbxYearEnd_);

    edtDaysBefore_ = new QLineEdit(options);
    edtDaysBefore_->setObjectName(QStringLiteral("edtDaysBefore"));
    edtDaysBefore_->setMaxLength(2);
    edtDaysBefore_->setMaximumWidth(
        edtDaysBefore_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // The field sits inside a sentence built from a row of two labels around the edit and a third
    // label on grid row 7; both rows span the grid's two columns.
    auto* daysRow = new QHBoxLayout;
    auto* lblMake = new QLabel(QStringLiteral("Make payment"), options);
    lblMake->setObjectName(QStringLiteral("lblDaysBefore1"));
    // With the buddy set, the first label belongs to the field for focus and assistive tools.
    lblMake->setBuddy(edtDaysBefore_);
    auto* lblDays = new QLabel(QStringLiteral("days"), options);
    lblDays->setObjectName(QStringLiteral("lblDaysBefore2"));
    daysRow->addWidget(lblMake);
    daysRow->addWidget(edtDaysBefore_);
    daysRow->addWidget(lblDays);
    daysRow->addStretch();
    grid->addLayout(daysRow, 6, 0, 1, 2);
    auto* lblDue = new QLabel(QStringLiteral("before payment is due."), options);
    lblDue->setObjectName(QStringLiteral("lblDaysBefore3"));
    grid->addWidget(lblDue, 7, 0, 1, 2);
    // The accessible name reads the whole split sentence, since no single label holds it.
    edtDaysBefore_->setAccessibleName(QStringLiteral("Make payment days before payment is due"));
    // Row 8 takes the spare height, keeping rows 3 to 7 at the top.
    grid->setRowStretch(8, 1);
    columns->addWidget(options);
    return page;
}

void TfrmDebtElimReport::FormShow() {
    // FormShow runs only on the dialog's first show, so TimedReport must be set before then. The
    // heading it picks also becomes the printed or previewed document's name.
    lblReport_->setText(TimedReport ? QStringLiteral("Timed Elimination Reports")
                                    : QStringLiteral("Debt Elimination Reports"));
    cmbxDailyFormat_->setCurrentIndex(
        listIndexOfStored(plan_.DailyDateFormat, cmbxDailyFormat_->count()));
    cmbxMonthlyFormat_->setCurrentIndex(
        listIndexOfStored(plan_.MonthlyDateFormat, cmbxMonthlyFormat_->count()));
    cmbxYearEnd_->setCurrentIndex(listIndexOfStored(plan_.YearEnd, cmbxYearEnd_->count()));
    // DaysBefore is shown as a plain number; SetValues reads it back through ReadDaysBefore.
    edtDaysBefore_->setText(QString::number(plan_.DaysBefore));
    ckbxOverview_->setChecked(flag(plan_.RptOverview));
    ckbxMonthPayOnly_->setChecked(flag(plan_.RptMonthPayOnly));
    ckbxMonthPayBal_->setChecked(flag(plan_.RptMonthPayBal));
    ckbxDailyPayOnly_->setChecked(flag(plan_.RptDailyPayOnly));
    ckbxDailyPayBal_->setChecked(flag(plan_.RptDailyPayBal));
    ckbxCalendar_->setChecked(flag(plan_.RptCalendar));
    ckbxSummary_->setChecked(flag(plan_.RptSummary));
    ckbxMoneySave_->setChecked(flag(plan_.RptMoneySave));
    ckbxTimeSave_->setChecked(flag(plan_.RptTimeSave));
    ckbxPrincInt_->setChecked(flag(plan_.RptPrincInt));
    ckbxCumValues_->setChecked(flag(plan_.CumulativeValues));
    ckbxBoxValues_->setChecked(flag(plan_.BoxedGrid));
    ckbxDisplayDecimal_->setChecked(flag(plan_.DisplayCents));
}

void TfrmDebtElimReport::EnableDisable() {
    DebtElimSections s;
    s.overview = ckbxOverview_->isChecked();
    s.monthPayOnly = ckbxMonthPayOnly_->isChecked();
    s.monthPayBal = ckbxMonthPayBal_->isChecked();
    s.dailyPayOnly = ckbxDailyPayOnly_->isChecked();
    s.dailyPayBal = ckbxDailyPayBal_->isChecked();
    s.calendar = ckbxCalendar_->isChecked();
    s.summary = ckbxSummary_->isChecked();
    // debtElimEnabling maps the seven non-graph section flags to which formats and table options
    // apply; the display-cents box and the year end are not touched here.
    const DebtElimEnabling e = debtElimEnabling(s);
    lblDailyFormat_->setEnabled(e.dailyFormat);
    cmbxDailyFormat_->setEnabled(e.dailyFormat);
    lblMonthlyFormat_->setEnabled(e.monthlyFormat);
    cmbxMonthlyFormat_->setEnabled(e.monthlyFormat);
    ckbxBoxValues_->setEnabled(e.boxedGrid);
    ckbxCumValues_->setEnabled(e.cumulative);
}

bool TfrmDebtElimReport::SetValues() {
    const std::optional<int> days = ReadDaysBefore(edtDaysBefore_->text().toStdString());
    // The days value is checked before anything is written, so a refused entry leaves the plan
    // unchanged and keeps the dialog open.
    if (!days) {
        refuseField(edtDaysBefore_, kDaysBeforeMessage);
        return false;
    }
    plan_.DaysBefore = static_cast<std::uint16_t>(*days);
    plan_.DailyDateFormat = storedOf(cmbxDailyFormat_);
    plan_.MonthlyDateFormat = storedOf(cmbxMonthlyFormat_);
    plan_.YearEnd = storedOf(cmbxYearEnd_);
    plan_.RptOverview = flagOf(ckbxOverview_);
    plan_.RptMonthPayOnly = flagOf(ckbxMonthPayOnly_);
    plan_.RptMonthPayBal = flagOf(ckbxMonthPayBal_);
    plan_.RptDailyPayOnly = flagOf(ckbxDailyPayOnly_);
    plan_.RptDailyPayBal = flagOf(ckbxDailyPayBal_);
    plan_.RptCalendar = flagOf(ckbxCalendar_);
    plan_.RptSummary = flagOf(ckbxSummary_);
    plan_.RptMoneySave = flagOf(ckbxMoneySave_);
    plan_.RptTimeSave = flagOf(ckbxTimeSave_);
    plan_.RptPrincInt = flagOf(ckbxPrincInt_);
    plan_.CumulativeValues = flagOf(ckbxCumValues_);
    plan_.BoxedGrid = flagOf(ckbxBoxValues_);
    plan_.DisplayCents = flagOf(ckbxDisplayDecimal_);
    return true;
}

std::unique_ptr<ReportFrame> TfrmDebtElimReport::makeGenerator(ReportInputs inputs) const {
    // Each call builds a new TfrmReport from fresh inputs and passes on TimedReport, so the
    // generator knows the plan is timed.
    auto report = std::make_unique<TfrmReport>(std::move(inputs));
    report->TimedReport = TimedReport;
    return report;
}

QString TfrmDebtElimReport::helpTopic() const {
    return QStringLiteral("Reports_-_debt_Reduction_and_Timed_Debt_Elimination.htm");
}

int TfrmDebtElimReport::printDialogCaller() const {
    return TPrintDlg::kCallerDebtElimination;
}

bool TfrmDebtElimReport::anySectionChosen() const {
    // Unlike EnableDisable, this counts the three graphs too, so a run with only a graph chosen is
    // allowed.
    return ckbxOverview_->isChecked() || ckbxMonthPayOnly_->isChecked() ||
           ckbxMonthPayBal_->isChecked() || ckbxDailyPayOnly_->isChecked() ||
           ckbxDailyPayBal_->isChecked() || ckbxCalendar_->isChecked() ||
           ckbxSummary_->isChecked() || ckbxMoneySave_->isChecked() || ckbxTimeSave_->isChecked() ||
           ckbxPrincInt_->isChecked();
}

}  // namespace reports
