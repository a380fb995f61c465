/*
 * Runs the "Change Password" dialog with masked fields for the old, new and confirmation
 * passwords. The constructor builds and places everything at once, applying the fonts, centring
 * the dialog and focusing the old password. OK hands the three texts and current_ to
 * checkPasswordChange, which returns either the accepted password or an error naming the field to
 * fix. Only a passing check sets newPassword_, which runChangePassword returns.
 */
#include "ui/password/frm_password.h"

#include <QFormLayout>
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

TfrmPassword::TfrmPassword(std::string current, const PasswordServices& services, QWidget* parent)
    : QDialog(parent), current_(std::move(current)), services_(services) {
    assert(services_.boxes != nullptr);
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Change Password"));

    edtOldPass_ = makePasswordEdit(this, QStringLiteral("edtOldPass"));
    edtNewPass_ = makePasswordEdit(this, QStringLiteral("edtNewPass"));
    edtConfirmPass_ = makePasswordEdit(this, QStringLiteral("edtConfirmPass"));
    auto* fields = new QFormLayout;
    // Each row gets a named label with its edit as buddy, in the order old, new, confirm.
    const auto addField = [this, fields](const char* name, const char* text, QLineEdit* edit) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(edit);
        fields->addRow(label, edit);
    };
    addField("lblOldPass", "Old Password:", edtOldPass_);
    addField("lblNewPass", "New Password:", edtNewPass_);
    addField("lblConfirmPass", "Confirm New Password:", edtConfirmPass_);
    auto* limit = new QLabel(QStringLiteral("Maximum password length is 15 characters"), this);
    limit->setObjectName(QStringLiteral("lblMaxLength"));

    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(limit);
    layout->addSpacing(6);
    layout->addLayout(app::makeButtonRow({btnOK, btnCancel}, services_.buttonAlignment));
    // Fonts, centring and focus are set in the constructor, before the dialog is shown.
    resize(284, 148);
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    app::centreOnScreen(*this);
    edtOldPass_->setFocus();

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Cancel rejects directly, leaving newPassword_ empty.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPassword::btnOKClick() {
    auto checked = checkPasswordChange(
        edtOldPass_->text().toStdString(), current_, edtNewPass_->text().toStdString(),
        edtConfirmPass_->text().toStdString());
    // A refused change leaves the dialog open with the message shown.
    if (const auto* refused = std::get_if<PasswordChangeError>(&checked)) {
        platform::showMessage(*services_.boxes, refused->message, this);
        // Old errors go back to the old password; every other field value sends focus to the new
        // password, never to the confirmation. The text is selected so that retyping replaces it.
        QLineEdit* field = refused->focus == PasswordField::Old ? edtOldPass_ : edtNewPass_;
        field->setFocus();
        field->selectAll();
        return;
    }
    // The checked string is moved out of the variant; accept follows only after it is stored.
    newPassword_ = std::get<std::string>(std::move(checked));
    accept();
}

// F1 opens the password help and is consumed; other keys, Esc included, go to QDialog.
void TfrmPassword::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp("Set_Password.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

// Empty unless OK passed the checks, whether the dialog was cancelled or closed.
std::optional<std::string> runChangePassword(QWidget* owner, const std::string& current,
                                             const PasswordServices& services) {
    TfrmPassword dialog(current, services, owner);
    dialog.exec();
    return dialog.newPassword();
}

}  // namespace ui
