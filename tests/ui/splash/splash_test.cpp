// The splash screen: whether it shows, what it shows, where its texts go, and how it
// closes (its timer, a click, the first modal window).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/splash/frm_splash.h"
#include "ui/splash/splash_rules.h"

namespace {

using ui::SplashContent;
using ui::SplashRect;

// Builds a customisation marked as customised with the given SIP, leaving every other field at its
// default, so each case below switches on only the flags it tests.
app::Customization customised(int sip) {
    app::Customization c;
    c.customised = true;
    c.SIP = sip;
    return c;
}

// The rows show that HSS hides the splash only on a customisation marked customised, that a
// customised entry without HSS leaves the choice to the setting, and that a false setting hides
// the splash whatever the customisation says.
TEST(SplashRules, ShownWhenTheSettingSaysSoAndNoCustomizationHidesIt) {
    app::Customization plainWithHss;
    plainWithHss.HSS = true;  // without "CN" nothing of the customization applies
    app::Customization hides = customised(2);
    hides.HSS = true;
    const struct {
        bool setting;
        app::Customization custom;
        bool shown;
    } cases[] = {
        {true, {}, true},        {false, {}, false},        {true, plainWithHss, true},
        {true, hides, false},    {true, customised(2), true}, {false, customised(2), false},
    };
    // The rows have no labels, so the setting and the two customisation fields are streamed to
    // identify a failing row.
    for (const auto& c : cases)
        EXPECT_EQ(ui::splashWanted(c.setting, c.custom), c.shown)
            << c.setting << " " << c.custom.customised << " " << c.custom.HSS;
}

// By these rows, an uncustomised entry shows the four standard items at placement 2, a
// customisation shows only the items it flags, and its SIP becomes the placement.
TEST(SplashRules, ContentFollowsTheCustomization) {
    app::Customization all = customised(3);
    all.SSC = all.SPN = all.SPV = all.SPI = true;
    // Copied from the "everything" customisation so that SIP 0 is the only difference, which shows
    // that placement 0 switches off items even when they are flagged.
    app::Customization hiddenBySip = all;
    hiddenBySip.SIP = 0;
    app::Customization nameOnly = customised(1);
    nameOnly.SPN = true;
    const struct {
        const char* label;
        app::Customization custom;
        SplashContent expected;
    } cases[] = {
        {"plain", {}, {true, true, true, true, false, 2}},
        {"everything, right", all, {true, true, true, true, true, 3}},
        {"placement 0 hides all", hiddenBySip, {false, false, false, false, false, 0}},
        {"name only, left", nameOnly, {true, false, false, false, false, 1}},
    };
    for (const auto& c : cases) {
        const SplashContent got = ui::splashContent(c.custom);
        EXPECT_EQ(got.productName, c.expected.productName) << c.label;
        EXPECT_EQ(got.versionLine, c.expected.versionLine) << c.label;
        EXPECT_EQ(got.legalNotice, c.expected.legalNotice) << c.label;
        EXPECT_EQ(got.icon, c.expected.icon) << c.label;
        EXPECT_EQ(got.customIcon, c.expected.customIcon) << c.label;
        EXPECT_EQ(got.placement, c.expected.placement) << c.label;
    }
}

// The window keeps the fixed size 580 by 355, and its top is the rounded centre plus 10 (172 + 10
// = 182, 22 + 10 = 32). The left needs no rounding because half of 800, 602 and 580 are whole
// numbers.
TEST(SplashRules, StandsALittleBelowTheMiddleOfTheMainWindow) {
    // 50 + 300 - 177.5 = 172.5 goes to the even 172.
    EXPECT_EQ(ui::splashPosition({100, 50, 800, 600}), (SplashRect{210, 182, 580, 355}));
    // 0 + 200 - 177.5 = 22.5 goes to 22; 10 + 301 - 290 = 21.
    EXPECT_EQ(ui::splashPosition({10, 0, 602, 400}), (SplashRect{21, 32, 580, 355}));
}

// Only the three widths change from test to test; the heights 40, 18 and 14, the 48-pixel icon and
// letterW 30 are fixed, so the expectations below are written with these constants.
ui::SplashMeasures measures(int nameWidth, int versionWidth, int legalWidth) {
    ui::SplashMeasures m;
    m.nameWidth = nameWidth;
    m.nameHeight = 40;
    m.versionWidth = versionWidth;
    m.versionHeight = 18;
    m.legalWidth = legalWidth;
    m.legalHeight = 14;
    m.iconWidth = m.iconHeight = 48;
    m.letterW = 30;
    return m;
}

// With placement 3 the right margin lies at 580 - 10 = 570, so a 400-wide name starts at 170.
TEST(SplashRules, RightPlacementEndsTheLongNameTenPixelsFromTheEdge) {
    SplashContent content;
    content.placement = 3;
    const ui::SplashLayout l = ui::layoutSplash(content, measures(400, 150, 300));
    EXPECT_EQ(l.name.left + l.name.width, 570);
    // The version line takes the name's left edge instead of ending at 570 like the legal notice,
    // so its 150 pixels end at 320.
    EXPECT_EQ(l.version.left, l.name.left);
    EXPECT_EQ(l.legal.left + l.legal.width, 570);
    // The icon's 48 pixels plus a gap of letterW go before the name: 170 - 48 - 30 = 92.
    EXPECT_EQ(l.icon.left, l.name.left - 48 - 30);
    // From the bottom up: legal notice 13 above the edge, 14 between it and the version
    // line, the name directly above the version line.
    EXPECT_EQ(l.legal.top, 355 - 14 - 13);
    EXPECT_EQ(l.version.top + 18, l.legal.top - 14);
    EXPECT_EQ(l.name.top + 40, l.version.top);
    EXPECT_EQ(l.icon.top, l.name.top + 2);
}

// With placement 1 the icon and the legal notice start at the 10-pixel margin, and the name
// follows after the icon and a letterW gap (88). Without the icon, the name moves to the margin.
TEST(SplashRules, LeftAndCentredPlacements) {
    SplashContent left;
    left.placement = 1;
    ui::SplashLayout l = ui::layoutSplash(left, measures(200, 150, 300));
    EXPECT_EQ(l.name.left, 30 + 48 + 10);
    EXPECT_EQ(l.icon.left, 10);
    EXPECT_EQ(l.legal.left, 10);
    left.icon = false;
    EXPECT_EQ(ui::layoutSplash(left, measures(200, 150, 300)).name.left, 10);

    SplashContent centred;  // the wider of name and version line is centred: 290 - 100.5
    // The name is narrower (150), but it takes the same left as the 201-wide version line instead
    // of being centred on its own.
    l = ui::layoutSplash(centred, measures(150, 201, 301));
    EXPECT_EQ(l.name.left, 190);  // 189.5 to the even 190
    EXPECT_EQ(l.version.left, 190);
    EXPECT_EQ(l.legal.left, 140);  // 290 - 150.5 = 139.5 to 140
}

TEST(SplashRules, WithoutTheLowerLinesTheIconIsKeptInside) {
    SplashContent nameOnly;
    nameOnly.versionLine = false;
    nameOnly.legalNotice = false;
    ui::SplashMeasures m = measures(200, 150, 300);
    // A 20-pixel name is shorter than the 48-pixel icon. The name top lands at 322, so name top +
    // 2 would put the icon's bottom at 372, past the 355 edge. The icon is therefore lifted to
    // 299, 8 above the bottom.
    m.nameHeight = 20;
    const ui::SplashLayout l = ui::layoutSplash(nameOnly, m);
    EXPECT_EQ(l.name.top, 355 - 13 - 20);
    EXPECT_EQ(l.icon.top, 355 - 48 - 8);  // name top + 2 would stick out
}

// Uses the same main window as the first position case, so the window tests expect the position
// 210,182. SplitFileVersion is given the FileVersion just set, before the splash reads the
// version.
ui::SplashServices services(int time) {
    ui::SplashServices s;
    s.version.FileVersion = "4.0.0.0";
    app::SplitFileVersion(s.version, s.version.FileVersion);
    s.version.Flags = 0x02;
    s.version.LegalCopyright = "Copyright Quorvale";
    s.splashScreenTime = time;
    s.mainWindow = QRect(100, 50, 800, 600);
    return s;
}

// The splash is deleted by hand at the end so that no splash window is still alive when a later
// test scans the top-level widgets.
TEST(SplashWindow, ShowsTheTextsOverTheMainWindow) {
    QPointer<ui::TfrmSplash> splash = ui::showSplash(true, services(5000));
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->size(), QSize(580, 355));
    EXPECT_EQ(splash->pos(), QPoint(210, 182));
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblProductName"))->text(),
              QStringLiteral("Zelvane"));
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Version 4.0.0.0  (Pre-release version)"));
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblCopyright"))->text(),
              QStringLiteral("Copyright Quorvale"));
    delete splash.data();
}

TEST(SplashWindow, TheTimerClosesItAfterTheSplashTime) {
    QPointer<ui::TfrmSplash> splash = ui::showSplash(true, services(5000));
    ASSERT_TRUE(splash);
    ASSERT_TRUE(splash->closeTimer()->isActive());
    EXPECT_EQ(splash->closeTimer()->interval(), 5000);
    // The timer's end, without waiting for it.
    ASSERT_TRUE(QMetaObject::invokeMethod(splash->closeTimer(), "timeout", Qt::DirectConnection));
    // Closing the splash deletes it through a deferred delete, so the posted DeferredDelete events
    // must be delivered before the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

// A time of 0 starts no close timer. processEvents lets the show take effect before the visibility
// check.
TEST(SplashWindow, WithoutATimeItStaysUntilClicked) {
    QPointer<ui::TfrmSplash> splash = ui::showSplash(true, services(0));
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->closeTimer()->isActive());
    QApplication::processEvents();
    EXPECT_TRUE(splash->isVisible());
    // A click on a label reaches the window.
    QWidget* name = splash->findChild<QLabel*>(QStringLiteral("lblProductName"));
    // The click is sent to the window itself at the point where the product name lies, so the
    // window has to close even though the press falls on a label.
    QTest::mouseClick(splash.data(), Qt::LeftButton, {}, name->geometry().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST(SplashWindow, TheFirstModalWindowClosesIt) {
    QPointer<ui::TfrmSplash> splash = ui::showSplash(true, services(0));
    ASSERT_TRUE(splash);
    QDialog question;
    // The zero-time single shot only fires once exec has started the dialog's event loop, so the
    // splash is checked while the modal dialog is up. The reject then ends exec. Using the dialog
    // as context drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, &question, [&] {
        EXPECT_FALSE(splash && splash->isVisible()) << "the splash screen hides the dialog";
        question.reject();
    });
    question.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

// Covers both ways of switching the splash off: the setting, and a customised entry with HSS. The
// scan of top-level widgets makes sure no splash window was created and merely left hidden.
TEST(SplashWindow, SwitchedOffThereIsNoSplashWindow) {
    EXPECT_EQ(ui::showSplash(false, services(5000)), nullptr);
    app::Customization hides = customised(2);
    hides.HSS = true;
    ui::SplashServices s = services(5000);
    s.custom = hides;
    EXPECT_EQ(ui::showSplash(true, s), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ui::TfrmSplash*>(w), nullptr);
}

// SIP 0 with all four flags set: the window still opens (time 0, so it stays), but all three
// labels and the icon are hidden.
TEST(SplashWindow, PlacementZeroShowsThePictureAlone) {
    ui::SplashServices s = services(0);
    s.custom = customised(0);
    s.custom.SPN = s.custom.SPV = s.custom.SSC = s.custom.SPI = true;
    QPointer<ui::TfrmSplash> splash = ui::showSplash(true, s);
    ASSERT_TRUE(splash);
    for (const char* name : {"lblProductName", "lblVersion", "lblCopyright", "imgIcon"})
        EXPECT_FALSE(splash->findChild<QLabel*>(QLatin1String(name))->isVisible()) << name;
    delete splash.data();
}

}  // namespace
