// The password dialogs as a user meets them: masked fields, the designed texts, what OK
// and Cancel do, and the field that gets the focus back after a refusal.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "accessibility_walk.h"
#include "scripted_message_boxes.h"
#include "ui/password/frm_password.h"
#include "ui/password/frm_password_prompt.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using platform::MsgIcon;

// Exercises the change-password and password-prompt dialogs through their widgets, with controls
// found by object name. The fixture wires scripted message boxes, a display name and a help
// recorder into the services. Each test opens a dialog with the expected password, types into its
// masked fields and presses a button. It then checks visibility, the result, the boxes shown and
// where focus lands. Each refusal box must be queued before the click that shows it, and click()
// stops the test at the lookup when a button name is missing.
void click(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// This is a non-fatal check, so the helper can still return a value; a null result is passed back
// as it is.
QLineEdit* edit(QWidget& dialog, const char* name) {
    auto* field = dialog.findChild<QLineEdit*>(QString::fromUtf8(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Both dialog pointers stay null until openChange or openPrompt builds them over the wired
// services.
class PasswordDialogs : public ::testing::Test {
  protected:
    PasswordDialogs() {
        services.boxes = &boxes;
        services.displayName = "Zelvane";
        services.showHelp = [this](const std::string& topic) { helpTopics.push_back(topic); };
    }
    // The old-password field must match current exactly.
    void openChange(const std::string& current) {
        change = std::make_unique<ui::TfrmPassword>(current, services);
        change->show();
    }
    void openPrompt(const std::string& expected) {
        prompt = std::make_unique<ui::TfrmPasswordPrompt>(expected, services);
        prompt->show();
    }
    // Types the three fields of the change dialog and presses OK.
    void typeChange(const char* old, const char* fresh, const char* confirm) {
        edit(*change, "edtOldPass")->setText(QString::fromUtf8(old));
        edit(*change, "edtNewPass")->setText(QString::fromUtf8(fresh));
        edit(*change, "edtConfirmPass")->setText(QString::fromUtf8(confirm));
        click(*change, "btnOK");
    }

    testing_support::ScriptedMessageBoxes boxes;
    ui::PasswordServices services;
    std::vector<std::string> helpTopics;
    std::unique_ptr<ui::TfrmPassword> change;
    std::unique_ptr<ui::TfrmPasswordPrompt> prompt;
};

TEST_F(PasswordDialogs, TheChangeDialogShowsItsDesignAndHidesWhatIsTyped) {
    openChange("");
    EXPECT_EQ(change->windowTitle(), QStringLiteral("Change Password"));
    for (const char* name : {"edtOldPass", "edtNewPass", "edtConfirmPass"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(edit(*change, name)->echoMode(), QLineEdit::Password);
        // Each field is masked and capped at 15 characters, as the last label states.
        EXPECT_EQ(edit(*change, name)->maxLength(), 15);
    }
    QStringList labels;
    for (const QLabel* label : change->findChildren<QLabel*>())
        labels << label->text();
    // Labels are joined in child order, so adding or reordering a label changes this text.
    EXPECT_EQ(labels.join(u'|').toStdString(),
              "Old Password:|New Password:|Confirm New Password:|"
              "Maximum password length is 15 characters");
    EXPECT_TRUE(change->findChild<QPushButton*>(QStringLiteral("btnOK"))->isDefault());
    // Focus starts on the old-password field.
    EXPECT_EQ(change->focusWidget(), edit(*change, "edtOldPass"));
    EXPECT_EQ(testing_support::unnamedControls(change.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(change.get()).join(u", ").toStdString(),
              "");
    QTest::keyClick(change.get(), Qt::Key_F1);
    EXPECT_EQ(helpTopics, std::vector<std::string>{"Set_Password.htm"});
}

TEST_F(PasswordDialogs, AWrongOldPasswordKeepsTheDialogOpenOnTheOldField) {
    openChange("Secret");
    boxes.expect("Password Entry Error", "The password you typed is incorrect", MsgIcon::Error);
    // Case matters: secret does not match Secret, so the dialog stays open with no new password
    // and focus back on the old field.
    typeChange("secret", "New", "New");
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(change->newPassword());
    EXPECT_EQ(change->focusWidget(), edit(*change, "edtOldPass"));
}

TEST_F(PasswordDialogs, AMismatchedConfirmationKeepsTheDialogOpenOnTheNewField) {
    openChange("Secret");
    boxes.expect("Password Entry Error",
                 "The new and confirmed passwords do not match.  Please type them again",
                 MsgIcon::Error);
    // A confirmation that differs from the new password sends focus to the new field.
    typeChange("Secret", "New", "Newer");
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(change->newPassword());
    EXPECT_EQ(change->focusWidget(), edit(*change, "edtNewPass"));

    // Typed again correctly, the dialog closes with the new password.
    typeChange("Secret", "New", "New");
    // After a refusal, the same dialog accepts a corrected entry and hides.
    EXPECT_FALSE(change->isVisible());
    EXPECT_EQ(change->newPassword(), std::optional<std::string>("New"));
}

TEST_F(PasswordDialogs, CharactersWindows1252LacksAreRefused) {
    openChange("");
    boxes.expect({.caption = "Password Entry Error", .textContains = "cannot be stored"});
    // Cyrillic letters have no Windows-1252 byte, so the entry is refused with focus on the new
    // field.
    typeChange("", "пароль", "пароль");
    EXPECT_TRUE(change->isVisible());
    EXPECT_EQ(change->focusWidget(), edit(*change, "edtNewPass"));

    typeChange("", "€uro", "€uro");
    // The euro sign comes back as its single Windows-1252 byte.
    EXPECT_EQ(change->newPassword(), std::optional<std::string>("\x80uro"));
}

TEST_F(PasswordDialogs, CancelChangesNothing) {
    openChange("Secret");
    edit(*change, "edtOldPass")->setText(QStringLiteral("Secret"));
    // Cancel hides the dialog and reports no new password, even after the correct old one was
    // typed.
    click(*change, "btnCancel");
    EXPECT_FALSE(change->isVisible());
    EXPECT_FALSE(change->newPassword());
}

TEST_F(PasswordDialogs, ThePromptShowsItsDesign) {
    openPrompt("Secret");
    // The caption is built from the display name set in the fixture.
    EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Zelvane Password"));
    QStringList labels;
    for (const QLabel* label : prompt->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels.join(u'|').toStdString(),
              "This debt plan is protected. Enter password.|Password: ");
    EXPECT_EQ(edit(*prompt, "edtPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit(*prompt, "edtPassword")->maxLength(), 15);
    EXPECT_EQ(prompt->focusWidget(), edit(*prompt, "edtPassword"));
    EXPECT_EQ(testing_support::unnamedControls(prompt.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(prompt.get()).join(u", ").toStdString(),
              "");
    QTest::keyClick(prompt.get(), Qt::Key_F1);
    EXPECT_EQ(helpTopics, std::vector<std::string>{"Password_Prompt.htm"});
}

TEST_F(PasswordDialogs, ThePromptGivesOneAttempt) {
    struct Case {
        const char* typed;
        const char* button;
        bool wrongBox;
        bool passed;
    };
    // Only the exact password with OK passes. A wrong or empty entry shows one refusal box and
    // still closes the dialog, and Cancel closes it without a box.
    const Case cases[] = {
        {"Secret", "btnOK", false, true},
        {"secret", "btnOK", true, false},
        {"", "btnOK", true, false},
        {"Secret", "btnCancel", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.button);
        openPrompt("Secret");
        if (c.wrongBox)
            boxes.expect("Password Entry Error", "Invalid password entered.", MsgIcon::Error);
        edit(*prompt, "edtPassword")->setText(QString::fromUtf8(c.typed));
        click(*prompt, c.button);
        EXPECT_FALSE(prompt->isVisible());
        EXPECT_EQ(prompt->passed(), c.passed);
        EXPECT_EQ(prompt->result(), c.passed ? QDialog::Accepted : QDialog::Rejected);
        // Every queued box must have been shown, so a refusal that never appeared fails here.
        EXPECT_TRUE(boxes.allAnswered());
    }
}

}  // namespace
