/*
 * Runs the start-up password prompt: one masked field checked against expected_. The constructor
 * builds, styles, centres and focuses everything before the dialog is shown. OK compares the typed
 * text with passwordMatches: a match sets passed_ and accepts, and a mismatch shows an error and
 * rejects, so the user gets a single attempt. runPasswordPrompt returns passed().
 */
#include "ui/password/frm_password_prompt.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cassert>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_dialog_placement.h"
#include "ui/password/password_edit.h"
#include "ui/password/password_rules.h"

namespace ui {

TfrmPasswordPrompt::TfrmPasswordPrompt(std::string expected, const PasswordServices& services,
                                       QWidget* parent)
    : QDialog(parent), expected_(std::move(expected)), services_(services) {
    assert(services_.boxes != nullptr);
    setObjectName(QStringLiteral("frmPasswordPrompt"));
    // The caption is the program's display name followed by "Password".
    setWindowTitle(QString::fromStdString(services_.displayName + " Password"));

    auto* text = new QLabel(QStringLiteral("This debt plan is protected. Enter password."), this);
    text->setObjectName(QStringLiteral("lblProtected"));
    auto* label = new QLabel(QStringLiteral("Password: "), this);
    label->setObjectName(QStringLiteral("lblPassword"));
    edtPassword_ = makePasswordEdit(this, QStringLiteral("edtPassword"));
    label->setBuddy(edtPassword_);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    // Stretch factor 1 lets the field take the width beside its label.
    field->addWidget(edtPassword_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(field);
    layout->addSpacing(6);
    layout->addLayout(app::makeButtonRow({btnOK, btnCancel}, services_.buttonAlignment));
    resize(240, 120);
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    app::centreOnScreen(*this);
    edtPassword_->setFocus();

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Cancel rejects directly, leaving passed_ false.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPasswordPrompt::btnOKClick() {
    // One attempt: a wrong password is reported and the prompt closes as if cancelled.
    if (!passwordMatches(edtPassword_->text().toStdString(), expected_)) {
        platform::showOk(*services_.boxes, kPasswordErrorCaption, "Invalid password entered.",
                         platform::MsgIcon::Error, this);
        reject();
        return;
    }
    // The only place passed_ becomes true.
    passed_ = true;
    accept();
}

// F1 opens the prompt help and is consumed; other keys go to QDialog, where Esc rejects.
void TfrmPasswordPrompt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp("Password_Prompt.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

// False for a wrong password, Cancel, Esc or a closed window.
bool runPasswordPrompt(QWidget* owner, const std::string& expected,
                       const PasswordServices& services) {
    TfrmPasswordPrompt dialog(expected, services, owner);
    dialog.exec();
    return dialog.passed();
}

}  // namespace ui
