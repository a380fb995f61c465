/*
 * Runs the "Save Debt Information" dialog, which renames the active plan and saves it through the
 * store. On the first show FormShow fills the edit with the plan's current name; OK trims the
 * name, applies it, and calls SaveAClient. A failed save puts the old name back and keeps the
 * dialog open; success sets stored_ and closes it. runSaveAs reports whether a save succeeded.
 */
#include "ui/open_save/frm_save_as.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cassert>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_dialog_placement.h"

namespace ui {
namespace {

constexpr int kDesignedWidth = 351;
constexpr int kDesignedHeight = 118;
// Matches the 60-character capacity of the plan name field; it caps both typing and the trimmed
// name used on OK.
constexpr int kNameLength = 60;

}  // namespace

TfrmSaveAs::TfrmSaveAs(plan::PlanState& state, const plan::PlanFileStore& store,
                       const SaveAsServices& services, QWidget* parent)
    : QDialog(parent), state_(state), store_(store), services_(services) {
    assert(services_.boxes != nullptr);
    setObjectName(QStringLiteral("frmSaveAs"));
    setWindowTitle(QStringLiteral("Save Debt Information"));

    lblSaveAs_ = new QLabel(QStringLiteral("Save As"), this);
    lblSaveAs_->setObjectName(QStringLiteral("lblSaveAs"));
    SaveAsName_ = new QLineEdit(this);
    SaveAsName_->setObjectName(QStringLiteral("SaveAsName"));
    SaveAsName_->setMaxLength(kNameLength);
    lblSaveAs_->setBuddy(SaveAsName_);
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    // Not auto-default, so Enter always goes to OK.
    btnCancel_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSaveAs_);
    layout->addWidget(SaveAsName_);
    layout->addSpacing(8);
    layout->addLayout(app::makeButtonRow({btnOK_, btnCancel_}, services_.buttonAlignment));
    resize(kDesignedWidth, kDesignedHeight);

    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// FormShow runs on the first show only, after the base handler.
void TfrmSaveAs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmSaveAs::FormShow() {
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    app::centreOnScreen(*this);
    // The current name is selected so that typing replaces it, while Enter alone saves under the
    // same name.
    SaveAsName_->setText(QString::fromStdString(state_.ActivePlan.PlanName.text()));
    SaveAsName_->selectAll();
    SaveAsName_->setFocus();
}

void TfrmSaveAs::btnOKClick() {
    // Surrounding spaces are dropped before the empty check. Example: "  Budget  " is saved as
    // "Budget", while "   " counts as no name.
    const QString name = SaveAsName_->text().trimmed().left(kNameLength);
    if (name.isEmpty()) {
        platform::showOk(*services_.boxes, "Error", "No name specified.  Please specify a name.",
                         platform::MsgIcon::Warning, this);
        SaveAsName_->setFocus();
        return;
    }
    // The old name is copied before it is overwritten so that a failed save can restore it.
    const plan::ShortText<60> previousName = state_.ActivePlan.PlanName;
    state_.ActivePlan.PlanName.setText(name.toStdString());
    const plan::StoreResult<> saved = store_.SaveAClient(state_, true, services_.displayName);
    if (!saved.ok()) {
        // The plan keeps its name and the dialog stays open, so the user can try again or
        // cancel, and nothing counts as saved.
        platform::showMessage(*services_.boxes, *saved.failure, this);
        state_.ActivePlan.PlanName = previousName;
        return;
    }
    if (saved.notice)
        platform::showMessage(*services_.boxes, *saved.notice, this);
    // stored_ is set only after a successful save, and it is what runSaveAs returns.
    stored_ = true;
    accept();
}

// cancelled_ marks an explicit Cancel; Esc or the close button reject without setting it.
void TfrmSaveAs::btnCancelClick() {
    cancelled_ = true;
    reject();
}

// F1 opens the File menu help and is consumed; other keys go to QDialog.
void TfrmSaveAs::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp(QStringLiteral("File_Menu.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

// True only when OK saved the plan; a cancel or a closed dialog returns false.
bool runSaveAs(QWidget* owner, plan::PlanState& state, const plan::PlanFileStore& store,
               const SaveAsServices& services) {
    TfrmSaveAs dialog(state, store, services, owner);
    dialog.exec();
    return dialog.stored();
}

}  // namespace ui
