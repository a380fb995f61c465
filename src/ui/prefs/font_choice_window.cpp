/*
 * Builds the Font dialog from Qt widgets and ties it to the widget-free rules. The constructor
 * fills the family and size lists, takes its starting state from initialFontChoice and wires every
 * control so that a change redraws the sample. readControls copies the controls into state_,
 * UpdateSample draws state_, and btnOKClick reads the controls once more and stores chosenFont in
 * chosen_, which the caller reads after exec returns. The work done on first show (screen fonts,
 * centring, focus) runs once, behind the shown_ guard. installedFontFamilies gathers the family
 * facts from QFontDatabase.
 */
#include "ui/prefs/font_choice_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/qt_accessible_names.h"
#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_dialog_placement.h"
#include "app/widgets/qt_screen_fonts.h"

namespace ui {
namespace {

constexpr int kDesignedWidth = 440;
constexpr int kDesignedHeight = 440;

// A square of the colour with a dark border, for the colour button.
QIcon colourSwatch(std::int32_t colour) {
    // The swatch is 16 by 16 pixels; drawRect(0, 0, 15, 15) with a one-pixel pen outlines its
    // outermost ring of pixels.
    QPixmap pixmap(16, 16);
    pixmap.fill(app::colorFromStored(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

template <typename T>
T* named(T* widget, const char* name) {
    // Object names let SetAccessibleNames, and tests, find widgets by name.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

std::vector<FontFamilyFacts> installedFontFamilies() {
    std::vector<FontFamilyFacts> families;
    for (const QString& family : QFontDatabase::families()) {
        const QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(family);
        FontFamilyFacts facts;
        // The foundry suffix is removed so that one family made by several foundries yields
        // identical names, which familyList merges. The private-family query below still uses the
        // full database name.
        facts.name = familyWithoutFoundry(family.toStdString());
        facts.latin = scripts.contains(QFontDatabase::Latin);
        facts.symbol = scripts.contains(QFontDatabase::Symbol);
        facts.privateFamily = QFontDatabase::isPrivateFamily(family);
        families.push_back(std::move(facts));
    }
    return families;
}

TfrmFontChoice::TfrmFontChoice(const settings::TFontRec& font, FontSizeLimits limits,
                               const std::vector<FontFamilyFacts>& installed,
                               const FontChoiceServices& services, QWidget* parent)
    : QDialog(parent), stored_(font), limits_(limits), services_(services),
      state_(initialFontChoice(font, limits)) {
    setObjectName(QStringLiteral("frmFontChoice"));
    setWindowTitle(QStringLiteral("Font"));

    // Created in the order the Tab key visits them.
    auto* lblFamily = named(new QLabel(QStringLiteral("&Font:"), this), "lblFamily");
    lstbxFamily_ = named(new QListWidget(this), "lstbxFamily");
    lblFamily->setBuddy(lstbxFamily_);
    // The list is built around the stored name, so a stored family that is not installed still
    // gets a row and is selected.
    const FamilyList families = familyList(installed, font.Name);
    for (const std::string& name : families.names)
        lstbxFamily_->addItem(QString::fromStdString(name));
    if (families.selected >= 0) {
        lstbxFamily_->setCurrentRow(families.selected);
        // state_ takes the listed spelling, which may differ in case from the stored one;
        // chosenFamily restores the stored spelling on OK.
        state_.family = families.names[static_cast<std::size_t>(families.selected)];
    }

    auto* lblSize = named(new QLabel(QStringLiteral("&Size:"), this), "lblSize");
    edtSize_ = named(new QSpinBox(this), "edtSize");
    lblSize->setBuddy(edtSize_);
    // Both ends go through clampFontSize, so reversed limits give a range with one value, for
    // example {12, 8} gives 12..12.
    edtSize_->setRange(clampFontSize(limits.smallest, limits), clampFontSize(limits.largest, limits));
    edtSize_->setValue(state_.size);
    lstbxSize_ = named(new QListWidget(this), "lstbxSize");
    // There is one row per size, so row r shows minimum + r; the size handlers below rely on this
    // mapping.
    for (int size = edtSize_->minimum(); size <= edtSize_->maximum(); ++size)
        lstbxSize_->addItem(QString::number(size));
    // state_.size is already clamped to the same range, so this row exists.
    lstbxSize_->setCurrentRow(state_.size - edtSize_->minimum());

    auto* grpEffects = named(new QGroupBox(QStringLiteral("Effects"), this), "grpEffects");
    ckbxBold_ = named(new QCheckBox(QStringLiteral("&Bold"), grpEffects), "ckbxBold");
    ckbxBold_->setChecked(state_.bold);
    ckbxItalic_ = named(new QCheckBox(QStringLiteral("&Italic"), grpEffects), "ckbxItalic");
    ckbxItalic_->setChecked(state_.italic);
    ckbxUnderline_ = named(new QCheckBox(QStringLiteral("&Underline"), grpEffects), "ckbxUnderline");
    ckbxUnderline_->setChecked(state_.underline);
    btnColor_ = named(new QPushButton(QStringLiteral("C&olor..."), grpEffects), "btnColor");
    // With autoDefault off, Enter stays with OK even while the colour button has the focus.
    btnColor_->setAutoDefault(false);
    btnColor_->setIcon(colourSwatch(state_.colour));

    auto* grpSample = named(new QGroupBox(QStringLiteral("Sample"), this), "grpSample");
    lblSample_ = named(new QLabel(QStringLiteral("AaBbYyZz 123"), grpSample), "lblSample");
    lblSample_->setAlignment(Qt::AlignCenter);
    lblSample_->setMinimumHeight(64);

    auto* btnOK = named(new QPushButton(QStringLiteral("OK"), this), "btnOK");
    btnOK->setDefault(true);
    auto* btnCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
    // Cancel is not an auto-default button, so Enter goes to OK from any control.
    btnCancel->setAutoDefault(false);

    // A list takes no name from its label's buddy.
    app::SetAccessibleNames(*this,
                            {{"lstbxFamily", "Font"}, {"lstbxSize", "Size list"}, {"btnColor", "Color"}});

    auto* choice = new QGridLayout;
    choice->addWidget(lblFamily, 0, 0);
    choice->addWidget(lstbxFamily_, 1, 0, 2, 1);
    choice->addWidget(lblSize, 0, 1);
    choice->addWidget(edtSize_, 1, 1);
    choice->addWidget(lstbxSize_, 2, 1);
    choice->setColumnStretch(0, 3);
    choice->setColumnStretch(1, 1);
    choice->setRowStretch(2, 1);

    auto* effects = new QHBoxLayout(grpEffects);
    effects->addWidget(ckbxBold_);
    effects->addWidget(ckbxItalic_);
    effects->addWidget(ckbxUnderline_);
    effects->addStretch(1);
    effects->addWidget(btnColor_);

    auto* sample = new QVBoxLayout(grpSample);
    sample->addWidget(lblSample_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice, 1);
    layout->addWidget(grpEffects);
    layout->addWidget(grpSample);
    layout->addSpacing(4);
    // The button row follows the configured alignment (0 left, 1 centre, 2 right).
    layout->addLayout(app::makeButtonRow({btnOK, btnCancel}, services_.buttonAlignment));
    resize(kDesignedWidth, kDesignedHeight);

    connect(lstbxFamily_, &QListWidget::itemSelectionChanged, this, [this] { UpdateSample(); });
    // The size box and the size list keep each other in step: the box moves the list row, and the
    // list row sets the box, whose valueChanged then redraws the sample. Neither Qt call signals
    // when its value does not change, so the two handlers do not keep calling each other.
    connect(edtSize_, &QSpinBox::valueChanged, this, [this](int size) {
        lstbxSize_->setCurrentRow(size - edtSize_->minimum());
        UpdateSample();
    });
    connect(lstbxSize_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means the list has no current row, which leaves the size unchanged.
        if (row >= 0)
            edtSize_->setValue(edtSize_->minimum() + row);
    });
    for (QCheckBox* box : {ckbxBold_, ckbxItalic_, ckbxUnderline_})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateSample(); });
    connect(btnColor_, &QPushButton::clicked, this, [this] { btnColorClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Cancel leaves chosen_ empty, so the caller gets nothing.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFontChoice::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs on every show, including after the window is restored, but FormShow must run
    // only once.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmFontChoice::FormShow() {
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    // After the screen fonts, which would give the sample the label font.
    UpdateSample();
    app::centreOnScreen(*this);
    lstbxFamily_->setFocus();
    if (QListWidgetItem* item = lstbxFamily_->currentItem())
        lstbxFamily_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

void TfrmFontChoice::readControls() {
    // The selected row, not the current one: a list with nothing selected makes its first
    // row current when it takes the focus, and that chooses nothing.
    const QList<QListWidgetItem*> selected = lstbxFamily_->selectedItems();
    // With no row selected, state_.family keeps its earlier value (the stored name, or empty), so
    // OK keeps the stored family.
    if (!selected.isEmpty())
        state_.family = selected.front()->text().toStdString();
    // interpretText takes in a size typed but not yet confirmed, so value() is the number the box
    // shows.
    edtSize_->interpretText();
    state_.size = edtSize_->value();
    state_.bold = ckbxBold_->isChecked();
    state_.italic = ckbxItalic_->isChecked();
    state_.underline = ckbxUnderline_->isChecked();
}

void TfrmFontChoice::UpdateSample() {
    readControls();
    // Starts from the label's current font and overrides only the family, size and style.
    QFont font = lblSample_->font();
    // An empty family keeps the label's family instead of setting an empty name.
    if (!state_.family.empty())
        font.setFamily(QString::fromStdString(state_.family));
    font.setPointSize(state_.size);
    font.setBold(state_.bold);
    font.setItalic(state_.italic);
    font.setUnderline(state_.underline);
    font.setStrikeOut(false);
    lblSample_->setFont(font);
    QPalette palette = lblSample_->palette();
    // Only the Active and Inactive groups get the colour; the Disabled group keeps its default.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, app::colorFromStored(state_.colour));
    lblSample_->setPalette(palette);
}

void TfrmFontChoice::btnColorClick() {
    // A cancelled colour choice changes nothing, neither the state nor the swatch.
    if (const std::optional<std::int32_t> colour = chooseColour(this, state_.colour)) {
        state_.colour = *colour;
        btnColor_->setIcon(colourSwatch(state_.colour));
        UpdateSample();
    }
}

void TfrmFontChoice::btnOKClick() {
    readControls();
    // The stored font is passed so that chosenFamily can keep the stored spelling of the family.
    chosen_ = chosenFont(stored_, state_);
    accept();
}

void TfrmFontChoice::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed even without a help service, so QDialog never handles it.
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp("Fonts.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ui
