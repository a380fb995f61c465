/*
 * Edits a temporary footer of three text lines and the switch that turns it on. The constructor
 * builds a checkbox, three line edits in a group box and OK and Cancel buttons. On the first show,
 * the check state comes from the services and the lines come from the TempFooter passed in, and
 * the edits take the footer's font and colour. EnableDisable keeps the edits in step with the
 * checkbox. Only OK writes anything back: the lines go into the footer, the flag goes to the
 * services, and that section is saved.
 */
#include "reports/preview/frm_temp_footer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/qt_button_row.h"
#include "reports/render/report_fonts.h"

namespace reports {

TfrmTempFooter::TfrmTempFooter(TempFooter& footer, ReportWindowServices& services, QWidget* parent)
    : QDialog(parent), footer_(footer), services_(services) {
    setObjectName(QStringLiteral("frmTempFooter"));
    setWindowTitle(QStringLiteral("Temporary Footer"));

    ckbxUseTempFooter_ = new QCheckBox(QStringLiteral("&Use Temporary Footer"), this);
    ckbxUseTempFooter_->setObjectName(QStringLiteral("ckbxUseTempFooter"));
    // The frame around the fields follows their height (the footer font's size).
    auto* frame = new QGroupBox(this);
    auto* fields = new QVBoxLayout(frame);
    fields->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        edtLines_[i] = new QLineEdit(frame);
        edtLines_[i]->setObjectName(QStringLiteral("edtTempFooterLine%1").arg(i + 1));
        edtLines_[i]->setAccessibleName(QStringLiteral("Temporary Footer Line %1").arg(i + 1));
        edtLines_[i]->setMinimumWidth(380);
        fields->addWidget(edtLines_[i]);
    }
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ckbxUseTempFooter_);
    layout->addWidget(frame);
    layout->addSpacing(14);
    layout->addLayout(app::makeButtonRow({btnOK_, btnCancel_}, services_.buttonAlignment()));
    // SetFixedSize holds the dialog at its layout's size hint, so when FormShow sets a larger font
    // the dialog grows with the fields instead of clipping them.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked fires only on user clicks, not on setChecked, which is why FormShow calls
    // EnableDisable itself after loading the check state.
    connect(ckbxUseTempFooter_, &QCheckBox::clicked, this, [this] { EnableDisable(); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmTempFooter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // shown_ limits FormShow to the first show event, so later show events do not reload the
    // fields over what the user typed.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmTempFooter::FormShow() {
    services_.applyScreenFonts(*this);
    ckbxUseTempFooter_->setChecked(services_.useTempFooter());
    const FontSpec spec = services_.tempFooterFont();
    QFont font = toQFont(spec);
    for (int i = 0; i < 3; ++i) {
        edtLines_[i]->setFont(font);
        QPalette palette = edtLines_[i]->palette();
        palette.setColor(QPalette::Text, QColor(spec.color.red, spec.color.green, spec.color.blue));
        edtLines_[i]->setPalette(palette);
        // footer_.lines must hold at least three entries; entry i fills edit i.
        edtLines_[i]->setText(QString::fromStdString(footer_.lines[static_cast<std::size_t>(i)]));
    }
    EnableDisable();
}

void TfrmTempFooter::EnableDisable() {
    const bool on = ckbxUseTempFooter_->isChecked();
    for (QLineEdit* edit : edtLines_) {
        edit->setEnabled(on);
        // Window colour when usable, button face when not, as for every greyed field.
        QPalette palette = edit->palette();
        const QColor base =
            on ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button);
        // Base is set in all three colour groups because the edit draws from the Active, Inactive
        // or Disabled group depending on its state. QPalette() is the application's default
        // palette, so the colour does not build up from this edit's own palette.
        palette.setColor(QPalette::Active, QPalette::Base, base);
        palette.setColor(QPalette::Inactive, QPalette::Base, base);
        palette.setColor(QPalette::Disabled, QPalette::Base, base);
        edit->setPalette(palette);
    }
}

void TfrmTempFooter::btnOKClick() {
    for (int i = 0; i < 3; ++i) {
        // The lines are copied back even when the checkbox is off, so the text is kept while the
        // footer is not used.
        footer_.lines[static_cast<std::size_t>(i)] = edtLines_[i]->text().toStdString();
    }
    services_.setUseTempFooter(ckbxUseTempFooter_->isChecked());
    // The flag is set before the section is saved.
    services_.saveTempFooterSection();
    accept();
}

void TfrmTempFooter::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed here and never reaches QDialog; every other key, such as Escape or Enter,
    // keeps the dialog's default handling.
    if (event->key() == Qt::Key_F1) {
        services_.showHelp(QStringLiteral("Temporary_Footer.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace reports
