#pragma once

// "Change Password": the old password, the new one and its confirmation. OK closes the
// dialog only when the checks of password_rules.h pass; the caller then stores the new
// password in every plan.

#include <QDialog>
#include <optional>
#include <string>

#include "ui/password/password_services.h"

class QLineEdit;
class QPushButton;

namespace ui {

class TfrmPassword : public QDialog {
    Q_OBJECT

  public:
    // `current`: the password in force when the dialog opens (Windows-1252 bytes).
    TfrmPassword(std::string current, const PasswordServices& services, QWidget* parent = nullptr);

    // The new password (Windows-1252 bytes) once OK passed the checks.
    const std::optional<std::string>& newPassword() const { return newPassword_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void btnOKClick();

    std::string current_;
    PasswordServices services_;
    std::optional<std::string> newPassword_;
    QLineEdit* edtOldPass_ = nullptr;
    QLineEdit* edtNewPass_ = nullptr;
    QLineEdit* edtConfirmPass_ = nullptr;
};

// Shows "Change Password" modally over `owner`; the new password when it closed with OK.
std::optional<std::string> runChangePassword(QWidget* owner, const std::string& current,
                                             const PasswordServices& services);

}  // namespace ui
