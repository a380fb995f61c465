#pragma once

// The password prompt at start: one attempt. OK with the right password lets the program
// go on; a wrong one is reported and counts as Cancel, which ends the program.

#include <QDialog>
#include <string>

#include "ui/password/password_services.h"

class QLineEdit;
class QPushButton;

namespace ui {

class TfrmPasswordPrompt : public QDialog {
    Q_OBJECT

  public:
    // `expected`: the password in force, Windows-1252 bytes.
    TfrmPasswordPrompt(std::string expected, const PasswordServices& services,
                       QWidget* parent = nullptr);

    // True once OK was pressed with the right password.
    bool passed() const { return passed_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void btnOKClick();

    std::string expected_;
    PasswordServices services_;
    bool passed_ = false;
    QLineEdit* edtPassword_ = nullptr;
};

// Shows the prompt modally over `owner`; true only when the right password was typed.
bool runPasswordPrompt(QWidget* owner, const std::string& expected,
                       const PasswordServices& services);

}  // namespace ui
