/*
 * Builds and runs the "Open Debt Information" dialog, a name-sorted list of the plans in the store
 * with open, delete, search, next, export and import actions, each wired to its button in the
 * constructor. Each list item carries its plan's record number, so selectedRecord and selectRecord
 * translate between rows and records, and LoadInClients refills the list after a delete or an
 * import. The list is first filled when the dialog is first shown, through showEvent and FormShow.
 * runOpenDebt runs the dialog modally and returns the record chosen by OK or a double-click.
 * loadChosenPlan then loads that record into the plan state.
 */
#include "ui/open_save/frm_open_debt.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cassert>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_dialog_placement.h"
#include "plan/plan_transfer.h"
#include "ui/open_save/plan_list.h"

namespace ui {
namespace {

// Role under which each item stores its record number; the rows are sorted by name, so the row
// index alone cannot identify the record.
constexpr int kRecordRole = Qt::UserRole;
// Initial size in pixels, passed to resize() once the layouts are built.
constexpr int kDesignedWidth = 493;
constexpr int kDesignedHeight = 394;

// Not auto-default, so Enter goes to the dialog's default button (OK) even while one of these
// buttons has focus; Space still presses the focused button.
QPushButton* makeButton(QWidget* parent, const QString& text, const QString& name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Every action dereferences boxes and fileDialogs without checking them, hence the assert. All
// widgets are parented to the dialog, which deletes them with itself. The list is not filled here
// but on the first show.
TfrmOpenDebt::TfrmOpenDebt(plan::PlanState& state, const plan::PlanFileStore& store,
                           const OpenDebtServices& services, QWidget* parent)
    : QDialog(parent), state_(state), store_(store), services_(services) {
    assert(services_.boxes != nullptr && services_.fileDialogs != nullptr);
    setObjectName(QStringLiteral("frmOpenDebt"));
    setWindowTitle(QStringLiteral("Open Debt Information"));

    Clients_ = new QListWidget(this);
    Clients_->setObjectName(QStringLiteral("Clients"));
    Clients_->setAccessibleName(QStringLiteral("Plans"));
    // One selected entry at most; selectedRecord reads only the current item.
    Clients_->setSelectionMode(QAbstractItemView::SingleSelection);
    // All rows share one height, the 20 pixels given as each item's size hint in LoadInClients.
    Clients_->setUniformItemSizes(true);
    lblSearch_ = new QLabel(QStringLiteral("Search Criteria:"), this);
    lblSearch_->setObjectName(QStringLiteral("lblSearch"));
    SearchData_ = new QLineEdit(this);
    SearchData_->setObjectName(QStringLiteral("SearchData"));
    lblSearch_->setBuddy(SearchData_);
    btnSearch_ = makeButton(this, QStringLiteral("&Search"), QStringLiteral("btnSearch"));
    btnNext_ = makeButton(this, QStringLiteral("&Next"), QStringLiteral("btnNext"));
    btnOK_ = makeButton(this, QStringLiteral("OK"), QStringLiteral("btnOK"));
    // Enter therefore opens the selected plan, through DoOpen and its checks.
    btnOK_->setDefault(true);
    btnDelete_ = makeButton(this, QStringLiteral("&Delete"), QStringLiteral("btnDelete"));
    btnImport_ = makeButton(this, QStringLiteral("&Import"), QStringLiteral("btnImport"));
    btnExport_ = makeButton(this, QStringLiteral("&Export"), QStringLiteral("btnExport"));
    btnCancel_ = makeButton(this, QStringLiteral("Cancel"), QStringLiteral("btnCancel"));

    auto* search = new QGridLayout;
    search->addWidget(lblSearch_, 0, 0, 1, 3);
    search->addWidget(SearchData_, 1, 0);
    search->addWidget(btnSearch_, 1, 1);
    search->addWidget(btnNext_, 1, 2);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the list all the spare height when the dialog is resized.
    layout->addWidget(Clients_, 1);
    layout->addLayout(search);
    layout->addSpacing(8);
    layout->addLayout(app::makeButtonRow({btnOK_, btnDelete_, btnImport_, btnExport_, btnCancel_},
                                         services_.buttonAlignment));
    resize(kDesignedWidth, kDesignedHeight);

    connect(btnOK_, &QPushButton::clicked, this, [this] { DoOpen(); });
    // A double-click goes through the same selection check as OK.
    connect(Clients_, &QListWidget::itemDoubleClicked, this, [this] { DoOpen(); });
    connect(btnDelete_, &QPushButton::clicked, this, [this] { DoDelete(); });
    connect(btnSearch_, &QPushButton::clicked, this, [this] { DoSearch(); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { DoNext(); });
    connect(btnExport_, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnImport_, &QPushButton::clicked, this, [this] { btnImportClick(); });
    // Cancel leaves chosen_ empty, so runOpenDebt returns nothing.
    connect(btnCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// The base handler runs first; the shown_ flag limits FormShow to the first show, so showing the
// dialog again keeps its list, selection and search position.
void TfrmOpenDebt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

// Fonts are applied before centring, which places the dialog by its size at that moment. Next
// stays disabled until a Search finds a match.
void TfrmOpenDebt::FormShow() {
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    app::centreOnScreen(*this);
    btnNext_->setEnabled(false);
    LoadInClients();
    Clients_->setFocus();
}

// A failed load shows the store's message but the loop still runs over whatever plans.value holds.
// Entries are listed in the order sortedByName gives. Example: record 0 "Smith" and record 1
// "Adams" become row 0 "Adams" (record 1) and row 1 "Smith" (record 0).
void TfrmOpenDebt::LoadInClients() {
    Clients_->clear();
    const plan::StoreResult<std::vector<plan::PlanListEntry>> plans = store_.LoadInClients();
    if (!plans.ok())
        platform::showMessage(*services_.boxes, *plans.failure, this);
    for (const plan::PlanListEntry& entry : sortedByName(plans.value)) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.planName), Clients_);
        item->setData(kRecordRole, entry.recordNumber);
        item->setSizeHint(QSize(0, 20));
    }
    // OK, Delete and Search need at least one entry; Export, Import and Next are not touched here.
    const bool any = Clients_->count() > 0;
    btnOK_->setEnabled(any);
    btnDelete_->setEnabled(any);
    btnSearch_->setEnabled(any);
    if (any)
        Clients_->setCurrentRow(0);
}

// The current item can exist without being selected (for example after Ctrl+click deselects it),
// so both are checked; callers treat -1 as no choice and warn.
int TfrmOpenDebt::selectedRecord() const {
    const QListWidgetItem* item = Clients_->currentItem();
    if (item == nullptr || !item->isSelected())
        return -1;
    return item->data(kRecordRole).toInt();
}

// Scans the rows for the stored record number; when no row matches, such as for -1, the current
// row stays as it was.
void TfrmOpenDebt::selectRecord(int recordNumber) {
    for (int row = 0; row < Clients_->count(); ++row) {
        if (Clients_->item(row)->data(kRecordRole).toInt() == recordNumber) {
            Clients_->setCurrentRow(row);
            return;
        }
    }
}

// Names in row order, so an index findEntry returns is the row to select.
QStringList TfrmOpenDebt::entryNames() const {
    QStringList names;
    for (int row = 0; row < Clients_->count(); ++row)
        names.append(Clients_->item(row)->text());
    return names;
}

// Warning-icon box with an OK button; the caption is "Error" unless one is given.
void TfrmOpenDebt::warn(const std::string& text, const char* caption) {
    platform::showOk(*services_.boxes, caption, text, platform::MsgIcon::Warning, this);
}

// Only records the choice and closes with accept; loading the record is left to the caller.
void TfrmOpenDebt::DoOpen() {
    const int record = selectedRecord();
    if (record < 0) {
        warn("No plan selected. Please select a plan first.");
        return;
    }
    chosen_ = record;
    accept();
}

// The row and the name are read before the list is reloaded, since the reload clears the items.
// Anything but Yes in the confirmation leaves the data file untouched.
void TfrmOpenDebt::DoDelete() {
    const int record = selectedRecord();
    if (record < 0) {
        warn("No plan selected. Please select a plan first.");
        return;
    }
    const int row = Clients_->currentRow();
    const std::string name = Clients_->currentItem()->text().toStdString();
    const platform::MsgAnswer answer = platform::ask(
        *services_.boxes, "Delete?", "Are you sure you want to delete \"" + name + "\"?",
        platform::MsgButtons::YesNo, platform::MsgIcon::Question, this);
    if (answer != platform::MsgAnswer::Yes)
        return;
    // The store receives the plan state so that it can adjust the open plan's index when records
    // move or its record is deleted.
    const plan::StoreResult<plan::DeleteResult> deleted = store_.deleteRecord(record, state_, services_.displayName);
    if (!deleted.ok())
        platform::showMessage(*services_.boxes, *deleted.failure, this);
    if (deleted.notice)
        platform::showMessage(*services_.boxes, *deleted.notice, this);
    // The list is reloaded even after a failure, so it shows what the file now holds.
    LoadInClients();
    if (Clients_->count() > 0)
        Clients_->setCurrentRow(std::min(row, Clients_->count() - 1));
}

// The key comes from searchKey on the trimmed text; an empty key asks for criteria instead of
// searching. The search always starts at row 0, and a match becomes the position that Next
// continues from.
void TfrmOpenDebt::DoSearch() {
    const QString key = searchKey(SearchData_->text().trimmed());
    if (key.isEmpty()) {
        warn("Enter search criteria in appropriate data entry field.", "No Search Criteria");
        SearchData_->setFocus();
        return;
    }
    const int found = findEntry(entryNames(), key, 0);
    if (found < 0) {
        warn("No entry found matching search criteria.", "Search");
        SearchData_->setFocus();
        return;
    }
    Clients_->setCurrentRow(found);
    searchPosition_ = found;
    // Next is only useful once a match exists; DoNext disables it again when it runs out.
    btnNext_->setEnabled(true);
    btnNext_->setFocus();
}

// Reads the field again on each press, so text edited after Search is looked up from the row after
// the last match. Example: matches at rows 2 and 5 with position 2 search from row 3 and find 5;
// the next press searches from row 6, finds none, warns and disables Next.
void TfrmOpenDebt::DoNext() {
    const QString key = searchKey(SearchData_->text().trimmed());
    const int found = key.isEmpty() ? -1 : findEntry(entryNames(), key, searchPosition_ + 1);
    if (found < 0) {
        warn("No more entries found matching search criteria.", "Search");
        btnNext_->setEnabled(false);
        SearchData_->setFocus();
        return;
    }
    Clients_->setCurrentRow(found);
    searchPosition_ = found;
    btnNext_->setFocus();
}

// The record is read before the chooser opens, so a read problem (including no selection, where -1
// is passed) stops the export without asking for a file. An empty problem string means success.
void TfrmOpenDebt::btnExportClick() {
    plan::TClientRec rec = plan::zeroClientRec();
    std::string problem = plan::readPlanForExport(store_.DataFilePath(), selectedRecord(), rec);
    if (!problem.empty()) {
        warn(problem, plan::kTransferCaption);
        return;
    }
    const std::optional<QString> target =
        services_.fileDialogs->chooseFile(this, exportDialogRequest());
    // A cancelled chooser exports nothing and shows no message.
    if (!target)
        return;
    problem = plan::writeExportFile(target->toStdString(), rec);
    if (!problem.empty())
        warn(problem, plan::kTransferCaption);
}

// The file is chosen first; the plan is appended only when reading it succeeded, and a problem
// from either step is reported in the same way.
void TfrmOpenDebt::btnImportClick() {
    const std::optional<QString> source =
        services_.fileDialogs->chooseFile(this, importDialogRequest());
    if (!source)
        return;
    plan::TClientRec rec = plan::zeroClientRec();
    std::string problem = plan::readImportFile(source->toStdString(), rec);
    int newRecord = -1;
    std::string keptIn;
    if (problem.empty())
        problem = plan::appendImportedPlan(store_.DataFilePath(), rec, newRecord, &keptIn);
    if (!problem.empty()) {
        warn(problem, plan::kTransferCaption);
        return;
    }
    // A non-empty keptIn is reported through the notice that trailingBytesKeptMessage builds; the
    // import still counts as done.
    if (!keptIn.empty()) {
        platform::showMessage(
            *services_.boxes,
            plan::trailingBytesKeptMessage(services_.displayName, store_.DataFilePath(), keptIn),
            this);
    }
    // The reload sorts the imported plan among the others, so it is selected by its new record
    // number rather than by row.
    LoadInClients();
    selectRecord(newRecord);
}

// F1 is consumed even when no help handler is set; every other key goes to QDialog, so Esc still
// rejects.
void TfrmOpenDebt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp(QStringLiteral("File_Menu.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

// The dialog lives on the stack and exec blocks until it closes; the result depends only on
// chosen_, which DoOpen sets right before accept.
std::optional<int> runOpenDebt(QWidget* owner, plan::PlanState& state,
                               const plan::PlanFileStore& store, const OpenDebtServices& services) {
    TfrmOpenDebt dialog(state, store, services, owner);
    dialog.exec();
    return dialog.chosenRecord();
}

plan::LoadResult loadChosenPlan(int record, plan::PlanState& state,
                                const plan::PlanFileStore& store, const plan::TClientRec& newPlan) {
    // PlanIndex is switched before loading and restored afterwards only for NotOpened and Failed;
    // any other result keeps the new index.
    const int previous = state.PlanIndex;
    state.PlanIndex = record;
    const plan::LoadResult result = store.GetTheClient(record, state, newPlan);
    // Nothing was loaded: the plan in memory stays attached to its own record, so a later
    // Save cannot overwrite another plan with it.
    if (result == plan::LoadResult::NotOpened || result == plan::LoadResult::Failed)
        state.PlanIndex = previous;
    return result;
}

}  // namespace ui
