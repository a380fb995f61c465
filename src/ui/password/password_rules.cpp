/*
 * Checks typed passwords by first turning the typed UTF-8 into stored bytes with
 * plan::passwordBytesFromText, so every comparison and the length limit work on stored bytes
 * rather than typed characters. checkPasswordChange stops at the first check that fails and gives
 * either the new bytes or the box to show with the field to focus.
 */
#include "ui/password/password_rules.h"

#include "plan/plan_password.h"

namespace ui {

bool passwordMatches(const std::string& typedUtf8, const std::string& expected) {
    const std::optional<std::string> bytes = plan::passwordBytesFromText(typedUtf8);
    // A text that cannot be converted gives nothing, so it never matches, whatever is expected.
    return bytes && *bytes == expected;
}

std::variant<std::string, PasswordChangeError> checkPasswordChange(
    const std::string& typedOld, const std::string& current, const std::string& typedNew,
    const std::string& typedConfirm) {
    // All refusals share the caption and the error icon; only the text and the focused field
    // differ.
    const auto refuse = [](const char* text, PasswordField focus) {
        return PasswordChangeError{{kPasswordErrorCaption, text, platform::MsgIcon::Error}, focus};
    };
    if (!passwordMatches(typedOld, current))
        return refuse("The password you typed is incorrect", PasswordField::Old);
    if (typedNew != typedConfirm)
        return refuse("The new and confirmed passwords do not match.  Please type them again",
                      PasswordField::New);
    std::optional<std::string> bytes = plan::passwordBytesFromText(typedNew);
    if (!bytes)
        return refuse(
            "The new password contains characters that cannot be stored.  Please use only "
            "letters, digits and signs of Western European languages",
            PasswordField::New);
    // The limit is counted on the converted bytes, so an empty new password passes and is handed
    // back empty.
    if (bytes->size() > plan::kMaxPasswordLength)
        return refuse("Maximum password length is 15 characters", PasswordField::New);
    return *std::move(bytes);
}

}  // namespace ui
