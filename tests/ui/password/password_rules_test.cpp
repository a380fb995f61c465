// The checks of the password dialogs, without windows.

#include "ui/password/password_rules.h"

#include <gtest/gtest.h>

namespace {

using ui::PasswordChangeError;
using ui::PasswordField;

// passwordMatches compares the typed UTF-8 text with the stored bytes after bringing the typed
// text to the stored encoding. Capital letters and a trailing space both change the result, and
// only a typed "?" matches a stored "?". Empty against empty matches.
TEST(PasswordPromptCheck, ComparesExactlyWithTheStoredBytes) {
    struct Case {
        const char* typed;
        const char* expected;
        bool matches;
    };
    const Case cases[] = {
        {"Secret", "Secret", true},
        {"secret", "Secret", false},  // capital letters count
        {"Secret ", "Secret", false},
        {"\xE2\x82\xAC" "uro", "\x80uro", true},  // typed as UTF-8, stored as Windows-1252
        {"?", "?", true},
        // A character the record cannot hold would have been stored as "?": it must not
        // open a plan whose password is "?".
        {"\xD0\xB6", "?", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the typed bytes of its case.
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ui::passwordMatches(c.typed, c.expected), c.matches);
    }
}

// checkPasswordChange(old typed, password the plan holds, new, confirmation) returns a variant. It
// holds either the bytes to store or a PasswordChangeError carrying a captioned message and the
// field to focus.
TEST(PasswordChangeCheck, GivesTheNewBytesOrTheFirstFailureWithItsField) {
    const std::string incorrect = "The password you typed is incorrect";
    const std::string mismatch =
        "The new and confirmed passwords do not match.  Please type them again";
    struct Case {
        const char* what;
        std::string old, current, fresh, confirm;
        std::string newBytes;   // when accepted
        std::string refusal;    // the start of the message when refused
        PasswordField focus = PasswordField::Old;
    };
    // The cases fix the order of the checks: the old password is checked first, even when the new
    // pair also differs. A 15-character password passes and a 16-character one is refused.
    // Refusals for characters the record cannot hold, for a length over the limit and for a
    // mismatch all focus the New field.
    const Case cases[] = {
        {"first password", "", "", "Secret", "Secret", "Secret", "", {}},
        {"change", "Secret", "Secret", "Other", "Other", "Other", "", {}},
        {"removal", "Secret", "Secret", "", "", "", "", {}},
        {"fifteen characters", "", "", "123456789012345", "123456789012345", "123456789012345",
         "", {}},
        {"euro sign", "", "", "\xE2\x82\xAC" "uro", "\xE2\x82\xAC" "uro", "\x80uro", "", {}},
        {"wrong old password", "secret", "Secret", "New", "New", "", incorrect,
         PasswordField::Old},
        {"old typed while there is none", "x", "", "New", "New", "", incorrect,
         PasswordField::Old},
        {"old checked before the new ones", "wrong", "Secret", "a", "b", "", incorrect,
         PasswordField::Old},
        {"confirmation differs", "Secret", "Secret", "New", "new", "", mismatch,
         PasswordField::New},
        {"Cyrillic", "", "", "\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C",
         "\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C", "", "The new password contains",
         PasswordField::New},
        {"sixteen characters", "", "", "1234567890123456", "1234567890123456", "",
         "Maximum password length is 15 characters", PasswordField::New},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = ui::checkPasswordChange(c.old, c.current, c.fresh, c.confirm);
        // An empty refusal marks an accepted case. The removal case, whose new bytes are also
        // empty, is therefore checked as accepted with an empty password.
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(result));
            EXPECT_EQ(std::get<std::string>(result), c.newBytes);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<PasswordChangeError>(result));
        const PasswordChangeError& error = std::get<PasswordChangeError>(result);
        EXPECT_EQ(error.message.caption, "Password Entry Error");
        // rfind(prefix, 0) == 0 holds only when the message starts with the expected text. Only a
        // prefix is checked, since the Cyrillic refusal's message goes on past "The new password
        // contains". The full text is printed on failure.
        EXPECT_EQ(error.message.text.rfind(c.refusal, 0), 0u) << error.message.text;
        EXPECT_EQ(error.focus, c.focus);
    }
}

}  // namespace
