// The Qt helpers: screen fonts on a window's controls, button placement on widgets and the
// program icon.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_program_icon.h"
#include "app/widgets/qt_screen_fonts.h"
#include "scripted_message_boxes.h"
#include "temp_home.h"

namespace {

using settings::TFontRec;

// The fixture has a settings manager over a temporary home and registry. The constructor gives
// each font kind its own face, colour, size and style, so a control's font shows which kind it
// took.
class ScreenFontsTest : public ::testing::Test {
  protected:
    ScreenFontsTest() {
        // Colours are stored with red in the low byte: 0x0000FF reads back as QColor(255, 0, 0),
        // and 0x123456 as (0x56, 0x34, 0x12).
        config.LabelFont = {"Label Face", 0x0000FF, 20, TFontRec::kBold};
        config.EditFont = {"Edit Face", 0x00FF00, 13, TFontRec::kItalic};
        config.ButtonFont = {"Button Face", 0xFF0000, 9, TFontRec::kUnderline};
        config.DebtInfoFont = {"Debt Face", 0x123456, 15, TFontRec::kStrikeOut};
    }
    testing_support::TempHome home;
    platform::Registry registry = platform::Registry::fromEnvironment();
    testing_support::ScriptedMessageBoxes boxes;
    settings::TConfigManager config{
        registry, boxes, {"/opt/z/", "debt", "/"}, platform::LocaleInfo::englishUS()};
};

TEST_F(ScreenFontsTest, ControlsTakeTheFontOfTheirKind) {
    QDialog form;
    auto* label = new QLabel(&form);
    auto* check = new QCheckBox(&form);
    auto* edit = new QLineEdit(&form);
    auto* button = new QPushButton(&form);
    auto* debts = new QListWidget(&form);
    debts->setObjectName(QStringLiteral("lstbxDebt"));
    // Labels keep the size they were designed with, so LabelFont's 20 is not applied, while edits
    // do take EditFont's 13.
    const int designedLabelSize = label->font().pointSize();

    app::ApplyScreenFonts(&form, config);

    EXPECT_EQ(label->font().family(), QStringLiteral("Label Face"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSize(), designedLabelSize);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(check->font().family(), QStringLiteral("Label Face"));
    EXPECT_EQ(edit->font().family(), QStringLiteral("Edit Face"));
    EXPECT_EQ(edit->font().pointSize(), 13);
    EXPECT_TRUE(edit->font().italic());
    EXPECT_EQ(button->font().family(), QStringLiteral("Button Face"));
    EXPECT_TRUE(button->font().underline());
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    // A disabled button keeps the style's greyed text.
    EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
              QPushButton().palette().color(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 255));
    // Not the main window: the debt list keeps the label font's name.
    EXPECT_EQ(debts->font().family(), QStringLiteral("Label Face"));
    // The list does take size 15 and strike-out from DebtInfoFont.
    EXPECT_EQ(debts->font().pointSize(), 15);
    EXPECT_TRUE(debts->font().strikeOut());

    // Naming the form MainWin is what switches the list, found by its name lstbxDebt, to the debt
    // font's face and colour. Applying the fonts a second time overrides what the first call set.
    form.setObjectName(QStringLiteral("MainWin"));
    app::ApplyScreenFonts(&form, config);
    EXPECT_EQ(debts->font().family(), QStringLiteral("Debt Face"));
    EXPECT_EQ(debts->palette().color(QPalette::Text), QColor(0x56, 0x34, 0x12));
}

TEST(QtPlaceButtonTest, MovesTheButtonAlongTheRow) {
    QDialog form;
    form.resize(400, 100);
    QPushButton ok(&form);
    QPushButton cancel(&form);
    ok.setGeometry(0, 60, 75, 25);
    cancel.setGeometry(0, 60, 75, 25);
    // The row state is shared between the two calls, so the kFollowing button is placed relative
    // to the one placed before it.
    app::ButtonRowState row;
    app::PlaceButton(row, &cancel, app::kFirstFromRight, 400, 2, 1.0);
    app::PlaceButton(row, &ok, app::kFollowing, 400, 2, 1.0);
    // In the 400-wide form, the 75-wide first button from the right lands at 314, so its right
    // edge is at 389. The following one lands at 231, so its right edge is at 306, eight pixels
    // left of the first button; y is left as it was.
    EXPECT_EQ(cancel.x(), 314);
    EXPECT_EQ(ok.x(), 231);
    EXPECT_EQ(ok.y(), 60);
}

}  // namespace

namespace {

// The icon the program gives its windows holds every rendered size of dist/icons.
TEST(ProgramIcon, HoldsEverySizeOfTheCompiledIn) {
    const QIcon icon = app::ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // Each size is checked on its own, with the size streamed into any failure message.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // Opaque in the middle: a picture, not an empty square.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

}  // namespace
