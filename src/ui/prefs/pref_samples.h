#pragma once

// The preferences dialog's samples: a panel showing a font by its name, style and colour,
// and a shape painted in a colour and a hatch pattern over white.

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <cstdint>

#include "settings/config_manager.h"
#include "ui/prefs/prefs_rules.h"

namespace ui {

class FontSamplePanel : public QFrame {
    Q_OBJECT

  public:
    FontSamplePanel(const QString& name, SampleKind kind, QWidget* parent);

    // Shows `font` (its size stays the panel's own).
    void showFont(const settings::TFontRec& font);
    // Greys the panel and its text when disabled.
    void setSampleEnabled(bool enabled);
    QLabel* label() const { return label_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeLabel();
    void paintPanel();

    SampleKind kind_;
    QLabel* label_;
    settings::TFontRec font_;
    bool enabled_ = true;
};

class PatternSample : public QWidget {
    Q_OBJECT

  public:
    PatternSample(const QString& name, QWidget* parent);

    void setColour(std::int32_t colour);  // 0x00BBGGRR
    void setPattern(int pattern);         // an index of kPatternNames
    std::int32_t colour() const { return colour_; }
    int pattern() const { return pattern_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::int32_t colour_ = 0;
    int pattern_ = 0;
};

}  // namespace ui
