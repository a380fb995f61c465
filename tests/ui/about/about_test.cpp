// The about box: its texts plain and customised, the fitting of the product name, its
// links with the order number, and one box at a time.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "accessibility_walk.h"
#include "modal_dialogs.h"
#include "ui/about/about_rules.h"
#include "ui/about/frm_about_box.h"

namespace {

app::TVersionInfo version() {
    app::TVersionInfo v;
    v.ProductName = "Zelvane";
    v.FileVersion = "4.0.0.0";
    app::SplitFileVersion(v, v.FileVersion);
    v.Comments = "Plans debts.";
    v.LegalCopyright = "Copyright Quorvale";
    return v;
}

// aboutTexts is run on three configurations. First comes an empty customisation, then a customised
// one with only APW, then the same one with ABC and ASE added. The plain run keeps the trademark,
// the company web address and all three links visible. Customising drops the trademark and hides
// the company link, and it hides the support line until ASE gives an address. The comment falls
// back to the version record's own comment until ABC is set.
TEST(AboutRules, PlainAndCustomisedTexts) {
    const ui::AboutTexts plain = ui::aboutTexts(version(), {}, "Zelvane");
    EXPECT_EQ(plain.caption, "About Zelvane");
    EXPECT_EQ(plain.productName, "Zelvane");
    EXPECT_EQ(plain.trademark, "TM");
    EXPECT_EQ(plain.versionLine, "Version 4.0.0.0");
    EXPECT_EQ(plain.attributes, "");
    EXPECT_EQ(plain.comment, "Plans debts.");
    EXPECT_EQ(plain.legalNotice, "Copyright Quorvale");
    EXPECT_EQ(plain.companyWeb, ui::kCompanyWebAddress);
    EXPECT_TRUE(plain.companyWebVisible && plain.productWebVisible && plain.supportVisible);

    app::Customization custom;
    custom.customised = true;
    custom.APW = "https://acme.example/debts";
    // The display name passed as the third argument becomes both the caption, after "About ", and
    // the product name. The version record's ProductName is not used for either.
    const ui::AboutTexts bare = ui::aboutTexts(version(), custom, "Acme Debt Planner");
    EXPECT_EQ(bare.caption, "About Acme Debt Planner");
    EXPECT_EQ(bare.productName, "Acme Debt Planner");
    EXPECT_EQ(bare.trademark, "");
    EXPECT_EQ(bare.comment, "Plans debts.");  // no "ABC": the build's comment
    EXPECT_FALSE(bare.companyWebVisible);
    EXPECT_TRUE(bare.productWebVisible);
    EXPECT_FALSE(bare.supportVisible);

    // The same custom record is reused, so APW stays set while ABC and ASE are added.
    custom.ABC = "Brought to you by Acme.";
    custom.ASE = "help@acme.example";
    const ui::AboutTexts full = ui::aboutTexts(version(), custom, "Acme Debt Planner");
    EXPECT_EQ(full.comment, "Brought to you by Acme.");
    EXPECT_EQ(full.supportAddress, "help@acme.example");
    EXPECT_TRUE(full.supportVisible);

    // Two flag bits are set together. The expected attributes line lists both words,
    // comma-separated, inside one pair of parentheses; with no bits set, as in the plain case, it
    // is empty.
    app::TVersionInfo flagged = version();
    flagged.Flags = 0x02 | 0x08;
    EXPECT_EQ(ui::aboutTexts(flagged, {}, "Zelvane").attributes, "(Pre-release, Private version)");
}

// fitProductNameSize is given a measuring callback that maps a point size to a width, plus the
// label's width. It returns the first size whose width is strictly below the label width, never
// going under 13. At 10 per point, 30 gives 300, which is not below 300, so 29 (290) wins. At 20
// per point, 15 gives exactly 300 and 14 gives 280. At 30 per point even 13 gives 390, so 13 is
// returned anyway.
TEST(AboutRules, TheNameTakesTheFirstSizeAtWhichItIsNarrowerThanItsLabel) {
    const struct {
        int widthPerPoint;
        int label;
        int size;
    } cases[] = {
        {5, 300, 35},   // fits at once
        {10, 300, 29},  // 30 * 10 is not narrower than 300
        {20, 300, 14},
        {30, 300, 13},  // too wide even at 13: shown at 13
        {1000, 300, 13},
    };
    for (const auto& c : cases) {
        // Starts above any size the search is expected to try, so the min below records the
        // smallest size the callback was ever asked to measure.
        int smallestTried = 99;
        const int size = ui::fitProductNameSize(
            [&](int points) {
                smallestTried = std::min(smallestTried, points);
                return points * c.widthPerPoint;
            },
            c.label);
        EXPECT_EQ(size, c.size) << c.widthPerPoint;
        EXPECT_GE(smallestTried, 13) << "never below 13";
    }
}

// The two productNameTop calls differ by one only in the first argument and must give the same
// top. Truncating the half would give 27 instead. linkTarget joins address and order suffix as
// they are: the address already ends in a slash and the suffix starts with '?'.
TEST(AboutRules, NameTopAndLinks) {
    EXPECT_EQ(ui::productNameTop(112, 16), 28);
    EXPECT_EQ(ui::productNameTop(111, 16), 28);  // 27.5 to the even 28
    EXPECT_EQ(ui::linkTarget("https://debt.example.org/", "?ID=4711"),
              "https://debt.example.org/?ID=4711");
}

// inUse is the flag runAboutBox takes by reference, which lets it refuse a second box while one is
// open. The help and URL callbacks record into topics and opened, so F1 and link clicks can be
// checked without a browser or help viewer.
class AboutBox : public ::testing::Test {
  protected:
    AboutBox() {
        services.version = version();
        services.showHelp = [this](const std::string& topic) { topics.push_back(topic); };
        services.openUrl = [this](const std::string& address) { opened.push_back(address); };
        services.orderId = "?ID=4711";
    }
    ui::AboutServices services;
    std::vector<std::string> topics, opened;
    bool inUse = false;
};

// whenModalShows registers a callback for the moment the modal TfrmAboutBox appears. runAboutBox
// at the end blocks until the callback's OK click closes the box. Inside the callback the nested
// runAboutBox must return without showing anything, so shown stays 1. lblBuild is expected hidden
// for this version record, which sets no flags.
TEST_F(AboutBox, ShowsTheVersionOnceAtATime) {
    int shown = 0;
    testing_support::whenModalShows<ui::TfrmAboutBox>([&](ui::TfrmAboutBox& box) {
        ++shown;
        EXPECT_TRUE(inUse);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About Zelvane"));
        EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                  QStringLiteral("Version 4.0.0.0"));
        EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblTrademark"))->text(),
                  QStringLiteral("TM"));
        EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("lblBuild"))->isVisible());
        // A second request while it is open shows nothing.
        ui::runAboutBox(nullptr, services, inUse);
        EXPECT_TRUE(testing_support::unnamedControls(&box).isEmpty())
            << testing_support::unnamedControls(&box).join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(testing_support::controlsOutsideTheTabChain(&box).isEmpty())
            << testing_support::controlsOutsideTheTabChain(&box).join(QStringLiteral(", ")).toStdString();
        QTest::keyClick(&box, Qt::Key_F1);
        // Emits linkActivated directly with the arbitrary text "x". The expected opened address
        // shows that the box builds its target from the services (address plus orderId), not from
        // the link text.
        QMetaObject::invokeMethod(box.findChild<QLabel*>(QStringLiteral("lblProductWeb")),
                                  "linkActivated", Qt::DirectConnection,
                                  Q_ARG(QString, QStringLiteral("x")));
        // Closing with OK is what lets the outer runAboutBox return and clear inUse.
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    ui::runAboutBox(nullptr, services, inUse);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(inUse);
    EXPECT_EQ(topics, std::vector<std::string>{"About_Zelvane.htm"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://debt.example.org/?ID=4711"});
}

// The box is built directly rather than through runAboutBox. show() is needed because isVisible is
// false for every child of an unshown window, and without it the hidden-label checks would pass
// for any input.
TEST_F(AboutBox, CustomisedHidesEmptyLinksAndTheSupportAddress) {
    services.custom.customised = true;
    services.displayName = "Acme Debt Planner";
    services.custom.APW = "https://acme.example/debts";
    ui::TfrmAboutBox box(services);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Acme Debt Planner"));
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("lblCompanyWeb"))->isVisible());
    EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("lblProductWeb"))->isVisible());
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("lblSupportCaption"))->isVisible());
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("lblSupport"))->isVisible());
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblTrademark"))->text(), QString());
}

// A name of 120 wide 'W' characters cannot fit at any size, so both the reported size and the
// label's actual font fall to the floor of 13. A box built from default services is the contrast,
// with a name that fits above the floor.
TEST_F(AboutBox, AVeryLongNameIsShownAtThirteenPoints) {
    services.custom.customised = true;
    services.displayName = std::string(120, 'W');
    ui::TfrmAboutBox box(services);
    box.show();
    EXPECT_EQ(box.productNameSize(), 13);
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblProductNameLarge"))->font().pointSize(), 13);
    ui::TfrmAboutBox plain(ui::AboutServices{});
    EXPECT_GT(plain.productNameSize(), 13);
}

}  // namespace
