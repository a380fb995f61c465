/*
 * Builds and runs the support diagnostics dialog, which has tabs for program paths, crash-report
 * settings and an inspectable list of internal values, with buttons to save a report, move the
 * preferences location and raise a test crash. The constructor only builds widgets. The first show
 * applies fonts, restores the saved position, reads the profile once and fills every field and the
 * variables table from that copy. Later saves and location changes work on the same copy, and a
 * location change updates it in place. Closing always passes through done, which stores the window
 * position.
 */
#include "ui/monitor/frm_monitor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cassert>

#include "app/common/access_violation.h"
#include "app/common/data_files.h"
#include "app/common/one_at_a_time.h"
#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_form_position.h"
#include "platform/safe_file_write.h"

namespace ui {
namespace {

// Starting size set by resize in the constructor; FormShow loads the saved form position later, on
// first show.
constexpr int kDesignedWidth = 634;
constexpr int kDesignedHeight = 363;
// The designed widths of the variables list's two columns.
constexpr int kFieldColumnWidth = 230;
// The value column is never sized directly because the last column stretches; this width only
// enters the printers split, (230 + 330) / 2 = 280 pixels.
constexpr int kValueColumnWidth = 330;

// Reads the std::string as UTF-8 through Qt; every text from the rules functions passes through
// here.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Every information box is read-only, so the user can select and copy what the profile reported
// but not change it.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

// The label becomes the field's buddy, so its mnemonic moves focus to the field; with beside
// given, both widgets share one row and the field takes all spare width.
void addRow(QFormLayout* form, const char* labelName, const QString& caption, QWidget* field,
            QWidget* beside = nullptr) {
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(labelName));
    label->setBuddy(field);
    if (!beside) {
        form->addRow(label, field);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(beside);
    form->addRow(label, row);
}

}  // namespace

// The dialog has no Qt parent; mainWindow is kept only to place the chooser and to parent its
// failure message. The services are copied, so the caller's later changes do not reach an open
// window.
TfrmMonitor::TfrmMonitor(const MonitorServices& services, QWidget* mainWindow)
    : QDialog(nullptr), services_(services), mainWindow_(mainWindow) {
    // The handlers and FormShow dereference or call these three without checking them again.
    assert(services_.boxes && services_.config && services_.profile);
    setObjectName(QStringLiteral("frmMonitor"));
    setWindowTitle(qs(monitorCaption(services_.displayName)));
    setWindowModality(Qt::ApplicationModal);

    pgcMonitor = new QTabWidget(this);
    pgcMonitor->setObjectName(QStringLiteral("pgcMonitor"));

    // "&Program Information"
    auto* program = new QWidget;
    program->setObjectName(QStringLiteral("tsProgramInformation"));
    edtProgramName = field(program, "edtProgramName");
    edtProgramVersion = field(program, "edtProgramVersion");
    edtProgramPath = field(program, "edtProgramPath");
    edtDataFilePath = field(program, "edtDataFilePath");
    edtPrefLocation = field(program, "edtPrefLocation");
    btnChange = new QPushButton(QStringLiteral("Chan&ge"), program);
    btnChange->setObjectName(QStringLiteral("btnChange"));
    btnChange->setAutoDefault(false);
    auto* programForm = new QFormLayout;
    addRow(programForm, "lblProgramName", QStringLiteral("Program Name:"), edtProgramName);
    addRow(programForm, "lblProgramVersion", QStringLiteral("Program Version:"), edtProgramVersion);
    addRow(programForm, "lblProgramPath", QStringLiteral("Program Path:"), edtProgramPath);
    addRow(programForm, "lblDataFilePath", QStringLiteral("Debt Data File Path:"), edtDataFilePath);
    addRow(programForm, "lblPrefLocation", QStringLiteral("Preferences Location:"),
           edtPrefLocation, btnChange);
    auto* computer = new QGroupBox(QStringLiteral("Computer Information"), program);
    computer->setObjectName(QStringLiteral("grpComputerInformation"));
    edtOSVersion = field(computer, "edtOSVersion");
    auto* computerForm = new QFormLayout(computer);
    addRow(computerForm, "lblOSVersion", QStringLiteral("OS Version:"), edtOSVersion);
    auto* programLayout = new QVBoxLayout(program);
    programLayout->addLayout(programForm);
    programLayout->addWidget(computer);
    programLayout->addStretch(1);
    pgcMonitor->addTab(program, QStringLiteral("&Program Information"));

    // "&Crash Report"
    auto* crash = new QWidget;
    crash->setObjectName(QStringLiteral("tsCrashReport"));
    edtReportNumber = field(crash, "edtReportNumber");
    edtCrashReportPath = field(crash, "edtCrashReportPath");
    auto* crashForm = new QFormLayout;
    addRow(crashForm, "lblReportNumber", QStringLiteral("Report Number:"), edtReportNumber);
    addRow(crashForm, "lblCrashReportPath", QStringLiteral("Crash Report Path:"),
           edtCrashReportPath);
    auto* generate = new QGroupBox(QStringLiteral("Generate Crash"), crash);
    generate->setObjectName(QStringLiteral("grpGenerateCrash"));
    lblCrashText = new QLabel(qs(crashExplanation(services_.displayName)), generate);
    lblCrashText->setObjectName(QStringLiteral("lblCrashText"));
    lblCrashText->setWordWrap(true);
    btnGenerateCrash = new QPushButton(QStringLiteral("Generate Crash"), generate);
    btnGenerateCrash->setObjectName(QStringLiteral("btnGenerateCrash"));
    btnGenerateCrash->setAutoDefault(false);
    auto* generateLayout = new QVBoxLayout(generate);
    generateLayout->addWidget(lblCrashText);
    generateLayout->addWidget(btnGenerateCrash, 0, Qt::AlignLeft);
    auto* crashLayout = new QVBoxLayout(crash);
    crashLayout->addLayout(crashForm);
    crashLayout->addWidget(generate);
    crashLayout->addStretch(1);
    pgcMonitor->addTab(crash, QStringLiteral("&Crash Report"));

    // "&Variables"
    auto* variablesPage = new QWidget;
    variablesPage->setObjectName(QStringLiteral("tsVariables"));
    auto* chooseLabel =
        new QLabel(QStringLiteral("Choose a Global Memory Structure to Inspect:"), variablesPage);
    chooseLabel->setObjectName(QStringLiteral("lblChooseStructure"));
    lstStructures = new QListWidget(variablesPage);
    lstStructures->setObjectName(QStringLiteral("lstStructures"));
    // The order of these four items gives the row numbers that showStructure switches on, 0 to 3.
    for (const char* item : {"Global Variables", "Constants", "Windows Variables", "Printers"})
        lstStructures->addItem(QLatin1String(item));
    lstStructures->setFixedWidth(170);
    chooseLabel->setBuddy(lstStructures);
    lstStructures->setAccessibleName(chooseLabel->text());
    // Two columns, field and value; setRows replaces all the rows each time.
    variables_ = new QStandardItemModel(0, 2, this);
    tblVariables = new QTableView(variablesPage);
    tblVariables->setObjectName(QStringLiteral("tblVariables"));
    tblVariables->setAccessibleName(QStringLiteral("Field and Value"));
    tblVariables->setModel(variables_);
    tblVariables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVariables->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblVariables->verticalHeader()->hide();
    tblVariables->horizontalHeader()->setStretchLastSection(true);
    auto* lists = new QHBoxLayout;
    lists->addWidget(lstStructures);
    lists->addWidget(tblVariables, 1);
    auto* variablesLayout = new QVBoxLayout(variablesPage);
    variablesLayout->addWidget(chooseLabel);
    variablesLayout->addLayout(lists, 1);
    pgcMonitor->addTab(variablesPage, QStringLiteral("&Variables"));
    // Choosing another structure refills the table through showStructure with the new row number.
    connect(lstStructures, &QListWidget::currentRowChanged, this, &TfrmMonitor::showStructure);

    // "&HotKeys" exists, but is never shown.
    auto* hotKeys = new QWidget;
    hotKeys->setObjectName(QStringLiteral("tsHotKeys"));
    pgcMonitor->addTab(hotKeys, QStringLiteral("&HotKeys"));
    // Index 3 is the hotkeys page, the fourth tab added; hiding it keeps it in the tab widget, so
    // it still counts in indexes.
    pgcMonitor->setTabVisible(3, false);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // OK is the default button, so Enter accepts; the other buttons turn autoDefault off so that
    // focusing them does not take over that role.
    btnOK->setDefault(true);
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcMonitor, 1);
    layout->addLayout(app::makeButtonRow({btnOK, btnSave}, services_.buttonAlignment));
    resize(kDesignedWidth, kDesignedHeight);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnChange, &QPushButton::clicked, this, [this] { btnChangeClick(); });
    connect(btnGenerateCrash, &QPushButton::clicked, this, [this] { btnGenerateCrashClick(); });
}

// The base handler runs first. The flag makes FormShow run only on the first show, so showing the
// same dialog again rereads neither the profile nor the saved position.
void TfrmMonitor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmMonitor::FormShow() {
    // Fonts come first because the row height below is measured from the table's font after they
    // are applied.
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    tblVariables->verticalHeader()->setDefaultSectionSize(
        QFontMetrics(tblVariables->font()).height() + 6);
    app::LoadFormPosition(*services_.config, this);
    // The profile is read once here; display, saving and location changes all use this copy
    // afterwards.
    profile_ = services_.profile();
    fillFields();
    // setCurrentRow emits currentRowChanged only when the row actually changes, so the explicit
    // call fills the table even if row 0 was already current.
    lstStructures->setCurrentRow(0);
    showStructure(0);
    pgcMonitor->setCurrentIndex(0);
    raise();
    activateWindow();
}

void TfrmMonitor::fillFields() {
    edtProgramName->setText(qs(profile_.programName));
    edtProgramVersion->setText(qs(profile_.programVersion));
    edtProgramPath->setText(qs(profile_.programPath));
    edtDataFilePath->setText(qs(profile_.dataFilePath));
    edtPrefLocation->setText(qs(profile_.preferencesLocation));
    edtOSVersion->setText(qs(profile_.osVersion));
    edtReportNumber->setText(QString::number(profile_.reportNumber));
    edtCrashReportPath->setText(qs(profile_.crashReportPath));
    // Moving the cursor to 0 makes long paths show their start rather than their end.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setCursorPosition(0);
}

void TfrmMonitor::setRows(const MonitorRows& rows) {
    // Clears every row while keeping the two columns.
    variables_->setRowCount(0);
    for (const auto& [name, value] : rows) {
        auto* nameItem = new QStandardItem(qs(name));
        auto* valueItem = new QStandardItem(qs(value));
        // The first cell carries the pair as one "name: value" text for assistive tools.
        nameItem->setData(qs(name + ": " + value), Qt::AccessibleTextRole);
        variables_->appendRow({nameItem, valueItem});
    }
}

void TfrmMonitor::showStructure(int row) {
    // The designed captions and widths come back whenever another list is chosen.
    QString field = QStringLiteral("Field"), value = QStringLiteral("Value");
    int fieldWidth = kFieldColumnWidth;
    switch (row) {
        case 0:
            setRows(globalVariableRows(profile_));
            break;
        case 1:
            setRows(constantRows());
            break;
        case 2:
            // The folders are already name and value pairs in the profile and are shown unchanged.
            setRows(profile_.folders);
            break;
        case 3: {
            // Printers get captions that count the current entry, and the first column takes half
            // of both designed widths: 280 pixels.
            setRows(printerRows(profile_));
            const auto captions = printerColumnCaptions(profile_);
            field = qs(captions.first);
            value = qs(captions.second);
            fieldWidth = (kFieldColumnWidth + kValueColumnWidth) / 2;
            break;
        }
        // Rows outside 0 to 3, such as -1 when the list has no current row, return before the
        // headers are touched, so the table stays as it was.
        default:
            return;
    }
    variables_->setHorizontalHeaderLabels({field, value});
    tblVariables->setColumnWidth(0, fieldWidth);
}

void TfrmMonitor::btnSaveClick() {
    // With no chooser service, a cancelled chooser or an empty name, the click does nothing and
    // shows no message.
    if (!services_.chooseSaveFile)
        return;
    const std::optional<std::string> chosen = services_.chooseSaveFile(this);
    if (!chosen || chosen->empty())
        return;
    // A name without an extension gets ".txt": "report" becomes "report.txt".
    const std::string path = withTextExtension(*chosen);
    std::string error;
    // The text comes from profile_, including any location change already made here; on failure
    // the box shows the error and the full path.
    if (!platform::writeFileAtomically(path, memoryInformationText(profile_), &error)) {
        platform::showMessage(*services_.boxes,
                              saveFailureMessage(services_.displayName, error, path), this);
    }
}

void TfrmMonitor::btnChangeClick() {
    // chooserRunning_ refuses a second click while the chooser runs.
    if (chooserRunning_ || !services_.runLocationChooser)
        return;
    // A false answer to the question about unsaved changes stops the change before any setting is
    // touched.
    if (services_.beforeLocationChange && !services_.beforeLocationChange())
        return;
    settings::TConfigManager& config = *services_.config;
    // The old location is needed both for the comparison afterwards and as the source of the
    // data-file move.
    const settings::PrefLocation old = config.prefLocation();

    // The window stays painted but takes no input while the chooser runs.
    chooserRunning_ = true;
    setEnabled(false);
    // runLocationChooser returns only after the chooser has ended, so the window is enabled again
    // straight after it.
    const LocationChooserRun run = services_.runLocationChooser(mainWindow_);
    setEnabled(true);
    chooserRunning_ = false;
    // If the chooser did not start, the message goes to the main window and no setting is reread
    // or saved.
    if (!run.started) {
        platform::showMessage(*services_.boxes,
                              chooserFailureMessage(services_.displayName, run.error),
                              mainWindow_);
        return;
    }
    // All settings go to the location the chooser left behind.
    config.ReadPrefLocation();
    // Saving happens before the comparison, so all settings are written out even when the location
    // comes back unchanged.
    config.SaveSettings(settings::kAllSections);
    const settings::PrefLocation now = config.prefLocation();
    if (now == old)
        return;
    profile_.preferencesLocation = settings::locationName(now);
    edtPrefLocation->setText(qs(profile_.preferencesLocation));
    // The data file moves from the old location to the new one. A returned warning is shown, but
    // the path update and the notification below still happen.
    if (const auto warning = app::MoveDataFile(static_cast<int>(old), static_cast<int>(now),
                                               services_.programFolder, services_.displayName)) {
        platform::showMessage(*services_.boxes, *warning, this);
    }
    profile_.dataFilePath = app::DataFilePathFor(static_cast<int>(now), services_.programFolder);
    edtDataFilePath->setText(qs(profile_.dataFilePath));
    // Optional; when set, it receives the new data-file path.
    if (services_.dataFileChanged)
        services_.dataFileChanged(profile_.dataFilePath);
}

void TfrmMonitor::btnGenerateCrashClick() {
    // The exception leaves through the Qt click handler so that the program's crash handling
    // receives it.
    throw app::EAccessViolation(app::kGeneratedCrashMessage);
}

void TfrmMonitor::keyPressEvent(QKeyEvent* event) {
    // F1 shows help instead of reaching QDialog; every other key, Esc included, goes to the base
    // class.
    if (event->key() == Qt::Key_F1) {
        platform::showMessage(*services_.boxes, monitorHelpMessage(services_.displayName), this);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmMonitor::done(int result) {
    // accept, reject and Esc all end in done, so the position is saved however the dialog closes.
    app::SaveFormPosition(*services_.config, this);
    QDialog::done(result);
}

void runMonitor(QWidget* mainWindow, const MonitorServices& services, bool& inUse) {
    // A call while the dialog is already open returns at once; the guard lives until exec has
    // returned.
    const app::OneAtATime open(inUse);
    if (!open.entered())
        return;
    TfrmMonitor monitor(services, mainWindow);
    // exec blocks until the dialog closes, and the dialog is destroyed at the end of this scope.
    monitor.exec();
}

}  // namespace ui
