#pragma once

// "Font": the window behind runFontChoice. A family list, a size box and list within the
// limits of the font being edited, Bold, Italic and Underline, a colour button and a sample
// in the chosen font. OK hands back the font shown; Cancel, Escape and the title-bar close
// button hand back nothing.

#include <QDialog>
#include <optional>
#include <vector>

#include "ui/prefs/font_choice.h"
#include "ui/prefs/font_choice_rules.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ui {

// The families of the system's font database, with what the family list asks of them.
std::vector<FontFamilyFacts> installedFontFamilies();

class TfrmFontChoice : public QDialog {
    Q_OBJECT

  public:
    // `installed` are the families to choose from (installedFontFamilies() in the program).
    TfrmFontChoice(const settings::TFontRec& font, FontSizeLimits limits,
                   const std::vector<FontFamilyFacts>& installed,
                   const FontChoiceServices& services, QWidget* parent = nullptr);

    // The font OK took; nothing before OK or after Cancel.
    const std::optional<settings::TFontRec>& chosen() const { return chosen_; }

    void btnOKClick();
    void btnColorClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormShow();
    void readControls();
    void UpdateSample();

    settings::TFontRec stored_;
    FontSizeLimits limits_;
    FontChoiceServices services_;
    FontChoiceState state_;
    std::optional<settings::TFontRec> chosen_;
    bool shown_ = false;

    QListWidget* lstbxFamily_ = nullptr;
    QSpinBox* edtSize_ = nullptr;
    QListWidget* lstbxSize_ = nullptr;
    QCheckBox* ckbxBold_ = nullptr;
    QCheckBox* ckbxItalic_ = nullptr;
    QCheckBox* ckbxUnderline_ = nullptr;
    QPushButton* btnColor_ = nullptr;
    QLabel* lblSample_ = nullptr;
};

}  // namespace ui
