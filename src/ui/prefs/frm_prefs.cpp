/*
 * The Preferences dialog: a list of pages on the left switches a stacked widget of five pages, and
 * settings reach config_ only when OK or Apply passes the number checks. Fonts are edited in the
 * dialog's own copies, and the report font buttons point into reportFonts_ through
 * UpdateFontPointers. writeBack copies everything into config_ only after ReadPrefsNumbers has
 * accepted the number texts, and SaveSettings follows. The pages are built before the numbered
 * setup steps, which use their controls and binding lists. Choosers, message boxes, help and the
 * stored form position come from PrefsServices, and runPrefs shows the dialog modally.
 */
#include "ui/prefs/frm_prefs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cassert>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_dialog_placement.h"
#include "app/widgets/qt_screen_fonts.h"
#include "ui/prefs/pref_samples.h"

namespace ui {
namespace {

constexpr int kDesignedWidth = 720;
constexpr int kDesignedHeight = 520;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

std::string text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The colour's swatch on its button.
void showSwatch(QPushButton* button, std::int32_t colour) {
    QPixmap swatch(40, 14);
    swatch.fill(app::colorFromStored(colour));
    button->setIconSize(swatch.size());
    button->setIcon(QIcon(swatch));
}

// An edit box's background as its state shows it.
void paintEdit(QLineEdit* edit, bool enabled) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(
                                         enabled ? QPalette::Base : QPalette::Button));
    edit->setPalette(palette);
    edit->setEnabled(enabled);
}

}  // namespace

TfrmPrefs::TfrmPrefs(const PrefsServices& services, QWidget* parent)
    : QDialog(parent), services_(services), config_(*services.config) {
    // Both services are required: config_ is used everywhere, and boxes is dereferenced for every
    // message.
    assert(services_.config != nullptr && services_.boxes != nullptr);
    setObjectName(QStringLiteral("frmPrefs"));

    // The dialog's own font copies.
    debtInfoFont_ = config_.DebtInfoFont;
    labelFont_ = config_.LabelFont;
    editFont_ = config_.EditFont;
    buttonFont_ = config_.ButtonFont;
    persHeaderFont_ = config_.PersHeaderFont;
    customHeaderFont_ = config_.CustomHeaderFont;
    permFooterFont_ = config_.PermFooterFont;
    tempFooterFont_ = config_.TempFooterFont;
    pageInfoFont_ = config_.PageInformationFooterFont;
    reportFonts_ = config_.ReportFonts;

    lstPages_ = new QListWidget(this);
    lstPages_->setObjectName(QStringLiteral("lstPages"));
    lstPages_->setAccessibleName(QStringLiteral("Pages"));
    lstPages_->setFixedWidth(120);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pgcPages"));
    // In the order of the sorted page list.
    pages_->addWidget(makeAppearancePage());
    pages_->addWidget(makeBackupPage());
    pages_->addWidget(makeFilePathsPage());
    pages_->addWidget(makeReportsPage());
    pages_->addWidget(makeStartupPage());

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    // Apply and Cancel are not auto-default buttons, so Enter always goes to OK.
    btnOK_->setDefault(true);
    btnApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    btnApply_->setObjectName(QStringLiteral("btnApply"));
    btnApply_->setAutoDefault(false);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setAutoDefault(false);

    auto* body = new QHBoxLayout;
    body->addWidget(lstPages_);
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addLayout(app::makeButtonRow({btnOK_, btnApply_, btnCancel_},
                                         config_.ButtonAlignment));
    resize(kDesignedWidth, kDesignedHeight);

    // 1. the menu lists
    for (const char* name : kMenuStyleNames)
        cmbxMenuStyle_->addItem(QString::fromUtf8(name));
    for (const char* name : kMenuAnimationNames)
        cmbxMenuAnimation_->addItem(QString::fromUtf8(name));
    // The lists are filled before fillControls, which picks entries through ListEntry against
    // count().
    for (ColourGroup& group : colourGroups_)
        for (const char* name : kPatternNames)
            group.patterns->addItem(QString::fromUtf8(name));
    // 2. the settings into the controls
    fillControls();
    // 3. the fonts of the chosen reports
    UpdateFontPointers();
    // 4. caption
    setWindowTitle(qs(services_.displayName + " Preferences"));
    // 5. first tab, first page
    tabReports_->setCurrentIndex(0);
    for (const char* name : kPrefsPages)
        lstPages_->addItem(QString::fromUtf8(name));
    // The first page is chosen before the connections below exist, so choosing it triggers no
    // handler.
    lstPages_->setCurrentRow(0);
    pages_->setCurrentIndex(0);

    // The connections are made after fillControls, so filling the controls calls none of these
    // handlers; EnableDisable first runs at FormShow.
    connect(lstPages_, &QListWidget::currentRowChanged, pages_, &QStackedWidget::setCurrentIndex);
    connect(ckbxEvery_, &QCheckBox::toggled, this, [this] { EnableDisable(); });
    connect(cmbxBackupLocation_, &QComboBox::currentIndexChanged, this,
            [this] { EnableDisable(); });
    connect(edtDays_, &QLineEdit::textChanged, this,
            [this](const QString& days) { lblDays_->setText(qs(DaysLabel(days.toStdString()))); });
    for (std::size_t i = 0; i < colourGroups_.size(); ++i) {
        connect(colourGroups_[i].button, &QPushButton::clicked, this,
                [this, i] { colourButtonClick(colourGroups_[i]); });
        connect(colourGroups_[i].patterns, &QComboBox::currentIndexChanged, this, [this, i](int p) {
            // -1 means no entry is chosen, and the shape then keeps its pattern.
            if (p >= 0)
                colourGroups_[i].shape->setPattern(p);
        });
    }
    // The dialog closes only when btnOKClick accepted the numbers; after a refusal it stays open.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (btnOKClick())
            accept();
    });
    connect(btnApply_, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

TfrmPrefs::~TfrmPrefs() = default;

void TfrmPrefs::fillControls() {
    const platform::LocaleInfo& locale = config_.locale();
    for (const CheckBinding& check : checks_)
        check.box->setChecked(config_.*check.setting);
    // A stored index the list does not have shows no entry, and writeBack's keepIndex then keeps
    // the stored value.
    cmbxMenuStyle_->setCurrentIndex(ListEntry(config_.MenuStyle, cmbxMenuStyle_->count()));
    cmbxMenuAnimation_->setCurrentIndex(
        ListEntry(config_.MenuAnimation, cmbxMenuAnimation_->count()));
    edtDays_->setText(QString::number(config_.Days));
    // The label is set here because the textChanged connection does not exist yet.
    lblDays_->setText(qs(DaysLabel(text(edtDays_))));
    edtBackupCount_->setText(QString::number(config_.BackupCount));
    cmbxBackupLocation_->setCurrentIndex(
        ListEntry(config_.BackupLocation, cmbxBackupLocation_->count()));
    edtBackupPath_->setText(qs(config_.BackupFolder));
    edtErrorPath_->setText(qs(config_.ErrorPathV));
    edtLeftMargin_->setText(qs(MarginText(config_.LeftMargin, locale)));
    edtRightMargin_->setText(qs(MarginText(config_.RightMargin, locale)));
    edtTopMargin_->setText(qs(MarginText(config_.TopMargin, locale)));
    edtBottomMargin_->setText(qs(MarginText(config_.BottomMargin, locale)));
    for (std::size_t i = 0; i < 3; ++i) {
        edtHeaderLines_[i]->setText(qs(config_.PermanentHeaderLine[i]));
        edtFooterLines_[i]->setText(qs(config_.PermanentFooterLine[i]));
    }
    lstElimReports_->setCurrentRow(
        ReportListEntry(ReportFontList::Elimination, config_.TimedDebtElimReportFontsIdx));
    lstConReports_->setCurrentRow(
        ReportListEntry(ReportFontList::Consolidation, config_.ConsolidationReportFontsIdx));
    for (ColourGroup& group : colourGroups_) {
        group.shape->setColour(config_.*group.colour);
        group.shape->setPattern(config_.*group.pattern);
        showSwatch(group.button, config_.*group.colour);
    }
    // The box is unchecked when there is no quickStartAtStartup service.
    ckbxShowQuickStart_->setChecked(services_.quickStartAtStartup && services_.quickStartAtStartup());
    ckbxAllUsersSame_->setChecked(config_.AllUsersSame);
}

void TfrmPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmPrefs::FormShow() {
    ckbxAllUsersSame_->hide();
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    // The dialog is centred when there is no loader or the loader reports no stored position.
    if (!services_.loadFormPosition || !services_.loadFormPosition(*this))
        app::centreOnScreen(*this);
    fillSamples();
    // The stored patterns; a pattern outside the list shows none and stays as stored.
    for (ColourGroup& group : colourGroups_)
        group.patterns->setCurrentIndex(
            ListEntry(config_.*group.pattern, static_cast<int>(kPatternNames.size())));
    // The stack is realigned with the page list's row.
    pages_->setCurrentIndex(lstPages_->currentRow());
    EnableDisable();
}

void TfrmPrefs::fillSamples() {
    for (const auto& font : fontButtons_)
        if (font->font != nullptr)
            font->sample->showFont(*font->font);
    // The custom lines are shown in their fonts.
    const auto linesFont = [](const settings::TFontRec& rec) {
        QFont font(qs(rec.Name));
        // A size of 0 or less becomes 9 points, so a stored Size 0 shows at 9.
        font.setPointSize(rec.Size > 0 ? rec.Size : 9);
        font.setBold(rec.Style & settings::TFontRec::kBold);
        font.setItalic(rec.Style & settings::TFontRec::kItalic);
        font.setUnderline(rec.Style & settings::TFontRec::kUnderline);
        return font;
    };
    // Header lines are shown in customHeaderFont_ and footer lines in permFooterFont_; these are
    // the dialog's copies, so a change shows before it is saved.
    for (QLineEdit* line : edtHeaderLines_)
        line->setFont(linesFont(customHeaderFont_));
    for (QLineEdit* line : edtFooterLines_)
        line->setFont(linesFont(permFooterFont_));
}

void TfrmPrefs::UpdateFontPointers() {
    const ReportFontRole roles[] = {ReportFontRole::Header, ReportFontRole::Body,
                                    ReportFontRole::Totals};
    // For each role of the list's current row, ReportFontIndex gives an index into reportFonts_;
    // -1 leaves that button's font pointer null, so the button has nothing to edit.
    const auto point = [this, &roles](ReportFontList list, int entry,
                                      std::array<FontButton*, 3>& buttons) {
        for (std::size_t r = 0; r < 3; ++r) {
            const int index = ReportFontIndex(list, entry, roles[r]);
            buttons[r]->font = index < 0 ? nullptr : &reportFonts_[static_cast<std::size_t>(index)];
        }
    };
    point(ReportFontList::Elimination, lstElimReports_->currentRow(), elimFonts_);
    point(ReportFontList::Consolidation, lstConReports_->currentRow(), conFonts_);
}

void TfrmPrefs::EnableDisable() {
    const auto enableFont = [](FontButton* font, bool enabled) {
        font->button->setEnabled(enabled);
        font->sample->setSampleEnabled(enabled);
    };
    // The page information font is enabled when any one of date, page numbers or report name is
    // printed.
    enableFont(pageInfo_, ckbxPrintDate_->isChecked() || ckbxPageNumbers_->isChecked() ||
                              ckbxReportName_->isChecked());
    const bool header = ckbxUseCustomHeader_->isChecked();
    enableFont(customHeader_, header);
    for (QLineEdit* line : edtHeaderLines_)
        paintEdit(line, header);
    const bool footer = ckbxUseCustomFooter_->isChecked();
    enableFont(customFooter_, footer);
    for (QLineEdit* line : edtFooterLines_)
        paintEdit(line, footer);
    enableFont(tempFooter_, ckbxUseTempFooter_->isChecked());
    // The totals font of the elimination list follows whether the current report has totals.
    enableFont(elimFonts_[2], ElimReportHasTotals(lstElimReports_->currentRow()));
    paintEdit(edtDays_, ckbxEvery_->isChecked());
    // Backup location entry 1 is the only one that enables the path label, box and browse button.
    const bool specificPath = cmbxBackupLocation_->currentIndex() == 1;
    lblBackupPath_->setEnabled(specificPath);
    paintEdit(edtBackupPath_, specificPath);
    btnBackupPath_->setEnabled(specificPath);
    // The splash option is shown or hidden on each call, following the service flag.
    ckbxShowSplash_->setVisible(!services_.hideSplashScreenOption);
}

void TfrmPrefs::fontButtonClick(FontButton& font) {
    // With a null font pointer or no chooser, nothing changes, but the samples are still
    // refreshed.
    if (font.font != nullptr && services_.chooseFont) {
        if (const std::optional<settings::TFontRec> chosen =
                services_.chooseFont(this, *font.font, font.limits))
            *font.font = FontToStore(*chosen);
    }
    fillSamples();
}

void TfrmPrefs::colourButtonClick(ColourGroup& group) {
    if (!services_.chooseColour)
        return;
    if (const std::optional<std::int32_t> colour =
            services_.chooseColour(this, group.shape->colour())) {
        group.shape->setColour(*colour);
        showSwatch(group.button, *colour);
    }
}

void TfrmPrefs::browseFolder(QLineEdit* edit, const char* title) {
    if (!services_.chooseFolder)
        return;
    // The box's text is the starting folder; a cancelled choice leaves the text as it is.
    if (const std::optional<std::string> folder = services_.chooseFolder(this, title, text(edit)))
        edit->setText(qs(*folder));
}

void TfrmPrefs::stepMargin(QLineEdit* edit, double delta) {
    // The margin text is read, stepped and written back by SteppedMarginText in the configured
    // locale.
    edit->setText(qs(SteppedMarginText(text(edit), delta, config_.locale())));
}

bool TfrmPrefs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == edtDays_) {
        const QString typed = key->text();
        // Only the first character of the typed text is checked. Keys that type nothing, such as
        // arrows, pass through.
        if (!typed.isEmpty() && !DaysKeyAccepted(typed.at(0).unicode()))
            return true;
    } else if (edit == edtLeftMargin_ || edit == edtRightMargin_ || edit == edtTopMargin_ ||
               edit == edtBottomMargin_) {
        // Up and Down step the margin by 0.1 and are consumed, so the edit box does not also
        // handle them.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepMargin(edit, key->key() == Qt::Key_Up ? 0.1 : -0.1);
            return true;
        }
        // Ctrl combinations are not filtered, so editing shortcuts still reach the box.
        const bool shortcut = key->modifiers() & Qt::ControlModifier;
        if (!shortcut && !MarginKeyAccepted(key->text().toStdString(), config_.locale()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPrefs::showField(PrefsField field) {
    QLineEdit* edit = nullptr;
    // The default is page 3, Reports, where the margin boxes are; the days and count fields are on
    // page 1, Backup.
    int page = 3;
    switch (field) {
    case PrefsField::Days: edit = edtDays_; page = 1; break;
    case PrefsField::BackupCount: edit = edtBackupCount_; page = 1; break;
    case PrefsField::LeftMargin: edit = edtLeftMargin_; break;
    case PrefsField::RightMargin: edit = edtRightMargin_; break;
    case PrefsField::TopMargin: edit = edtTopMargin_; break;
    case PrefsField::BottomMargin: edit = edtBottomMargin_; break;
    }
    // Setting the list row also switches the stack through the currentRowChanged connection.
    lstPages_->setCurrentRow(page);
    if (page == 3)
        tabReports_->setCurrentIndex(0);
    edit->setFocus();
    edit->selectAll();
}

bool TfrmPrefs::btnOKClick() {
    PrefsNumberTexts texts;
    texts.days = text(edtDays_);
    texts.daysInUse = ckbxEvery_->isChecked();
    // The stored days and whether Every is checked go along with the text for ReadPrefsNumbers to
    // judge the days.
    texts.storedDays = config_.Days;
    texts.backupCount = text(edtBackupCount_);
    texts.leftMargin = text(edtLeftMargin_);
    texts.rightMargin = text(edtRightMargin_);
    texts.topMargin = text(edtTopMargin_);
    texts.bottomMargin = text(edtBottomMargin_);
    const PrefsNumbersResult read = ReadPrefsNumbers(texts, config_.locale());
    if (read.refusal) {
        // Nothing is written: the stored values stay in force.
        showField(read.refusal->field);
        platform::showMessage(*services_.boxes, read.refusal->message, this);
        // The field is shown again once the modal box has closed, so the focus and selection end
        // up on the refused field.
        showField(read.refusal->field);
        return false;
    }
    writeBack(*read.numbers);
    // config_ is the program's own configuration object, so the written values are in force before
    // they are saved; every section is saved.
    config_.SaveSettings(settings::kAllSections);
    return true;
}

void TfrmPrefs::writeBack(const PrefsNumbers& numbers) {
    config_.DebtInfoFont = debtInfoFont_;
    config_.LabelFont = labelFont_;
    config_.EditFont = editFont_;
    config_.ButtonFont = buttonFont_;
    // A list with no entry chosen (a stored value it does not know) keeps the stored value.
    const auto keepIndex = [](std::int32_t& setting, int index) {
        if (index >= 0)
            setting = index;
    };
    keepIndex(config_.MenuStyle, cmbxMenuStyle_->currentIndex());
    keepIndex(config_.MenuAnimation, cmbxMenuAnimation_->currentIndex());
    for (const CheckBinding& check : checks_)
        config_.*check.setting = check.box->isChecked();
    config_.Days = numbers.days;
    config_.BackupCount = numbers.backupCount;
    keepIndex(config_.BackupLocation, cmbxBackupLocation_->currentIndex());
    config_.BackupFolder = text(edtBackupPath_);
    config_.ErrorPathV = text(edtErrorPath_);
    config_.TopMargin = numbers.topMargin;
    config_.LeftMargin = numbers.leftMargin;
    config_.RightMargin = numbers.rightMargin;
    config_.BottomMargin = numbers.bottomMargin;
    config_.PageInformationFooterFont = pageInfoFont_;
    config_.PersHeaderFont = persHeaderFont_;
    config_.CustomHeaderFont = customHeaderFont_;
    config_.TempFooterFont = tempFooterFont_;
    config_.PermFooterFont = permFooterFont_;
    for (std::size_t i = 0; i < 3; ++i) {
        config_.PermanentHeaderLine[i] = text(edtHeaderLines_[i]);
        config_.PermanentFooterLine[i] = text(edtFooterLines_[i]);
    }
    // The current report rows are written as they stand.
    config_.TimedDebtElimReportFontsIdx = lstElimReports_->currentRow();
    config_.ConsolidationReportFontsIdx = lstConReports_->currentRow();
    // The report fonts are copied whole, including every font edited through the button pointers.
    config_.ReportFonts = reportFonts_;
    for (const ColourGroup& group : colourGroups_) {
        config_.*group.colour = group.shape->colour();
        keepIndex(config_.*group.pattern, group.patterns->currentIndex());
    }
    if (services_.setQuickStartAtStartup)
        services_.setQuickStartAtStartup(ckbxShowQuickStart_->isChecked());
}

void TfrmPrefs::btnApplyClick() {
    // Apply runs the same checks, write-back and save as OK, but never closes the dialog; after a
    // refusal nothing is written.
    btnOKClick();
}

void TfrmPrefs::btnCancelClick() {
    reject();
}

// OK, Cancel, Escape and the close button all end in done, so the form position is saved once,
// however the dialog closes.
void TfrmPrefs::done(int result) {
    if (!closed_) {
        closed_ = true;
        if (services_.saveFormPosition)
            services_.saveFormPosition(*this);
    }
    QDialog::done(result);
}

void TfrmPrefs::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPrefs::showHelp() {
    const int row = lstPages_->currentRow();
    // A row outside the page list gives an empty page name, which PrefsHelpTopic combines with the
    // reports tab.
    const std::string page =
        row >= 0 && row < static_cast<int>(kPrefsPages.size()) ? kPrefsPages[static_cast<std::size_t>(row)] : "";
    const std::string topic = PrefsHelpTopic(page, tabReports_->currentIndex());
    // An empty topic brings up a warning box, and no help is opened.
    if (topic.empty()) {
        platform::showOk(*services_.boxes, "Error", "No help topic defined",
                         platform::MsgIcon::Warning, this);
        return;
    }
    if (services_.showHelp)
        services_.showHelp(topic);
}

void runPrefs(QWidget* owner, const PrefsServices& services) {
    // Settings are saved by OK or Apply inside the dialog, so nothing is returned here.
    TfrmPrefs dialog(services, owner);
    dialog.exec();
}

}  // namespace ui
