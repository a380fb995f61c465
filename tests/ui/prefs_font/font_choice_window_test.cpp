// "Font" as a user meets it: what it lists and shows for a stored font, what OK, Cancel and
// Escape hand back, the size limits, the style check boxes, the colour button and help.

#include "ui/prefs/font_choice_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <memory>

#include "accessibility_walk.h"
#include "font_rec_printing.h"
#include "app/help/show_help.h"
#include "app/widgets/qt_screen_fonts.h"
#include "modal_dialogs.h"
#include "scripted_message_boxes.h"
#include "ui/prefs/font_choice.h"

namespace {

using settings::TFontRec;
using ui::FontSizeLimits;
using ui::TfrmFontChoice;

// A fixed font database, so the lists do not depend on the machine's fonts.
const std::vector<ui::FontFamilyFacts> kInstalled = {
    {"Verdana", true, false},
    {"DejaVu Sans", true, false},
    {"Noto Sans CJK JP", false, false},
    {".SystemUI", true, true},
};

// Finds a descendant of type T by object name. When none is found, it records a non-fatal failure
// naming the control and still returns the result.
template <typename T>
T* child(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Collects item texts in display order, so a whole list can be compared as one joined string.
QStringList rows(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// QAbstractButton covers push buttons and check boxes alike, so the same helper presses OK and
// toggles a style box.
void click(QWidget& window, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

// services is a fixture member, so a test can set applyScreenFonts or showHelp before open() hands
// it to the window.
class FontChoiceWindow : public ::testing::Test {
  protected:
    std::unique_ptr<TfrmFontChoice> open(const TFontRec& font, FontSizeLimits limits = {8, 14}) {
        // Built on kInstalled and then shown, so focus, key clicks and palettes behave as on
        // screen.
        auto window = std::make_unique<TfrmFontChoice>(font, limits, kInstalled, services);
        window->show();
        return window;
    }
    // OK at once on a window opened on `font`.
    std::optional<TFontRec> takenUnchanged(const TFontRec& font, FontSizeLimits limits = {8, 14}) {
        // The window is read through chosen() after OK and before this function returns and
        // destroys it.
        const auto window = open(font, limits);
        click(*window, "btnOK");
        EXPECT_EQ(window->result(), QDialog::Accepted);
        return window->chosen();
    }

    ui::FontChoiceServices services;
};

TEST_F(FontChoiceWindow, ShowsItsDesignWithTheStoredFontSelected) {
    // Tahoma is not in kInstalled, yet it gets a row of its own. Colour 128 shows as QColor(128,
    // 0, 0) because red is the low byte of the stored form.
    const auto window = open({"Tahoma", 128, 11, TFontRec::kBold | TFontRec::kUnderline});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Font"));
    // Latin families only, the stored one (not installed here) among them as it is.
    auto* families = child<QListWidget>(*window, "lstbxFamily");
    EXPECT_EQ(rows(families).join(u'|'), QStringLiteral("DejaVu Sans|Tahoma|Verdana"));
    EXPECT_EQ(families->currentItem()->text(), QStringLiteral("Tahoma"));
    EXPECT_EQ(child<QSpinBox>(*window, "edtSize")->value(), 11);
    EXPECT_EQ(child<QListWidget>(*window, "lstbxSize")->currentItem()->text(), QStringLiteral("11"));
    EXPECT_TRUE(child<QCheckBox>(*window, "ckbxBold")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*window, "ckbxItalic")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "ckbxUnderline")->isChecked());
    QStringList boxes;
    for (const QCheckBox* box : window->findChildren<QCheckBox*>())
        boxes << box->text();
    EXPECT_EQ(boxes.join(u'|'), QStringLiteral("&Bold|&Italic|&Underline"));  // no strike-out

    // The sample is in the chosen font and colour.
    auto* sample = child<QLabel>(*window, "lblSample");
    EXPECT_EQ(sample->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(sample->font().pointSize(), 11);
    EXPECT_TRUE(sample->font().bold());
    EXPECT_TRUE(sample->font().underline());
    EXPECT_FALSE(sample->font().italic());
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    EXPECT_TRUE(child<QPushButton>(*window, "btnOK")->isDefault());
    // Empty joined lists mean every control has a name and every control is in the tab chain.
    EXPECT_EQ(testing_support::unnamedControls(window.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(window.get()).join(u", ").toStdString(),
              "");
}

TEST_F(FontChoiceWindow, TheScreenFontsLeaveTheSampleInTheFontBeingChosen) {
    // Screen fonts as the program applies them: every label in the label font and colour.
    services.applyScreenFonts = [](QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            QFont font(QStringLiteral("Liberation Mono"), 20);
            font.setItalic(true);
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::green);
            label->setPalette(palette);
        }
    };
    const auto window = open({"Verdana", 0x00800000, 9, TFontRec::kBold});
    const QLabel* sample = child<QLabel>(*window, "lblSample");
    // The sample must still show Verdana 9 bold in the stored colour 0x00800000, which is blue
    // 128. lblSize keeps the screen font's italic, so only the sample is restyled.
    EXPECT_EQ(sample->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(sample->font().pointSize(), 9);
    EXPECT_TRUE(sample->font().bold());
    EXPECT_FALSE(sample->font().italic());
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(child<QLabel>(*window, "lblSize")->font().italic());
}

TEST_F(FontChoiceWindow, OkWithoutEditsHandsBackTheStoredFontWithoutStrikeOut) {
    struct Case {
        const char* what;
        TFontRec stored;
        TFontRec expected;
    };
    const auto systemColour = static_cast<std::int32_t>(0xFF000018u);
    // Style 15 includes strike-out and comes back as 7, and 8, strike-out alone, comes back as 0.
    // The lower-case "verdana", an empty name and a system colour all pass untouched. Limits of 8
    // to 24 keep every stored size inside them.
    const Case cases[] = {
        {"not installed, every style", {"Tahoma", 0x00800000, 18, 15}, {"Tahoma", 0x00800000, 18, 7}},
        {"installed", {"Verdana", 128, 10, TFontRec::kItalic}, {"Verdana", 128, 10, TFontRec::kItalic}},
        {"installed in another case", {"verdana", 0, 12, 0}, {"verdana", 0, 12, 0}},
        {"not Latin", {"Noto Sans CJK JP", 0, 9, 8}, {"Noto Sans CJK JP", 0, 9, 0}},
        {"no name", {"", 5078219, 8, 1}, {"", 5078219, 8, 1}},
        {"system colour", {"Verdana", systemColour, 9, 0}, {"Verdana", systemColour, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(takenUnchanged(c.stored, {8, 24}), c.expected);
    }
}

TEST_F(FontChoiceWindow, SizesStayWithinTheLimitsOfTheFontBeingEdited) {
    struct Case {
        FontSizeLimits limits;
        int stored;
        int shown;
        const char* sizes;
    };
    // One row per whole size from smallest to largest; the spin box's range follows the same
    // limits.
    const Case cases[] = {
        {{8, 14}, 4, 8, "8|9|10|11|12|13|14"},
        {{8, 14}, 30, 14, "8|9|10|11|12|13|14"},
        {{6, 10}, 0, 6, "6|7|8|9|10"},
        {{6, 10}, 11, 10, "6|7|8|9|10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto window = open({"Verdana", 0, c.stored, 0}, c.limits);
        auto* size = child<QSpinBox>(*window, "edtSize");
        EXPECT_EQ(size->value(), c.shown);
        EXPECT_EQ(size->minimum(), c.limits.smallest);
        EXPECT_EQ(size->maximum(), c.limits.largest);
        EXPECT_EQ(rows(child<QListWidget>(*window, "lstbxSize")).join(u'|').toStdString(), c.sizes);
        click(*window, "btnOK");
        ASSERT_TRUE(window->chosen());
        EXPECT_EQ(window->chosen()->Size, c.shown);
    }
}

TEST_F(FontChoiceWindow, ATypedSizeBeyondTheLimitIsNotTaken) {
    const auto window = open({"Verdana", 0, 10, 0}, {8, 14});
    auto* size = child<QSpinBox>(*window, "edtSize");
    size->setFocus();
    // selectAll before typing replaces the whole value instead of appending digits to it.
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("13"));
    EXPECT_EQ(child<QListWidget>(*window, "lstbxSize")->currentItem()->text(), QStringLiteral("13"));
    EXPECT_EQ(child<QLabel>(*window, "lblSample")->font().pointSize(), 13);
    // "4" then "40": neither is a size of this font, so the last one that was stays.
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("40"));
    click(*window, "btnOK");
    ASSERT_TRUE(window->chosen());
    EXPECT_EQ(window->chosen()->Size, 13);
}

TEST_F(FontChoiceWindow, ThePickedFamilyAndSizeAreHandedBack) {
    const auto window = open({"Tahoma", 0, 10, 0}, {8, 14});
    auto* families = child<QListWidget>(*window, "lstbxFamily");
    families->setCurrentRow(0);  // "DejaVu Sans"
    // Under limits 8 to 14, row 4 of the size list is 12, and the spin box follows the list.
    child<QListWidget>(*window, "lstbxSize")->setCurrentRow(4);  // 12
    EXPECT_EQ(child<QSpinBox>(*window, "edtSize")->value(), 12);
    EXPECT_EQ(child<QLabel>(*window, "lblSample")->font().family(), QStringLiteral("DejaVu Sans"));
    click(*window, "btnOK");
    EXPECT_EQ(window->chosen(), (TFontRec{"DejaVu Sans", 0, 12, 0}));
}

TEST_F(FontChoiceWindow, TheStyleCheckBoxesSetTheirBitsOnly) {
    struct Case {
        std::uint8_t stored;
        std::vector<const char*> toggled;
        std::uint8_t chosen;
    };
    // The last row stores bold with strike-out and clicks Bold off, giving 0, so strike-out is
    // gone even while other bits change. The sample's styles are checked before OK.
    const Case cases[] = {
        {0, {"ckbxBold"}, TFontRec::kBold},
        {0, {"ckbxItalic"}, TFontRec::kItalic},
        {0, {"ckbxUnderline"}, TFontRec::kUnderline},
        {0, {"ckbxBold", "ckbxItalic", "ckbxUnderline"}, 7},
        {7, {"ckbxItalic"}, TFontRec::kBold | TFontRec::kUnderline},
        {TFontRec::kBold | TFontRec::kStrikeOut, {"ckbxBold"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << +c.stored << " -> " << +c.chosen);
        const auto window = open({"Verdana", 0, 10, c.stored});
        for (const char* box : c.toggled)
            click(*window, box);
        const QFont sample = child<QLabel>(*window, "lblSample")->font();
        EXPECT_EQ(sample.bold(), (c.chosen & TFontRec::kBold) != 0);
        EXPECT_EQ(sample.italic(), (c.chosen & TFontRec::kItalic) != 0);
        EXPECT_EQ(sample.underline(), (c.chosen & TFontRec::kUnderline) != 0);
        click(*window, "btnOK");
        ASSERT_TRUE(window->chosen());
        EXPECT_EQ(window->chosen()->Style, c.chosen);
    }
}

TEST_F(FontChoiceWindow, TheColourButtonOpensTheColourChoiceOnTheFontsColour) {
    // The stored 0x00563412 opens the colour dialog on (0x12, 0x34, 0x56). The accepted (0x0A,
    // 0x0B, 0x0C) is later stored as 0x000C0B0A.
    const auto window = open({"Verdana", 0x00563412, 10, 0});
    QColor opened;
    // Registered before the click, because the colour dialog runs modally inside that click.
    testing_support::whenModalShows<QColorDialog>([&](QColorDialog& dialog) {
        opened = dialog.currentColor();
        dialog.setCurrentColor(QColor(0x0A, 0x0B, 0x0C));
        dialog.accept();
    });
    click(*window, "btnColor");
    EXPECT_EQ(opened, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(child<QLabel>(*window, "lblSample")->palette().color(QPalette::WindowText),
              QColor(0x0A, 0x0B, 0x0C));

    // A cancelled colour choice keeps the colour picked before.
    testing_support::whenModalShows<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::white);
        dialog.reject();
    });
    click(*window, "btnColor");
    click(*window, "btnOK");
    ASSERT_TRUE(window->chosen());
    EXPECT_EQ(window->chosen()->Color, 0x000C0B0A);
}

TEST_F(FontChoiceWindow, CancelEscapeAndClosingHandBackNothing) {
    const TFontRec font{"Verdana", 0, 10, 0};
    // Three ways to leave the window. Each runs after Bold is checked, so there is a change that
    // must not come back.
    const std::function<void(TfrmFontChoice&)> ways[] = {
        [](TfrmFontChoice& d) {
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        },
        [](TfrmFontChoice& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TfrmFontChoice& d) { d.close(); },
    };
    for (const auto& leave : ways) {
        testing_support::whenModalShows<TfrmFontChoice>([&](TfrmFontChoice& d) {
            d.findChild<QCheckBox*>(QStringLiteral("ckbxBold"))->setChecked(true);
            leave(d);
        });
        // std::nullopt means nothing is handed back.
        EXPECT_EQ(ui::runFontChoice(nullptr, font, {8, 14}, services), std::nullopt);
    }

    // Enter takes the font as shown.
    testing_support::whenModalShows<TfrmFontChoice>([](TfrmFontChoice& d) {
        d.findChild<QCheckBox*>(QStringLiteral("ckbxItalic"))->setChecked(true);
        QTest::keyClick(d.findChild<QListWidget*>(QStringLiteral("lstbxFamily")), Qt::Key_Return);
    });
    // Return pressed in the family list accepts, and the italic just checked comes back with the
    // font.
    EXPECT_EQ(ui::chooseFont(nullptr, font, {8, 14}), (TFontRec{"Verdana", 0, 10, TFontRec::kItalic}));
}

TEST_F(FontChoiceWindow, TheKeyboardReachesEveryChoice) {
    const auto window = open({"Verdana", 0, 10, 0});
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Focus starts in the family list.
    EXPECT_EQ(QApplication::focusWidget(), child<QListWidget>(*window, "lstbxFamily"));
    // A check box's letter clicks it a moment later, as a pressed button shows.
    auto* bold = child<QCheckBox>(*window, "ckbxBold");
    auto* underline = child<QCheckBox>(*window, "ckbxUnderline");
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    // qWaitFor polls until the delayed click lands.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bold->isChecked(); }));
    QTest::keyClick(window.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return underline->isChecked(); }));
    // Alt+S moves focus to the size control, and Up raises 10 to 11. Alt+F returns to the
    // families, Home selects the first row, "DejaVu Sans", and Return accepts.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window->chosen(),
              (TFontRec{"DejaVu Sans", 0, 11, TFontRec::kBold | TFontRec::kUnderline}));
}

TEST_F(FontChoiceWindow, F1OpensTheFontsTopic) {
    testing_support::ScriptedMessageBoxes boxes;
    // A viewer over the program's help folder answers F1 through services.showHelp.
    app::HelpViewer viewer(boxes, DEBT_HELP_FOLDER, "Zelvane");
    services.showHelp = viewer.function();
    const auto window = open({"Verdana", 0, 10, 0});
    QTest::keyClick(child<QListWidget>(*window, "lstbxFamily"), Qt::Key_F1);
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_EQ(viewer.window()->currentFileName(), QStringLiteral("Fonts.htm"));
    // The topic must be the Fonts page and must mention strike-out. An empty boxes.shown() means
    // no message box was raised.
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains(QStringLiteral("strike-out")));
    EXPECT_TRUE(boxes.shown().empty());
    // Closed here, so the help window does not outlive the test.
    viewer.closeWindow();
}

// chooseColour opens a dialog titled "Color" on colorFromStored(stored). Accepting without a pick
// returns the stored value itself, a system colour included. A pick returns the packed form, so
// (0x80, 0, 1) gives 0x00010080. A rejected dialog returns std::nullopt.
TEST(ColourChoice, HandsBackTheStoredFormOrNothing) {
    struct Case {
        const char* what;
        std::int32_t stored;
        std::optional<QColor> picked;  // nothing: the dialog is cancelled
        bool accept;
        std::optional<std::int32_t> chosen;
    };
    const auto systemColour = static_cast<std::int32_t>(0xFF000018u);
    const Case cases[] = {
        {"unchanged", 5078219, std::nullopt, true, 5078219},
        {"unchanged system colour", systemColour, std::nullopt, true, systemColour},
        {"changed", 128, QColor(0x80, 0x00, 0x01), true, 0x00010080},
        {"to white", 0, QColor(Qt::white), true, 0x00FFFFFF},
        {"cancelled", 128, QColor(Qt::white), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QColor opened;
        QString caption;
        testing_support::whenModalShows<QColorDialog>([&](QColorDialog& dialog) {
            opened = dialog.currentColor();
            caption = dialog.windowTitle();
            if (c.picked)
                dialog.setCurrentColor(*c.picked);
            // Both calls return void, so the conditional operator picks which one runs.
            c.accept ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(ui::chooseColour(nullptr, c.stored), c.chosen);
        EXPECT_EQ(opened, app::colorFromStored(c.stored));
        EXPECT_EQ(caption, QStringLiteral("Color"));
    }
}

}  // namespace
