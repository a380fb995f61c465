// The pages and tabs of the preferences dialog: their controls, captions and names.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/prefs/frm_prefs.h"
#include "ui/prefs/pref_samples.h"

namespace ui {
namespace {

using settings::TConfigManager;

// Turns the UTF-8 text of the tables and literals below into a QString; every object name and
// caption built from a char pointer goes through here.
QString qs(const char* text) {
    return QString::fromUtf8(text);
}

// A group's caption followed by a sunken line to the page's right edge.
QWidget* groupCaption(QWidget* parent, const QString& text) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 6, 0);
    layout->setSpacing(2);
    auto* caption = new QLabel(text, row);
    auto* line = new QFrame(row);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(caption);
    layout->addWidget(line, 1);
    return row;
}

// With a buddy, the label's mnemonic moves the focus to that control. Passing nullptr leaves the
// label without one. The pages do this for trailing words such as "days" and "backups", which
// follow the control they describe.
QLabel* labelFor(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(qs(name));
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(qs(name));
    return edit;
}

// Each page is made without a parent. It gets one when makeReportsPage adds it to the tab widget,
// or when it is put into the dialog's page stack.
QWidget* page(const char* name) {
    auto* widget = new QWidget;
    widget->setObjectName(qs(name));
    return widget;
}

}  // namespace

// Only a box with a setting is registered in checks_, the list that ties each box to its boolean
// member of the configuration. A box made with nullptr, such as the two start-up boxes for the
// quick start guide and shared settings, stays out of that list and must be handled on its own.
QCheckBox* TfrmPrefs::addCheck(QWidget* parent, const char* name, const QString& text,
                               bool TConfigManager::*setting) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(qs(name));
    if (setting != nullptr)
        checks_.push_back({box, setting});
    return box;
}

// Builds the button and its sample side by side. The button's object name is "btn" plus the name,
// and the sample's is the name plus "Sample". For example, "PageInfoFont" gives btnPageInfoFont
// and PageInfoFontSample.
TfrmPrefs::FontButton& TfrmPrefs::addFontButton(QWidget* parent, const char* name,
                                                const QString& text, settings::TFontRec* font,
                                                FontSizeLimits limits, SampleKind kind) {
    // The entry is heap-allocated and owned by fontButtons_ through a unique_ptr, so its address
    // does not move when the vector grows. The pointer captured by the click handler and the
    // returned reference therefore stay valid for the dialog's lifetime.
    auto entry = std::make_unique<FontButton>();
    entry->button = new QPushButton(text, parent);
    entry->button->setObjectName(QStringLiteral("btn") + qs(name));
    // Without auto-default, a focused font button does not become the dialog's default, so Enter
    // does not open a font chooser.
    entry->button->setAutoDefault(false);
    entry->sample = new FontSamplePanel(qs(name) + QStringLiteral("Sample"), kind, parent);
    entry->font = font;
    entry->limits = limits;
    FontButton* raw = entry.get();
    connect(entry->button, &QPushButton::clicked, this, [this, raw] { fontButtonClick(*raw); });
    fontButtons_.push_back(std::move(entry));
    return *raw;
}

// Margin boxes are limited to kMarginLength characters. They also pass their events to the
// dialog's eventFilter, which is where the dialog's own handling of keys and focus for them lives.
QLineEdit* TfrmPrefs::addMarginBox(QWidget* parent, const char* name) {
    auto* edit = lineEdit(parent, name);
    edit->setMaxLength(kMarginLength);
    edit->installEventFilter(this);
    // Every edit is run through MarginTextWithoutSign. The text is rewritten only when that
    // changes it. The rewrite fires textChanged once more, but the second pass finds nothing to
    // change, so the loop stops after one round.
    connect(edit, &QLineEdit::textChanged, this, [edit](const QString& text) {
        const std::string kept = MarginTextWithoutSign(text.toStdString());
        if (kept != text.toStdString())
            edit->setText(QString::fromStdString(kept));
    });
    return edit;
}

QWidget* TfrmPrefs::makeAppearancePage() {
    QWidget* p = page("pgAppearance");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(groupCaption(p, QStringLiteral("Screen Fonts")));
    auto* fonts = new QGridLayout;
    // One row per screen font: the name, the button caption with its mnemonic, the dialog's copy
    // of the font being edited, and the point sizes allowed. For example, the debt info font
    // allows 8 to 14 points, and the other three allow 8 to 12.
    const struct {
        const char* name;
        const char* text;
        settings::TFontRec* font;
        FontSizeLimits limits;
    } screenFonts[] = {
        {"DebtInfoFont", "&Debt Info Font", &debtInfoFont_, {8, 14}},
        {"LabelFont", "&Label Font", &labelFont_, {8, 12}},
        {"EditFont", "&Edit Font", &editFont_, {8, 12}},
        {"ButtonFont", "&Button Font", &buttonFont_, {8, 12}},
    };
    // Each font takes a grid row, with the button in column 0 and its sample in column 1.
    // Stretching column 1 lets the samples take up the extra width.
    int row = 0;
    for (const auto& f : screenFonts) {
        FontButton& button = addFontButton(p, f.name, qs(f.text), f.font, f.limits);
        fonts->addWidget(button.button, row, 0);
        fonts->addWidget(button.sample, row, 1);
        ++row;
    }
    fonts->setColumnStretch(1, 1);
    layout->addLayout(fonts);

    layout->addWidget(groupCaption(p, QStringLiteral("Menu")));
    auto* menu = new QGridLayout;
    cmbxMenuStyle_ = new QComboBox(p);
    cmbxMenuStyle_->setObjectName(QStringLiteral("cmbxMenuStyle"));
    cmbxMenuAnimation_ = new QComboBox(p);
    cmbxMenuAnimation_->setObjectName(QStringLiteral("cmbxMenuAnimation"));
    menu->addWidget(labelFor(p, "lblMenuStyle", QStringLiteral("Style"), cmbxMenuStyle_), 0, 0);
    menu->addWidget(cmbxMenuStyle_, 0, 1);
    menu->addWidget(labelFor(p, "lblMenuAnimation", QStringLiteral("Animation"),
                             cmbxMenuAnimation_),
                    1, 0);
    menu->addWidget(cmbxMenuAnimation_, 1, 1);
    // The empty column 2 takes the stretch, so both combo boxes keep their natural width instead
    // of filling the page.
    menu->setColumnStretch(2, 1);
    layout->addLayout(menu);

    layout->addWidget(groupCaption(p, QStringLiteral("Currency")));
    layout->addWidget(addCheck(p, "ckbxCurrencyScreenGrids",
                               QStringLiteral("Show Currency Symbol in &Grids"),
                               &TConfigManager::CurrencyStringScreenGrids));
    layout->addWidget(addCheck(p, "ckbxCurrencyScreenTotals",
                               QStringLiteral("&Show Currency Symbol in Totals"),
                               &TConfigManager::CurrencyStringScreenTotals));
    layout->addStretch(1);
    return p;
}

QWidget* TfrmPrefs::makeBackupPage() {
    QWidget* p = page("pgBackup");
    auto* layout = new QVBoxLayout(p);
    // The program's display name from the services is built into the two captions. For example, it
    // gives "Backup when <name> starts".
    const QString name = QString::fromStdString(services_.displayName);
    layout->addWidget(groupCaption(p, QStringLiteral("When to Back Up")));
    layout->addWidget(addCheck(p, "ckbxBackupOnStart",
                               QStringLiteral("Backup when ") + name + QStringLiteral(" starts"),
                               &TConfigManager::BackupOnStart));
    layout->addWidget(addCheck(p, "ckbxBackupOnClose",
                               QStringLiteral("Backup when ") + name + QStringLiteral(" closes"),
                               &TConfigManager::BackupOnClose));
    layout->addWidget(addCheck(p, "ckbxBackupOnSave", QStringLiteral("Backup on save"),
                               &TConfigManager::BackupOnSave));
    auto* every = new QHBoxLayout;
    // This box is bound through a bool member pointer, so BackupScheduleDays is a yes/no setting.
    // The number of days is kept in edtDays_, which is not in the check list.
    ckbxEvery_ = addCheck(p, "ckbxEvery", QStringLiteral("&Every"),
                          &TConfigManager::BackupScheduleDays);
    edtDays_ = lineEdit(p, "edtDays");
    edtDays_->setAccessibleName(QStringLiteral("Days between backups"));
    edtDays_->setFixedWidth(60);
    // Like the margin boxes, the days box sends its events through the dialog's eventFilter.
    edtDays_->installEventFilter(this);
    lblDays_ = labelFor(p, "lblDays", QStringLiteral("days"), nullptr);
    every->addWidget(ckbxEvery_);
    every->addWidget(edtDays_);
    every->addWidget(lblDays_);
    every->addStretch(1);
    layout->addLayout(every);

    layout->addWidget(groupCaption(p, QStringLiteral("Backups")));
    auto* keep = new QHBoxLayout;
    edtBackupCount_ = lineEdit(p, "edtBackupCount");
    edtBackupCount_->setFixedWidth(60);
    keep->addWidget(labelFor(p, "lblKeep", QStringLiteral("Keep"), edtBackupCount_));
    keep->addWidget(edtBackupCount_);
    keep->addWidget(labelFor(p, "lblBackups", QStringLiteral("backups"), nullptr));
    keep->addStretch(1);
    layout->addLayout(keep);
    layout->addWidget(addCheck(p, "ckbxBackupMessage",
                               QStringLiteral("Display message while backing up"),
                               &TConfigManager::BackupMessage));

    layout->addWidget(groupCaption(p, QStringLiteral("Backup Location")));
    cmbxBackupLocation_ = new QComboBox(p);
    cmbxBackupLocation_->setObjectName(QStringLiteral("cmbxBackupLocation"));
    cmbxBackupLocation_->setAccessibleName(QStringLiteral("Backup Location"));
    // The item order fixes the index: 0 means the data file's own folder and 1 means a specific
    // path. Code that reads or sets the current index depends on this order.
    cmbxBackupLocation_->addItem(QStringLiteral("Backup to the same folder as the debt data file"));
    cmbxBackupLocation_->addItem(QStringLiteral("Backup to a specific path"));
    layout->addWidget(cmbxBackupLocation_);
    auto* path = new QHBoxLayout;
    edtBackupPath_ = lineEdit(p, "edtBackupPath");
    lblBackupPath_ = labelFor(p, "lblBackupPath", QStringLiteral("Backup Path:"), edtBackupPath_);
    btnBackupPath_ = new QPushButton(QStringLiteral("..."), p);
    btnBackupPath_->setObjectName(QStringLiteral("btnBackupPath"));
    btnBackupPath_->setAccessibleName(QStringLiteral("Browse for the backup folder"));
    btnBackupPath_->setAutoDefault(false);
    btnBackupPath_->setFixedWidth(32);
    path->addWidget(lblBackupPath_);
    path->addWidget(edtBackupPath_, 1);
    path->addWidget(btnBackupPath_);
    layout->addLayout(path);
    layout->addStretch(1);
    return p;
}

// This page needs the Backup page to be built first. It connects btnBackupPath_, which
// makeBackupPage creates; if that pointer were still null, the connect would fail and the browse
// button would do nothing.
QWidget* TfrmPrefs::makeFilePathsPage() {
    QWidget* p = page("pgFilePaths");
    auto* layout = new QVBoxLayout(p);
    edtErrorPath_ = lineEdit(p, "edtErrorPath");
    layout->addWidget(groupCaption(p, QStringLiteral("Crash Reports")));
    layout->addWidget(labelFor(p, "lblErrorPath", QStringLiteral("Crash Report Directory"),
                               edtErrorPath_));
    auto* row = new QHBoxLayout;
    auto* browse = new QPushButton(QStringLiteral("..."), p);
    browse->setObjectName(QStringLiteral("btnErrorPath"));
    browse->setAccessibleName(QStringLiteral("Browse for the crash report folder"));
    browse->setAutoDefault(false);
    browse->setFixedWidth(32);
    row->addWidget(edtErrorPath_, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    layout->addStretch(1);
    // Each browse button fills its own line edit. The title passed along names the folder being
    // chosen.
    connect(browse, &QPushButton::clicked, this,
            [this] { browseFolder(edtErrorPath_, "Save Crash Reports to"); });
    connect(btnBackupPath_, &QPushButton::clicked, this,
            [this] { browseFolder(edtBackupPath_, "Select a Backup Destination"); });
    return p;
}

QWidget* TfrmPrefs::makeReportsPage() {
    QWidget* p = page("pgReports");
    auto* layout = new QVBoxLayout(p);
    // Zero margins let the tab widget fill the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    tabReports_ = new QTabWidget(p);
    tabReports_->setObjectName(QStringLiteral("tabReports"));
    // The six tabs take their captions from kReportTabs in this order. The first four are built
    // from their own methods, and the last two from the colour table.
    tabReports_->addTab(makeReportsTab(), qs(kReportTabs[0]));
    tabReports_->addTab(makeHeadersTab(), qs(kReportTabs[1]));
    tabReports_->addTab(makeFootersTab(), qs(kReportTabs[2]));
    tabReports_->addTab(makeFontsTab(), qs(kReportTabs[3]));
    // The numbers are rows of the table in makeColourTab. Rows 0 to 3 are the plan colours for the
    // graphs, and rows 4 to 6 are the calculator colours. colourGroups_ receives them in call
    // order, so the graphs groups come first.
    tabReports_->addTab(makeColourTab("tabGraphs", {0, 1, 2, 3}), qs(kReportTabs[4]));
    tabReports_->addTab(makeColourTab("tabCalc", {4, 5, 6}), qs(kReportTabs[5]));
    layout->addWidget(tabReports_);
    return p;
}

QWidget* TfrmPrefs::makeReportsTab() {
    QWidget* p = page("tabReportOptions");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(groupCaption(p, QStringLiteral("Margins (inches)")));
    auto* margins = new QGridLayout;
    // One column per margin: the name suffix for its controls, the caption, and the member pointer
    // that receives the new edit box.
    const struct {
        const char* name;
        const char* text;
        QLineEdit** edit;
    } boxes[] = {
        {"LeftMargin", "Left", &edtLeftMargin_},
        {"RightMargin", "Right", &edtRightMargin_},
        {"TopMargin", "Top", &edtTopMargin_},
        {"BottomMargin", "Bottom", &edtBottomMargin_},
    };
    int column = 0;
    for (const auto& b : boxes) {
        // The QByteArray lives until the end of the loop body, so the pointer from constData stays
        // valid through addMarginBox and labelFor. For example, "LeftMargin" gives edtLeftMargin
        // and lblLeftMargin.
        const QByteArray editName = QByteArray("edt") + b.name;
        *b.edit = addMarginBox(p, editName.constData());
        (*b.edit)->setFixedWidth(64);
        const QByteArray labelName = QByteArray("lbl") + b.name;
        margins->addWidget(labelFor(p, labelName.constData(), qs(b.text), *b.edit), 0, column);
        auto* box = new QHBoxLayout;
        box->setSpacing(0);
        box->addWidget(*b.edit);
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        // Each margin gets an up and a down arrow stacked to the right of its box. They are named,
        // for example, btnLeftMarginUp and btnLeftMarginDown, and each steps the margin by plus or
        // minus 0.1 inch through stepMargin.
        for (const bool up : {true, false}) {
            auto* button = new QToolButton(p);
            button->setObjectName(QStringLiteral("btn") + qs(b.name) +
                                  (up ? QStringLiteral("Up") : QStringLiteral("Down")));
            button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            // Any '&' is removed from the caption so a screen reader hears, for example, "Left
            // margin up".
            button->setAccessibleName(qs(b.text).remove(QLatin1Char('&')) +
                                      (up ? QStringLiteral(" margin up")
                                          : QStringLiteral(" margin down")));
            button->setFixedSize(18, 12);
            // TabFocus keeps a mouse click on an arrow from taking the focus away from the margin
            // box.
            button->setFocusPolicy(Qt::TabFocus);
            QLineEdit* edit = *b.edit;
            connect(button, &QToolButton::clicked, this,
                    [this, edit, up] { stepMargin(edit, up ? 0.1 : -0.1); });
            arrows->addWidget(button);
        }
        box->addLayout(arrows);
        // Labels sit in row 0 and the box with its arrows in row 1, one column per margin, for
        // columns 0 to 3.
        margins->addLayout(box, 1, column);
        ++column;
    }
    // Column 4 holds no widgets and takes the extra width, so the four margin columns stay packed
    // at the left.
    margins->setColumnStretch(4, 1);
    layout->addLayout(margins);

    layout->addWidget(groupCaption(p, QStringLiteral("Grids")));
    layout->addWidget(addCheck(p, "ckbxCurrencyGrids",
                               QStringLiteral("Sho&w Currency Symbol in Grids"),
                               &TConfigManager::CurrencyStringGrids));
    layout->addWidget(addCheck(p, "ckbxCurrencyTotals",
                               QStringLiteral("&Show Currency Symbol in Totals"),
                               &TConfigManager::CurrencyStringTotals));
    layout->addWidget(addCheck(p, "ckbxShadeGridHeaders", QStringLiteral("Shade Gr&id Headers"),
                               &TConfigManager::ShadeGridHeaders));

    layout->addWidget(groupCaption(p, QStringLiteral("Page Information")));
    auto* info = new QHBoxLayout;
    ckbxPrintDate_ = addCheck(p, "ckbxPrintDate", QStringLiteral("Print &Date"),
                              &TConfigManager::PrintDatePrinted);
    ckbxPageNumbers_ = addCheck(p, "ckbxPageNumbers", QStringLiteral("Page N&umbers"),
                                &TConfigManager::PrintPageNumbers);
    ckbxReportName_ = addCheck(p, "ckbxReportName", QStringLiteral("Report &Name"),
                               &TConfigManager::PrintReportName);
    info->addWidget(ckbxPrintDate_);
    info->addWidget(ckbxPageNumbers_);
    info->addWidget(ckbxReportName_);
    info->addStretch(1);
    layout->addLayout(info);
    // The page information font allows only 6 to 10 points, a smaller range than any other font on
    // the dialog.
    pageInfo_ = &addFontButton(p, "PageInfoFont", QStringLiteral("Fon&t"), &pageInfoFont_, {6, 10});
    layout->addLayout(fontRow(*pageInfo_));
    layout->addStretch(1);
    // Toggling any of the three page information boxes calls EnableDisable, so the controls that
    // depend on them follow at once.
    for (QCheckBox* box : {ckbxPrintDate_, ckbxPageNumbers_, ckbxReportName_})
        connect(box, &QCheckBox::toggled, this, [this] { EnableDisable(); });
    return p;
}

QHBoxLayout* TfrmPrefs::fontRow(FontButton& font) {
    auto* row = new QHBoxLayout;
    row->addWidget(font.button);
    row->addWidget(font.sample, 1);
    return row;
}

// Builds one custom header or footer group from `kind`. For example, "Header" gives
// ckbxUseCustomHeader, edtHeaderLine1 to edtHeaderLine3, and btnCustomHeaderFont. It fills the
// caller's array of lines and sets the caller's font button pointer through the reference
// parameters.
QCheckBox* TfrmPrefs::addCustomLines(QWidget* p, QVBoxLayout* layout, const char* kind,
                                     bool TConfigManager::*use, std::array<QLineEdit*, 3>& lines,
                                     settings::TFontRec* font, FontButton*& button) {
    const QString name = qs(kind);
    layout->addWidget(groupCaption(p, QStringLiteral("Custom ") + name));
    const QByteArray checkName = QByteArray("ckbxUseCustom") + kind;
    QCheckBox* check = addCheck(p, checkName.constData(), QStringLiteral("U&se Custom ") + name, use);
    layout->addWidget(check);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QByteArray lineName =
            QByteArray("edt") + kind + "Line" + QByteArray::number(static_cast<int>(i + 1));
        lines[i] = lineEdit(p, lineName.constData());
        lines[i]->setAccessibleName(
            QStringLiteral("Custom %1 line %2").arg(name.toLower()).arg(i + 1));
        layout->addWidget(lines[i]);
    }
    const QByteArray fontName = QByteArray("Custom") + kind + "Font";
    // Custom headers and footers allow 8 to 24 points.
    button = &addFontButton(p, fontName.constData(), QStringLiteral("Fo&nt"), font, {8, 24});
    layout->addLayout(fontRow(*button));
    // Toggling the use box calls EnableDisable, so the lines and font button can follow the box's
    // state.
    connect(check, &QCheckBox::toggled, this, [this] { EnableDisable(); });
    return check;
}

QWidget* TfrmPrefs::makeHeadersTab() {
    QWidget* p = page("tabHeaders");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(groupCaption(p, QStringLiteral("Debt Plan Information Header")));
    // The personal information header has a font but no check box, so it is not tied to
    // EnableDisable here.
    layout->addLayout(fontRow(
        addFontButton(p, "PersHeaderFont", QStringLiteral("Fon&t"), &persHeaderFont_, {8, 16})));
    ckbxUseCustomHeader_ =
        addCustomLines(p, layout, "Header", &TConfigManager::UsePermanentHeader, edtHeaderLines_,
                       &customHeaderFont_, customHeader_);
    layout->addStretch(1);
    return p;
}

QWidget* TfrmPrefs::makeFootersTab() {
    QWidget* p = page("tabFooters");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(groupCaption(p, QStringLiteral("Temporary Footer")));
    ckbxUseTempFooter_ = addCheck(p, "ckbxUseTempFooter", QStringLiteral("&Use Temporary Footer"),
                                  &TConfigManager::UseTemporaryFooter);
    layout->addWidget(ckbxUseTempFooter_);
    // The temporary footer has a font but no text lines. Its font allows the same 8 to 24 points
    // as the custom lines.
    tempFooter_ = &addFontButton(p, "TempFooterFont", QStringLiteral("Fon&t"), &tempFooterFont_,
                                 {8, 24});
    layout->addLayout(fontRow(*tempFooter_));
    connect(ckbxUseTempFooter_, &QCheckBox::toggled, this, [this] { EnableDisable(); });
    // The custom footer is bound to UsePermanentFooter and edits permFooterFont_. The header, by
    // contrast, pairs UsePermanentHeader with customHeaderFont_.
    ckbxUseCustomFooter_ =
        addCustomLines(p, layout, "Footer", &TConfigManager::UsePermanentFooter, edtFooterLines_,
                       &permFooterFont_, customFooter_);
    layout->addStretch(1);
    return p;
}

QWidget* TfrmPrefs::makeFontsTab() {
    QWidget* p = page("tabFonts");
    auto* layout = new QVBoxLayout(p);
    // Two groups, one for elimination reports and one for consolidation reports. Each has a report
    // list and three font buttons whose captions use different mnemonic letters, so no two buttons
    // on the tab share one.
    const struct {
        const char* caption;
        const char* list;
        const char* prefix;
        std::array<const char*, 3> texts;
        QListWidget** widget;
        std::array<FontButton*, 3>* buttons;
    } groups[] = {
        {"Timed and Debt Elimination Report Fonts", "lstElimReports", "Elim",
         {"H&eader", "&Body", "&Totals"}, &lstElimReports_, &elimFonts_},
        {"Consolidation Report Fonts", "lstConReports", "Con", {"Hea&der", "Bod&y", "Total&s"},
         &lstConReports_, &conFonts_},
    };
    // The list is given a fixed width of 200, and the font grid takes the rest of the row's width.
    for (const auto& g : groups) {
        layout->addWidget(groupCaption(p, qs(g.caption)));
        auto* row = new QHBoxLayout;
        auto* list = new QListWidget(p);
        list->setObjectName(qs(g.list));
        list->setAccessibleName(qs(g.caption));
        list->setFixedWidth(200);
        *g.widget = list;
        row->addWidget(list);
        auto* fonts = new QGridLayout;
        const char* roles[] = {"Header", "Body", "Totals"};
        const SampleKind kinds[] = {SampleKind::Header, SampleKind::Plain, SampleKind::Totals};
        // Rows 0 to 2 are header, body and totals, named, for example, ElimHeaderFont or
        // ConTotalsFont. The header allows 8 to 14 points, the body and totals 8 to 13. Each
        // sample kind matches its role.
        for (int r = 0; r < 3; ++r) {
            const QByteArray name = QByteArray(g.prefix) + roles[r] + "Font";
            // These buttons are made without a font. Which font they edit is set by
            // UpdateFontPointers, which runs when the selected report changes.
            FontButton& button = addFontButton(p, name.constData(), qs(g.texts[r]), nullptr,
                                               r == 0 ? FontSizeLimits{8, 14} : FontSizeLimits{8, 13},
                                               kinds[r]);
            (*g.buttons)[static_cast<std::size_t>(r)] = &button;
            fonts->addWidget(button.button, r, 0);
            fonts->addWidget(button.sample, r, 1);
        }
        fonts->setColumnStretch(1, 1);
        row->addLayout(fonts, 1);
        layout->addLayout(row);
    }
    // The lists are filled before their signals are connected, so adding the names triggers none
    // of the updates below.
    for (const char* name : kElimReportNames)
        lstElimReports_->addItem(qs(name));
    for (const char* name : kConReportNames)
        lstConReports_->addItem(qs(name));
    // The elimination totals sample's label is kept in its own field, so other code can reach it
    // directly.
    lblElimTotals_ = elimFonts_[2]->sample->label();
    // On a new report, the font pointers are switched first, and then the samples are redrawn from
    // them. Only after that does EnableDisable update which buttons can be used.
    connect(lstElimReports_, &QListWidget::currentRowChanged, this, [this] {
        UpdateFontPointers();
        fillSamples();
        EnableDisable();
    });
    connect(lstConReports_, &QListWidget::currentRowChanged, this, [this] {
        UpdateFontPointers();
        fillSamples();
        EnableDisable();
    });
    return p;
}

QWidget* TfrmPrefs::makeColourTab(const char* tabName, std::vector<int> groups) {
    using C = TConfigManager;
    // One row per colour and pattern setting, as member pointers into the configuration. `groups`
    // picks rows from this table by index, so the indices in makeReportsPage must stay within its
    // seven rows.
    static const struct {
        const char* name;
        const char* caption;
        std::int32_t C::*colour;
        std::int32_t C::*pattern;
    } all[] = {
        {"CurrentPlan", "Current Plan", &C::CurrentPlanColor, &C::CurrentPlanPattern},
        {"CurrentPlanPrinc", "Current Plan Principal", &C::CurrentPlanPrincColor,
         &C::CurrentPlanPrincPattern},
        {"ProposedPlan", "Proposed Plan", &C::ProposedPlanColor, &C::ProposedPlanPattern},
        {"ProposedPlanPrinc", "Proposed Plan Principal", &C::ProposedPlanPrincColor,
         &C::ProposedPlanPrincPattern},
        {"DebtInformation", "Debt Information", &C::DebtInformationColor,
         &C::DebtInformationPattern},
        {"AlterPayment", "Alter Payment", &C::AlterPaymentColor, &C::AlterPaymentPattern},
        {"AlterDuration", "Alter Duration", &C::AlterDurationColor, &C::AlterDurationPattern},
    };
    QWidget* p = page(tabName);
    auto* layout = new QVBoxLayout(p);
    for (const int index : groups) {
        const auto& g = all[index];
        layout->addWidget(groupCaption(p, qs(g.caption)));
        // Aggregate initialisation fills only the two member pointers; the three widget pointers
        // start out null and are set just below.
        ColourGroup group{g.colour, g.pattern};
        group.button = new QPushButton(p);  // shows the colour as its icon
        // Names follow the table row. For example, CurrentPlan gives btnCurrentPlanColor,
        // cmbxCurrentPlanPattern and shpCurrentPlan.
        group.button->setObjectName(QStringLiteral("btn") + qs(g.name) + QStringLiteral("Color"));
        group.button->setAccessibleName(qs(g.caption) + QStringLiteral(" color"));
        group.button->setAutoDefault(false);
        group.patterns = new QComboBox(p);
        group.patterns->setObjectName(QStringLiteral("cmbx") + qs(g.name) +
                                      QStringLiteral("Pattern"));
        group.patterns->setAccessibleName(qs(g.caption) + QStringLiteral(" pattern"));
        group.shape = new PatternSample(QStringLiteral("shp") + qs(g.name), p);
        auto* row = new QHBoxLayout;
        auto* colourLabel = new QLabel(QStringLiteral("Color"), p);
        colourLabel->setBuddy(group.button);
        row->addWidget(colourLabel);
        row->addWidget(group.button);
        row->addSpacing(12);
        auto* patternLabel = new QLabel(QStringLiteral("Pattern"), p);
        patternLabel->setBuddy(group.patterns);
        row->addWidget(patternLabel);
        row->addWidget(group.patterns);
        row->addSpacing(12);
        row->addWidget(group.shape);
        row->addStretch(1);
        layout->addLayout(row);
        // The group is copied into colourGroups_ by value. The copy holds the same widget and
        // member pointers, and the widgets belong to the page.
        colourGroups_.push_back(group);
    }
    layout->addStretch(1);
    return p;
}

QWidget* TfrmPrefs::makeStartupPage() {
    QWidget* p = page("pgStartup");
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(groupCaption(p, QStringLiteral("When the Program Starts")));
    // This box has no setting, so it is not in checks_ and is read and written elsewhere. The same
    // applies to ckbxAllUsersSame_ below.
    ckbxShowQuickStart_ = addCheck(p, "ckbxShowQuickStart", QStringLiteral("Show &Quick Start Guide"),
                                   nullptr);
    layout->addWidget(ckbxShowQuickStart_);
    ckbxShowSplash_ = addCheck(p, "ckbxShowSplash", QStringLiteral("&Show Splash Screen"),
                               &TConfigManager::ShowSplashScreen);
    layout->addWidget(ckbxShowSplash_);
    ckbxAllUsersSame_ = addCheck(p, "ckbxAllUsersSame",
                                 QStringLiteral("All users share the same settings"), nullptr);
    layout->addWidget(ckbxAllUsersSame_);
    layout->addStretch(1);
    return p;
}

}  // namespace ui
