#pragma once

// The checks of the password dialogs, without widgets: the start-up prompt's comparison
// and the change dialog's checks with the message and the field each failure goes back to.

#include <optional>
#include <string>
#include <variant>

#include "platform/box_message.h"

namespace ui {

// The caption of every password error box.
inline constexpr const char* kPasswordErrorCaption = "Password Entry Error";

// True when the typed text (UTF-8) is exactly the expected password (Windows-1252 bytes):
// capital letters count, and a character Windows-1252 lacks never matches.
bool passwordMatches(const std::string& typedUtf8, const std::string& expected);

enum class PasswordField { Old, New };

// A change the dialog refuses: the box to show and the field that gets the focus.
struct PasswordChangeError {
    platform::BoxMessage message;
    PasswordField focus = PasswordField::Old;
};

// The change dialog's checks in order: the old password must be the one in force
// (`current`, Windows-1252 bytes, empty when there is none), the new one and its
// confirmation must be equal, and the new one must be storable in Windows-1252. Gives the
// new password's bytes (empty removes the protection) or the first failure.
std::variant<std::string, PasswordChangeError> checkPasswordChange(const std::string& typedOld,
                                                                   const std::string& current,
                                                                   const std::string& typedNew,
                                                                   const std::string& typedConfirm);

}  // namespace ui
