// F1 on the password dialogs with the program's own help window and shipped topics.

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QtTest/QTest>
#include <memory>

#include "app/help/show_help.h"
#include "scripted_message_boxes.h"
#include "ui/password/frm_password.h"
#include "ui/password/frm_password_prompt.h"

namespace {

// Each case builds its dialog with services whose boxes are the scripted ones and whose help
// function is the viewer's. Pressing F1 must open the viewer's window on that dialog's topic, and
// that topic's text must say "not encrypted". No message box may be raised along the way.
TEST(PasswordHelp, F1OpensEachDialogsTopicSayingTheFileIsNotEncrypted) {
    struct Case {
        const char* topic;
        std::function<std::unique_ptr<QDialog>(const ui::PasswordServices&)> make;
    };
    const Case cases[] = {
        {"Password_Prompt.htm",
         [](const ui::PasswordServices& s) {
             return std::make_unique<ui::TfrmPasswordPrompt>("Secret", s);
         }},
        {"Set_Password.htm",
         [](const ui::PasswordServices& s) { return std::make_unique<ui::TfrmPassword>("", s); }},
    };
    // A fresh set of boxes, viewer and services is made for each case, so a window opened by the
    // first dialog cannot satisfy the check for the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        testing_support::ScriptedMessageBoxes boxes;
        app::HelpViewer viewer(boxes, DEBT_HELP_FOLDER, "Zelvane");
        ui::PasswordServices services;
        services.boxes = &boxes;
        services.showHelp = viewer.function();
        const std::unique_ptr<QDialog> dialog = c.make(services);
        dialog->show();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        // A fatal check is used here because the lines below dereference the window.
        ASSERT_NE(viewer.window(), nullptr);
        EXPECT_EQ(viewer.window()->currentFileName(), QString::fromLatin1(c.topic));
        EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains(
            QStringLiteral("not encrypted")));
        // An empty list means opening the topic raised no box through the scripted boxes.
        EXPECT_TRUE(boxes.shown().empty());
    }
}

}  // namespace
