/*
 * Drives app::HelpViewer against a temporary folder of three small pages and against the shipped
 * help folder, checking what ShowHelp makes of a topic: the window it opens, the file and anchor
 * shown, the title, the navigation actions and the error box when a file or folder is missing.
 * Each fixture test gets a fresh TempDir written by SetUp and a ScriptedMessageBoxes through which
 * the viewer reports errors. A test that expects an error registers the box with expect() before
 * calling ShowHelp. window() is null until a topic is shown, stays null after a failed show and is
 * null again after closeWindow(), so tests assert it before reaching into the browser.
 */
#include "app/help/show_help.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "accessibility_walk.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace {

using platform::MsgIcon;
using testing_support::ScriptedMessageBoxes;
using testing_support::TempDir;
using testing_support::writeFile;

// The smallest page the tests need: its <title> feeds the help window's title, and its body holds
// the text the tests search for.
std::string page(const std::string& title, const std::string& body) {
    return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

class ShowHelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Contents.htm is the page that an empty topic and the Contents action open.
        writeFile(dir / "Contents.htm",
                  page("Contents", "<a href=\"Main_Window.htm\">Main window</a>"));
        writeFile(dir / "Main_Window.htm", page("Main Window", "<p>The main window.</p>"));
        // The named anchor Interest_Rates is the place that the topic
        // "Enter_Debt_Information.htm#Interest_Rates" points to.
        writeFile(dir / "Enter_Debt_Information.htm",
                  page("Enter Debt Information",
                       "<p>Top</p><h2><a name=\"Interest_Rates\"></a>Interest Rates</h2>"));
    }
    // Valid only once ShowHelp has made a window, because window() is null before that.
    QTextBrowser* browser(app::HelpViewer& viewer) { return viewer.window()->browser(); }

    TempDir dir;
    ScriptedMessageBoxes boxes;
};

TEST_F(ShowHelpTest, OpensTopicInTheHelpWindow) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    viewer.ShowHelp("Main_Window.htm");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Main_Window.htm"));
    EXPECT_TRUE(browser(viewer)->toPlainText().contains(QStringLiteral("The main window.")));
    // The title joins the display name given to the viewer and the page's <title> with " Help - "
    // between them.
    EXPECT_EQ(viewer.window()->windowTitle(), QStringLiteral("Zelvane Help - Main Window"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ShowHelpTest, EmptyTopicAndNameWithoutSuffixFindTheirFiles) {
    // The folder is given here with a trailing slash. An empty topic still opens Contents.htm, and
    // a bare name gets ".htm" added.
    app::HelpViewer viewer(boxes, dir.path().string() + "/", "Zelvane");
    viewer.ShowHelp("");
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Contents.htm"));
    viewer.ShowHelp("Main_Window");
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Main_Window.htm"));
}

TEST_F(ShowHelpTest, AnchorIsKeptInTheSource) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    viewer.ShowHelp("Enter_Debt_Information.htm#Interest_Rates");
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Enter_Debt_Information.htm"));
    // The fragment stays in the browser's source URL, while currentFileName() reports only the
    // page.
    EXPECT_EQ(browser(viewer)->source().fragment(), QStringLiteral("Interest_Rates"));
}

TEST_F(ShowHelpTest, BackForwardAndContents) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    viewer.ShowHelp("Main_Window.htm");
    auto* back = viewer.window()->findChild<QAction*>(QStringLiteral("actBack"));
    auto* forward = viewer.window()->findChild<QAction*>(QStringLiteral("actForward"));
    auto* contents = viewer.window()->findChild<QAction*>(QStringLiteral("actContents"));
    ASSERT_TRUE(back && forward && contents);
    // There is only one page in the history, so there is nothing to go back to yet.
    EXPECT_FALSE(back->isEnabled());

    contents->trigger();
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Contents.htm"));
    EXPECT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Main_Window.htm"));
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Contents.htm"));
}

TEST_F(ShowHelpTest, LinkBetweenTopicsOpensInTheWindow) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    viewer.ShowHelp("");
    // Emitting anchorClicked acts like a click on a link without having to locate the link on the
    // page.
    Q_EMIT browser(viewer)->anchorClicked(QUrl(QStringLiteral("Main_Window.htm")));
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Main_Window.htm"));
}

TEST_F(ShowHelpTest, MissingTopicShowsHelpError) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    // The message quotes the topic and, in parentheses, the full path that was tried. Its line
    // break is \r\n.
    const std::string path = dir.path().string() + "/Budget.htm";
    boxes.expect(
        "Help Error",
        "Could not locate the file, \"Budget.htm(" + path + ").\"\r\nHelp cannot be displayed.",
        MsgIcon::Error);
    viewer.ShowHelp("Budget.htm");
    // A failed show leaves no window behind.
    EXPECT_EQ(viewer.window(), nullptr);
}

TEST_F(ShowHelpTest, MissingFolderShowsHelpError) {
    // For a missing folder, the message names "help" and the folder with a slash appended, and no
    // page is opened.
    const std::string folder = dir.path().string() + "/nothing-here";
    app::HelpViewer viewer(boxes, folder, "Zelvane");
    boxes.expect(
        "Help Error",
        "Could not locate the file, \"help(" + folder + "/).\"\r\nHelp cannot be displayed.",
        MsgIcon::Error);
    viewer.ShowHelp("Main_Window.htm");
    EXPECT_EQ(viewer.window(), nullptr);
}

TEST_F(ShowHelpTest, ClosedWindowIsMadeAgain) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    viewer.ShowHelp("Main_Window.htm");
    // closeWindow() drops the window, so the next ShowHelp must build a new one and show it.
    viewer.closeWindow();
    EXPECT_EQ(viewer.window(), nullptr);
    viewer.ShowHelp("Contents.htm");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
}

// The topics shipped beside the program: every one the main window and debt entry open
// is there, and the debt entry topic has the place its rate warning points at.
TEST(ShippedHelp, TopicsOfMainWindowAndDebtEntryExist) {
    ScriptedMessageBoxes boxes;
    // This is the folder installed beside the program, not the temporary one. Every topic must
    // load without any error box.
    app::HelpViewer viewer(boxes, DEBT_HELP_FOLDER, "Zelvane");
    for (const char* topic : {"", "Main_Window.htm", "Enter_Debt_Information.htm",
                              "Enter_Debt_Information.htm#Interest_Rates"}) {
        viewer.ShowHelp(topic);
        ASSERT_NE(viewer.window(), nullptr) << topic;
        EXPECT_FALSE(viewer.window()->browser()->toPlainText().isEmpty()) << topic;
    }
    // The raw file is read because the browser's plain text drops the anchor markup.
    QFile file(QStringLiteral(DEBT_HELP_FOLDER "/Enter_Debt_Information.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("name=\"Interest_Rates\""));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ShowHelpTest, EveryControlOfTheHelpWindowIsNamedAndReachedByTab) {
    app::HelpViewer viewer(boxes, dir.path().string(), "Zelvane");
    viewer.ShowHelp("Main_Window.htm");
    ASSERT_NE(viewer.window(), nullptr);
    // Joining each list into one string means an empty result is a pass, and on failure the
    // offending controls are printed.
    EXPECT_EQ(testing_support::unnamedControls(viewer.window()).join(u", ").toStdString(), "");
    EXPECT_EQ(
        testing_support::controlsOutsideTheTabChain(viewer.window()).join(u", ").toStdString(), "");
}

}  // namespace
