#pragma once

// The preferences dialog: the program-wide settings on five pages (appearance, backup,
// file paths, reports with six tabs, start-up). It works on copies: the controls and the
// dialog's own fonts are filled from the configuration when it is made, and only OK and
// Apply write them back and save every section. Cancel and the close box copy nothing.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "settings/config_manager.h"
#include "ui/prefs/prefs_rules.h"
#include "ui/prefs/prefs_services.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace ui {

class FontSamplePanel;
class PatternSample;

class TfrmPrefs : public QDialog {
    Q_OBJECT

  public:
    // The services' configuration and boxes must outlive the dialog.
    explicit TfrmPrefs(const PrefsServices& services, QWidget* parent = nullptr);
    ~TfrmPrefs() override;

    // OK and Apply: checks the entries, writes every control back and saves all settings.
    // False when an entry was refused (its box shown, the focus in it, nothing written).
    bool btnOKClick();
    void btnApplyClick();
    void btnCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    // One font button with the font it edits and its sample.
    struct FontButton {
        QPushButton* button = nullptr;
        FontSamplePanel* sample = nullptr;
        settings::TFontRec* font = nullptr;
        FontSizeLimits limits;
    };
    // One colour and pattern group of the graphs and calculator tabs.
    struct ColourGroup {
        std::int32_t settings::TConfigManager::*colour;
        std::int32_t settings::TConfigManager::*pattern;
        QPushButton* button = nullptr;
        QComboBox* patterns = nullptr;
        PatternSample* shape = nullptr;
    };
    struct CheckBinding {
        QCheckBox* box;
        bool settings::TConfigManager::*setting;
    };

    // Page building (frm_prefs_pages.cpp).
    QWidget* makeAppearancePage();
    QWidget* makeBackupPage();
    QWidget* makeFilePathsPage();
    QWidget* makeReportsPage();
    QWidget* makeStartupPage();
    QWidget* makeReportsTab();
    QWidget* makeHeadersTab();
    QWidget* makeFootersTab();
    QWidget* makeFontsTab();
    QWidget* makeColourTab(const char* tabName, std::vector<int> groups);
    QCheckBox* addCheck(QWidget* parent, const char* name, const QString& text,
                        bool settings::TConfigManager::*setting);
    FontButton& addFontButton(QWidget* parent, const char* name, const QString& text,
                              settings::TFontRec* font, FontSizeLimits limits,
                              SampleKind kind = SampleKind::Plain);
    QLineEdit* addMarginBox(QWidget* parent, const char* name);
    // A font button with its sample to its right.
    QHBoxLayout* fontRow(FontButton& font);
    // "Custom Header" or "Custom Footer": the check box, the three lines and their font.
    QCheckBox* addCustomLines(QWidget* parent, QVBoxLayout* layout, const char* kind,
                              bool settings::TConfigManager::*use, std::array<QLineEdit*, 3>& lines,
                              settings::TFontRec* font, FontButton*& button);

    void fillControls();
    void FormShow();
    void fillSamples();
    void UpdateFontPointers();
    void EnableDisable();
    void fontButtonClick(FontButton& font);
    void colourButtonClick(ColourGroup& group);
    void browseFolder(QLineEdit* edit, const char* title);
    void stepMargin(QLineEdit* edit, double delta);
    void showField(PrefsField field);
    void writeBack(const PrefsNumbers& numbers);
    void showHelp();

    PrefsServices services_;
    settings::TConfigManager& config_;
    bool shown_ = false;
    bool closed_ = false;

    // The dialog's own copies of every font, written back by OK and Apply.
    settings::TFontRec debtInfoFont_, labelFont_, editFont_, buttonFont_;
    settings::TFontRec persHeaderFont_, customHeaderFont_, permFooterFont_, tempFooterFont_,
        pageInfoFont_;
    std::array<settings::TFontRec, settings::kReportSectionFonts> reportFonts_;

    std::vector<CheckBinding> checks_;
    std::vector<std::unique_ptr<FontButton>> fontButtons_;
    std::vector<ColourGroup> colourGroups_;

    QListWidget* lstPages_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QTabWidget* tabReports_ = nullptr;

    // Appearance
    QComboBox* cmbxMenuStyle_ = nullptr;
    QComboBox* cmbxMenuAnimation_ = nullptr;
    // Backup
    QCheckBox* ckbxEvery_ = nullptr;
    QLineEdit* edtDays_ = nullptr;
    QLabel* lblDays_ = nullptr;
    QLineEdit* edtBackupCount_ = nullptr;
    QComboBox* cmbxBackupLocation_ = nullptr;
    QLabel* lblBackupPath_ = nullptr;
    QLineEdit* edtBackupPath_ = nullptr;
    QPushButton* btnBackupPath_ = nullptr;
    // File Paths
    QLineEdit* edtErrorPath_ = nullptr;
    // Reports
    QLineEdit* edtLeftMargin_ = nullptr;
    QLineEdit* edtRightMargin_ = nullptr;
    QLineEdit* edtTopMargin_ = nullptr;
    QLineEdit* edtBottomMargin_ = nullptr;
    QCheckBox* ckbxPrintDate_ = nullptr;
    QCheckBox* ckbxPageNumbers_ = nullptr;
    QCheckBox* ckbxReportName_ = nullptr;
    FontButton* pageInfo_ = nullptr;
    // Headers and footers
    QCheckBox* ckbxUseCustomHeader_ = nullptr;
    std::array<QLineEdit*, 3> edtHeaderLines_{};
    FontButton* customHeader_ = nullptr;
    QCheckBox* ckbxUseTempFooter_ = nullptr;
    FontButton* tempFooter_ = nullptr;
    QCheckBox* ckbxUseCustomFooter_ = nullptr;
    std::array<QLineEdit*, 3> edtFooterLines_{};
    FontButton* customFooter_ = nullptr;
    // Fonts
    QListWidget* lstElimReports_ = nullptr;
    QListWidget* lstConReports_ = nullptr;
    std::array<FontButton*, 3> elimFonts_{};
    std::array<FontButton*, 3> conFonts_{};
    QLabel* lblElimTotals_ = nullptr;
    // Startup
    QCheckBox* ckbxShowQuickStart_ = nullptr;
    QCheckBox* ckbxShowSplash_ = nullptr;
    QCheckBox* ckbxAllUsersSame_ = nullptr;

    QPushButton* btnOK_ = nullptr;
    QPushButton* btnApply_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

// Shows the preferences modally over `owner`. The caller reloads the settings afterwards,
// whatever the result.
void runPrefs(QWidget* owner, const PrefsServices& services);

}  // namespace ui
