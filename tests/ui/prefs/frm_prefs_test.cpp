// The preferences dialog over a real settings store (registry hives and INI files in a
// temporary profile): what OK, Apply and Cancel leave in the store, the checks of the
// entries, the report font lists, the samples, help and the keyboard and screen-reader
// walk of every page.

#include "ui/prefs/frm_prefs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "accessibility_walk.h"
#include "app/common/quick_start.h"
#include "settings_fixture.h"

namespace {

using platform::LocaleInfo;
using platform::MsgIcon;
using settings::TConfigManager;
using settings::TFontRec;
using testing_support::ExpectedBox;
using testing_support::readFile;
using ui::TfrmPrefs;

// The settings fixture supplies the registry, the scripted boxes, the temporary home, program()
// and the INI paths used below. This class adds helpers that open the dialog on a loaded store and
// compare the store's files before and after.
class PrefsDialogTest : public settings_test::SettingsFixture, public ::testing::Test {
  protected:
    // A store whose settings differ from the defaults where a lossy copy would show:
    // margins with several decimals, styled fonts, colours in every byte, folders, a
    // header line outside ASCII, list choices that are not the first.
    void storeDistinctSettings(const LocaleInfo& locale) {
        // Every section is loaded first, so the values not set below keep what was read when
        // SaveSettings writes all sections back.
        auto c = manager(locale);
        c->LoadSettings(settings::kAllSections);
        c->LeftMargin = 0.75;
        c->RightMargin = 1.125;
        c->TopMargin = 0.3;
        c->BottomMargin = 0.0625;
        c->LabelFont = TFontRec{"DejaVu Sans", 0x00102030, 10, TFontRec::kItalic};
        c->CustomHeaderFont = TFontRec{"Liberation Serif", 0x00FF8001, 20,
                                       TFontRec::kBold | TFontRec::kUnderline};
        c->reportFont("FontElimCalendarTotals") = TFontRec{"Courier", 0x00ABCDEF, 13, 0};
        c->CurrentPlanColor = 0x00123456;
        c->AlterDurationPattern = 6;
        c->ProposedPlanPattern = 3;
        c->MenuStyle = 3;
        c->MenuAnimation = 2;
        c->BackupLocation = 1;
        // The folder lies under the temporary home and ends in a slash, as the folder button's
        // result in a later test does.
        c->BackupFolder = (home.home() / "My Backups").string() + "/";
        // The placeholder is kept as written, so the OK round trip shows whether the dialog writes
        // it back unexpanded.
        c->ErrorPathV = "%HOME%/crash reports/";
        c->PermanentHeaderLine[1] = "Caf\xc3\xa9 & Co.";
        c->TimedDebtElimReportFontsIdx = 5;
        c->ConsolidationReportFontsIdx = 2;
        c->BackupCount = 12;
        c->Days = 1;
        c->BackupScheduleDays = true;
        c->PrintReportName = false;
        // A fatal check in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(c->SaveSettings(settings::kAllSections));
        // The quick start guide's choice, as a user who once unticked it has it.
        app::SetQuickStartAtStartup(registry, settings::kProductName, false);
    }

    // ReadPrefLocation runs before any load, so the manager reads from the store the location
    // setting selects: the registry, or the INI files when a test wrote Location=1.
    std::unique_ptr<TConfigManager> manager(const LocaleInfo& locale = LocaleInfo::englishUS()) {
        auto m = std::make_unique<TConfigManager>(registry, boxes, program(), locale);
        m->ReadPrefLocation();
        return m;
    }
    // Loads the store and opens the dialog on it.
    TfrmPrefs& open(const LocaleInfo& locale = LocaleInfo::englishUS()) {
        // The dialog works on this member, and tests read it after Cancel or a refused OK to see
        // what reached the in-memory settings.
        config = manager(locale);
        config->LoadSettings(settings::kAllSections);
        // The help callback records each topic it is given, for the F1 test to compare.
        services = ui::prefsServicesFrom(*config, boxes, registry, "Zelvane", false,
                                         [this](const std::string& t) { topics.push_back(t); });
        // The window's place is a value of its own, kept apart from the settings compared.
        services.loadFormPosition = nullptr;
        services.saveFormPosition = nullptr;
        // A test sets tweak before open to replace services, such as the font, colour and folder
        // choosers, so no chooser window opens.
        if (tweak)
            tweak(services);
        dialog = std::make_unique<TfrmPrefs>(services);
        // The dialog is shown so that visibility, focus and key presses behave as on screen.
        dialog->show();
        return *dialog;
    }
    // Every file the store is kept in, by path.
    std::map<std::string, std::string> storeFiles() const {
        std::map<std::string, std::string> files;
        // Only files that exist are recorded, so a file the dialog creates shows in
        // expectSameStore as written.
        for (const std::string& path :
             {registry.hivePath(platform::RegRoot::CurrentUser),
              registry.hivePath(platform::RegRoot::LocalMachine), roamingIni(), localIni(),
              commonIni()})
            if (std::filesystem::exists(path))
                files[path] = readFile(path);
        return files;
    }
    // The store's files are unchanged; a difference is shown as the lines that differ.
    void expectSameStore(const std::map<std::string, std::string>& before) const {
        const auto after = storeFiles();
        // A file present only afterwards was created by the dialog.
        for (const auto& [path, text] : after)
            if (!before.count(path))
                ADD_FAILURE() << path << " was written";
        for (const auto& [path, text] : before) {
            const auto found = after.find(path);
            if (found == after.end()) {
                ADD_FAILURE() << path << " is gone";
                continue;
            }
            std::istringstream was(text), now(found->second);
            std::string a, b;
            int line = 0;
            // Lines are compared in step, and the first difference in a file ends that file's
            // check. A file with an extra line fails on the line where the other ran out.
            while (true) {
                const bool moreA = static_cast<bool>(std::getline(was, a));
                const bool moreB = static_cast<bool>(std::getline(now, b));
                ++line;
                if (!moreA && !moreB)
                    break;
                if (moreA != moreB || a != b) {
                    ADD_FAILURE() << path << " line " << line << ": was [" << a << "] now [" << b
                                  << "]";
                    break;
                }
            }
        }
    }
    // The store as a fresh start of the program reads it.
    std::unique_ptr<TConfigManager> reloaded(const LocaleInfo& locale = LocaleInfo::englishUS()) {
        // A new manager reads the files again, so a value seen here was saved, not merely held in
        // config.
        auto c = manager(locale);
        c->LoadSettings(settings::kAllSections);
        return c;
    }

    template <typename T>
    T* find(const char* name) {
        // Widgets are found by object name. A missing name is reported with the name, and null is
        // returned.
        T* widget = dialog->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Only push buttons go through click; the margin tool buttons are clicked with QTest directly.
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void showPage(const char* page, int tab = 0) {
        auto* pages = find<QListWidget>("lstPages");
        // The list entry must match the page text exactly. The Reports tab is set on every call,
        // so showPage(page) also puts Reports back on its first tab.
        pages->setCurrentItem(pages->findItems(QString::fromUtf8(page), Qt::MatchExactly).at(0));
        find<QTabWidget>("tabReports")->setCurrentIndex(tab);
    }
    void setText(const char* edit, const char* text) {
        find<QLineEdit>(edit)->setText(QString::fromUtf8(text));
    }

    std::unique_ptr<TConfigManager> config;
    ui::PrefsServices services;
    // Empty unless a test sets it before open.
    std::function<void(ui::PrefsServices&)> tweak;
    std::vector<std::string> topics;
    std::unique_ptr<TfrmPrefs> dialog;
};

// ---- what reaches the store

struct StoreCase {
    const char* name;
    const char* prefLocation;  // empty: the registry
    // Chooses the German locale for both writing the store and opening the dialog.
    bool german;
};

class PrefsRoundTrip : public PrefsDialogTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(PrefsRoundTrip, OkWithoutEditsLeavesTheStoreByteForByte) {
    // An empty location leaves the store in the registry; otherwise the location file is written
    // first.
    if (*GetParam().prefLocation)
        writePrefLocation(GetParam().prefLocation);
    const LocaleInfo locale = GetParam().german ? LocaleInfo::germanDE() : LocaleInfo::englishUS();
    storeDistinctSettings(locale);
    const auto before = storeFiles();
    // A non-empty file list keeps the byte comparison from passing on nothing.
    ASSERT_FALSE(before.empty());

    // OK with no edits must read every setting into the controls and write back the same bytes.
    // That includes margins such as 1.125 and 0.0625, font styles, full colour values and, in
    // German, the decimal comma.
    open(locale);
    click("btnOK");
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    expectSameStore(before);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsRoundTrip,
    ::testing::Values(StoreCase{"RegistryEnglish", "", false},
                      StoreCase{"RegistryGerman", "", true},
                      StoreCase{"IniEnglish", "[Preferences]\nLocation=1\n", false},
                      StoreCase{"IniGerman", "[Preferences]\nLocation=1\n", true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrefsDialogTest, CancelWritesNothingWhateverWasEdited) {
    storeDistinctSettings(LocaleInfo::englishUS());
    const auto before = storeFiles();
    open();
    // The count, margin, box and list are all edited before Cancel, so any one of them reaching
    // the store would show.
    setText("edtBackupCount", "3");
    setText("edtLeftMargin", "2");
    find<QCheckBox>("ckbxBackupOnSave")->setChecked(true);
    find<QComboBox>("cmbxMenuStyle")->setCurrentIndex(0);
    click("btnCancel");
    EXPECT_EQ(QDialog::Rejected, dialog->result());
    expectSameStore(before);
    // The in-memory settings also keep the stored 12 and the unticked box, so edits reach config
    // only through OK or Apply.
    EXPECT_EQ(12, config->BackupCount);
    EXPECT_FALSE(config->BackupOnSave);
}

TEST_F(PrefsDialogTest, ApplyThenCancelKeepsTheAppliedValues) {
    open();
    setText("edtBackupCount", "7");
    find<QCheckBox>("ckbxBackupOnSave")->setChecked(true);
    // Apply saves and leaves the dialog open. The later Cancel does not undo it: a fresh read
    // gives 7, not the 9 typed afterwards.
    click("btnApply");
    EXPECT_TRUE(dialog->isVisible());
    setText("edtBackupCount", "9");
    click("btnCancel");
    const auto stored = reloaded();
    EXPECT_EQ(7, stored->BackupCount);
    EXPECT_TRUE(stored->BackupOnSave);
}

TEST_F(PrefsDialogTest, EditedControlsReachTheirSettings) {
    // The colour and folder choosers return fixed values, and the folder chooser also checks the
    // title it is opened with.
    tweak = [](ui::PrefsServices& s) {
        s.chooseColour = [](QWidget*, std::int32_t) { return std::optional<std::int32_t>(0x00C0FFEE); };
        s.chooseFolder = [](QWidget*, const std::string& title, const std::string&) {
            EXPECT_EQ("Select a Backup Destination", title);
            return std::optional<std::string>("/srv/backups/");
        };
    };
    open();
    find<QComboBox>("cmbxMenuStyle")->setCurrentIndex(5);
    // Index 1 enables the path controls, as the enabling test shows. The folder button is clicked
    // only after this.
    find<QComboBox>("cmbxBackupLocation")->setCurrentIndex(1);
    click("btnBackupPath");
    EXPECT_EQ(QStringLiteral("/srv/backups/"), find<QLineEdit>("edtBackupPath")->text());
    click("btnProposedPlanPrincColor");
    find<QComboBox>("cmbxAlterPaymentPattern")->setCurrentIndex(4);
    setText("edtFooterLine3", "Page bottom");
    // Row 1 of the consolidation list is stored as ConsolidationReportFontsIdx 1.
    find<QListWidget>("lstConReports")->setCurrentRow(1);
    find<QCheckBox>("ckbxShowQuickStart")->setChecked(false);
    click("btnOK");

    const auto stored = reloaded();
    EXPECT_EQ(5, stored->MenuStyle);
    EXPECT_EQ(1, stored->BackupLocation);
    EXPECT_EQ("/srv/backups/", stored->BackupFolder);
    EXPECT_EQ(0x00C0FFEE, stored->ProposedPlanPrincColor);
    EXPECT_EQ(4, stored->AlterPaymentPattern);
    EXPECT_EQ("Page bottom", stored->PermanentFooterLine[2]);
    EXPECT_EQ(1, stored->ConsolidationReportFontsIdx);
    // The guide's own setting holds the opposite of the box.
    EXPECT_FALSE(app::QuickStartAtStartup(registry, settings::kProductName));
}

// ---- the checks of the entries

TEST_F(PrefsDialogTest, DaysZeroIsStoredAsOneAndTheLabelFollowsTheBox) {
    // The label follows the number typed, "day" for 1 and "days" for 0. OK then stores a 0 as 1.
    open();
    auto* label = find<QLabel>("lblDays");
    setText("edtDays", "1");
    EXPECT_EQ(QStringLiteral("day"), label->text());
    setText("edtDays", "0");
    EXPECT_EQ(QStringLiteral("days"), label->text());
    click("btnOK");
    EXPECT_EQ(1, reloaded()->Days);
}

TEST_F(PrefsDialogTest, ABackupCountOutsideOneTo999IsRefusedAndNothingSaved) {
    storeDistinctSettings(LocaleInfo::englishUS());
    // An empty entry, letters, 0 and 5000 are each refused the same way.
    for (const char* count : {"", "abc", "0", "5000"}) {
        SCOPED_TRACE(count);
        const auto before = storeFiles();
        // Each pass opens a new dialog on a fresh load, replacing the previous one.
        open();
        showPage("Startup");
        setText("edtBackupCount", count);
        find<QCheckBox>("ckbxBackupOnSave")->setChecked(true);
        ExpectedBox box;
        box.caption = "Error";
        box.textContains = "number of backups to keep";
        box.icon = MsgIcon::Warning;
        boxes.expect(box);
        // A refused OK shows a warning box captioned "Error", keeps the dialog open, and puts
        // focus on the count box. It also moves from the Startup page to stack page 1, where that
        // box lives.
        click("btnOK");
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), find<QLineEdit>("edtBackupCount"));
        EXPECT_EQ(1, find<QStackedWidget>("pgcPages")->currentIndex());
        expectSameStore(before);
        // The ticked box did not reach the in-memory settings either.
        EXPECT_FALSE(config->BackupOnSave);
    }
}

TEST_F(PrefsDialogTest, MarginBoxesStepFilterAndReadInTheUsersLocale) {
    open();
    setText("edtLeftMargin", "0.1");
    // Down steps by 0.1, so 0.1 goes to 0. A second click leaves 0, since the margin never goes
    // below zero.
    QTest::mouseClick(find<QToolButton>("btnLeftMarginDown"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("0"), find<QLineEdit>("edtLeftMargin")->text());
    QTest::mouseClick(find<QToolButton>("btnLeftMarginDown"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("0"), find<QLineEdit>("edtLeftMargin")->text());

    // A pasted negative margin becomes 0; typed letters and signs are dropped.
    setText("edtRightMargin", "-3");
    EXPECT_EQ(QStringLiteral("0"), find<QLineEdit>("edtRightMargin")->text());
    auto* top = find<QLineEdit>("edtTopMargin");
    top->clear();
    // In English only digits and the period are kept from typed text, so the letters, the minus
    // sign and the comma are dropped, leaving 1.25.
    QTest::keyClicks(top, QStringLiteral("1a-,.25x"));
    EXPECT_EQ(QStringLiteral("1.25"), top->text());
    EXPECT_EQ(7, top->maxLength());
    // Up adds 0.1 (1.25 to 1.35), and the Down that follows takes it back to the 1.25 that is
    // stored.
    QTest::keyClick(top, Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("1.35"), top->text());
    QTest::keyClick(top, Qt::Key_Down);
    click("btnOK");
    const auto stored = reloaded();
    EXPECT_EQ(0.0, stored->LeftMargin);
    EXPECT_EQ(0.0, stored->RightMargin);
    EXPECT_EQ(1.25, stored->TopMargin);
}

TEST_F(PrefsDialogTest, GermanMarginsTakeTheCommaAndStoreWithIt) {
    open(LocaleInfo::germanDE());
    // The stored 0.5 is shown with the German decimal comma.
    EXPECT_EQ(QStringLiteral("0,5"), find<QLineEdit>("edtLeftMargin")->text());
    auto* left = find<QLineEdit>("edtLeftMargin");
    left->clear();
    // Here the period is dropped and the comma kept, the reverse of English.
    QTest::keyClicks(left, QStringLiteral("0.,75"));
    EXPECT_EQ(QStringLiteral("0,75"), left->text());
    QTest::mouseClick(find<QToolButton>("btnBottomMarginUp"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("0,3"), find<QLineEdit>("edtBottomMargin")->text());
    click("btnOK");
    // The store must be read back in German to give 0.75 and 0.3.
    const auto stored = reloaded(LocaleInfo::germanDE());
    EXPECT_EQ(0.75, stored->LeftMargin);
    EXPECT_EQ(0.3, stored->BottomMargin);
}

TEST_F(PrefsDialogTest, MarginsThatLeaveNoRoomToPrintAreRefused) {
    open();
    // Together these margins leave no width to print. OK is refused, focus goes to the left
    // margin, and the store keeps its 0.5.
    setText("edtLeftMargin", "4.5");
    setText("edtRightMargin", "4");
    boxes.expect("Error", "The Left and Right margins leave no room to print across the page.",
                 MsgIcon::Warning);
    click("btnOK");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), find<QLineEdit>("edtLeftMargin"));
    EXPECT_EQ(0.5, reloaded()->LeftMargin);
}

// ---- fonts

TEST_F(PrefsDialogTest, TheReportListChoosesTheFontsAndWhetherTotalsCanBeEdited) {
    open();
    // The chosen row decides which report's fonts the samples show and whether that report has a
    // totals font to edit. Samples read " name:  ABC abc 123 ".
    auto* list = find<QListWidget>("lstElimReports");
    list->setCurrentRow(1);  // Monthly Payment Only
    EXPECT_FALSE(find<QPushButton>("btnElimTotalsFont")->isEnabled());
    EXPECT_FALSE(find<QWidget>("pnlElimTotalsFontSample")->isEnabled());
    list->setCurrentRow(5);  // Calendar
    EXPECT_TRUE(find<QPushButton>("btnElimTotalsFont")->isEnabled());
    EXPECT_EQ(QStringLiteral(" Lucida Console:  ABC abc 123 "),
              find<QLabel>("lblElimBodyFontSample")->text());
    EXPECT_TRUE(find<QLabel>("lblElimBodyFontSample")->font().italic());
    list->setCurrentRow(6);  // Summary
    EXPECT_EQ(QStringLiteral(" Tahoma:  ABC abc 123 "),
              find<QLabel>("lblElimBodyFontSample")->text());
}

TEST_F(PrefsDialogTest, AChosenFontIsKeptWithoutStrikeOutWithinItsSizeLimits) {
    std::vector<ui::FontSizeLimits> limits;
    tweak = [&limits](ui::PrefsServices& s) {
        // Each call records its size limits and returns Courier, bold and struck out, with the
        // size and colour passed in.
        s.chooseFont = [&limits](QWidget*, const TFontRec& font, ui::FontSizeLimits l) {
            limits.push_back(l);
            TFontRec chosen = font;
            chosen.Name = "Courier";
            chosen.Style = TFontRec::kBold | TFontRec::kStrikeOut;
            return std::optional<TFontRec>(chosen);
        };
    };
    open();
    find<QListWidget>("lstElimReports")->setCurrentRow(5);  // Calendar
    // The buttons are clicked in the order of the expected limits below: body, page information,
    // debt information, custom header, consolidation header.
    click("btnElimBodyFont");
    EXPECT_EQ(QStringLiteral(" Courier:  ABC abc 123 "),
              find<QLabel>("lblElimBodyFontSample")->text());
    click("btnPageInfoFont");
    click("btnDebtInfoFont");
    click("btnCustomHeaderFont");
    click("btnConHeaderFont");
    click("btnOK");

    const struct {
        int smallest, largest;
    } expected[] = {{8, 13}, {6, 10}, {8, 14}, {8, 24}, {8, 14}};
    ASSERT_EQ(std::size(expected), limits.size());
    for (std::size_t i = 0; i < limits.size(); ++i) {
        EXPECT_EQ(expected[i].smallest, limits[i].smallest) << i;
        EXPECT_EQ(expected[i].largest, limits[i].largest) << i;
    }
    const auto stored = reloaded();
    // Strike-out is removed and bold kept. Size 11 and colour 0 are the values the calendar body
    // font was passed with.
    EXPECT_EQ((TFontRec{"Courier", 0, 11, TFontRec::kBold}),
              stored->reportFont("FontElimCalendarBody"));
    EXPECT_EQ(TFontRec::kBold, stored->PageInformationFooterFont.Style);
    EXPECT_EQ("Courier", stored->reportFont("FontConScheduleHeader").Name);
    // The summary's fonts were not touched through the calendar's entry.
    EXPECT_EQ("Tahoma", stored->reportFont("FontElimSummaryBody").Name);
}

TEST_F(PrefsDialogTest, ACancelledFontChoiceChangesNothing) {
    tweak = [](ui::PrefsServices& s) {
        // An empty optional stands for a cancelled chooser.
        s.chooseFont = [](QWidget*, const TFontRec&, ui::FontSizeLimits) {
            return std::optional<TFontRec>();
        };
    };
    open();
    click("btnLabelFont");
    EXPECT_EQ(QStringLiteral(" Tahoma:  ABC abc 123 "), find<QLabel>("lblLabelFontSample")->text());
}

// ---- what is enabled and shown

TEST_F(PrefsDialogTest, ControlsFollowTheBoxesThatGovernThem) {
    open();
    const auto enabled = [this](const char* name) { return find<QWidget>(name)->isEnabled(); };
    find<QCheckBox>("ckbxEvery")->setChecked(false);
    EXPECT_FALSE(enabled("edtDays"));
    find<QCheckBox>("ckbxEvery")->setChecked(true);
    EXPECT_TRUE(enabled("edtDays"));

    find<QComboBox>("cmbxBackupLocation")->setCurrentIndex(0);
    EXPECT_FALSE(enabled("edtBackupPath") || enabled("btnBackupPath") || enabled("lblBackupPath"));
    find<QComboBox>("cmbxBackupLocation")->setCurrentIndex(1);
    EXPECT_TRUE(enabled("edtBackupPath") && enabled("btnBackupPath") && enabled("lblBackupPath"));

    // The page information font is disabled only while all three of these boxes are unticked;
    // ticking any one enables it again.
    for (const char* box : {"ckbxPrintDate", "ckbxPageNumbers", "ckbxReportName"})
        find<QCheckBox>(box)->setChecked(false);
    EXPECT_FALSE(enabled("btnPageInfoFont"));
    find<QCheckBox>("ckbxPageNumbers")->setChecked(true);
    EXPECT_TRUE(enabled("btnPageInfoFont"));

    find<QCheckBox>("ckbxUseCustomHeader")->setChecked(false);
    EXPECT_FALSE(enabled("edtHeaderLine2") || enabled("btnCustomHeaderFont"));
    find<QCheckBox>("ckbxUseCustomFooter")->setChecked(false);
    EXPECT_FALSE(enabled("edtFooterLine1") || enabled("btnCustomFooterFont"));
    find<QCheckBox>("ckbxUseTempFooter")->setChecked(false);
    EXPECT_FALSE(enabled("btnTempFooterFont"));
    // Turning the custom and temporary boxes off leaves the personal header font enabled.
    EXPECT_TRUE(enabled("btnPersHeaderFont"));
}

TEST_F(PrefsDialogTest, CaptionsCarryTheDisplayNameAndACustomizationCanHideTheSplashBox) {
    tweak = [](ui::PrefsServices& s) {
        s.displayName = "Acme Planner";
        s.hideSplashScreenOption = true;
    };
    open();
    EXPECT_EQ(QStringLiteral("Acme Planner Preferences"), dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("Backup when Acme Planner starts"),
              find<QCheckBox>("ckbxBackupOnStart")->text());
    EXPECT_EQ(QStringLiteral("Backup when Acme Planner closes"),
              find<QCheckBox>("ckbxBackupOnClose")->text());
    // The Startup page is shown first, because isVisible is false for any widget on a hidden page.
    showPage("Startup");
    EXPECT_FALSE(find<QCheckBox>("ckbxShowSplash")->isVisible());
    // The option hides the box for all users along with the splash box, while the quick start box
    // stays.
    EXPECT_FALSE(find<QCheckBox>("ckbxAllUsersSame")->isVisible());
    EXPECT_TRUE(find<QCheckBox>("ckbxShowQuickStart")->isVisible());
}

TEST_F(PrefsDialogTest, PagesAreListedSortedAndOpenOnTheirFirstTab) {
    open();
    QStringList pages;
    for (int i = 0; i < find<QListWidget>("lstPages")->count(); ++i)
        pages << find<QListWidget>("lstPages")->item(i)->text();
    // Pages are listed in sorted order whatever order they are built in.
    EXPECT_EQ(QStringLiteral("Appearance|Backup|File Paths|Reports|Startup"), pages.join(u'|'));
    auto* tabs = find<QTabWidget>("tabReports");
    QStringList tabTexts;
    for (int i = 0; i < tabs->count(); ++i)
        tabTexts << tabs->tabText(i);
    // The ampersands are the tabs' keyboard mnemonics.
    EXPECT_EQ(QStringLiteral("&Reports|&Headers|&Footers|F&onts|&Graphs|&Calc"), tabTexts.join(u'|'));
    EXPECT_EQ(0, tabs->currentIndex());
    EXPECT_EQ(0, find<QStackedWidget>("pgcPages")->currentIndex());
}

// ---- help and the keyboard

TEST_F(PrefsDialogTest, F1OpensTheTopicOfThePageAndTab) {
    open();
    const struct {
        const char* page;
        int tab;
        const char* topic;
    } cases[] = {
        {"Appearance", 0, "Appearance"},          {"Backup", 0, "Backup.htm"},
        {"File Paths", 0, "File_Paths.htm"},      {"Startup", 0, "Startup.htm"},
        {"Reports", 0, "Report_Preferences.htm"}, {"Reports", 1, "Headers.htm"},
        {"Reports", 2, "Footers.htm"},            {"Reports", 3, "Fonts.htm"},
        {"Reports", 4, "Graphs.htm"},             {"Reports", 5, "Calc.htm"},
    };
    for (const auto& c : cases) {
        showPage(c.page, c.tab);
        // Topics are cleared for each case, so exactly one topic must come from each F1.
        topics.clear();
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_EQ(std::vector<std::string>{c.topic}, topics) << c.page << " " << c.tab;
    }
}

TEST_F(PrefsDialogTest, EveryPageIsNamedForScreenReadersAndReachedByTab) {
    open();
    // Each page, and then each of the six Reports tabs, is shown before its walk, so the walk
    // covers the controls of that page.
    for (const char* page : {"Appearance", "Backup", "File Paths", "Startup"}) {
        showPage(page);
        EXPECT_EQ(QStringList(), testing_support::unnamedControls(dialog.get())) << page;
        EXPECT_EQ(QStringList(), testing_support::controlsOutsideTheTabChain(dialog.get()))
            << page;
    }
    for (int tab = 0; tab < 6; ++tab) {
        showPage("Reports", tab);
        EXPECT_EQ(QStringList(), testing_support::unnamedControls(dialog.get())) << tab;
        EXPECT_EQ(QStringList(), testing_support::controlsOutsideTheTabChain(dialog.get()))
            << tab;
    }
}

TEST_F(PrefsDialogTest, TheWindowKeepsItsPlaceBetweenOpenings) {
    open();
    // These services keep the position callbacks from prefsServicesFrom, which open() cleared, and
    // pass no help callback.
    services = ui::prefsServicesFrom(*config, boxes, registry, "Zelvane", false, nullptr);
    dialog = std::make_unique<TfrmPrefs>(services);
    dialog->show();
    dialog->move(140, 90);
    click("btnCancel");
    // The place was kept through Cancel: a new dialog on the same services opens where the last
    // one was moved.
    dialog = std::make_unique<TfrmPrefs>(services);
    dialog->show();
    EXPECT_EQ(QPoint(140, 90), dialog->pos());
}

}  // namespace
