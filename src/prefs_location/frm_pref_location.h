#pragma once

// TfrmPrefLocation: the window of the preferences-location chooser. It offers the four
// places where the program's settings can live and writes the one chosen into
// PrefLocation.ini beside the program.

#include <QDialog>
#include <string>

#include "platform/message_boxes.h"

class QButtonGroup;
class QPushButton;

namespace prefs_location {

class TfrmPrefLocation : public QDialog {
    Q_OBJECT
  public:
    // `folder` (with "/") holds PrefLocation.ini; the choice it names is selected first.
    TfrmPrefLocation(std::string folder, platform::MessageBoxes& boxes, QWidget* parent = nullptr);

    // 0 "Registry", 1 "File", 2 "On USB", 3 "Registry Classic".
    int choice() const;
    void setChoice(int location);

    void btnOKClick();

  private:
    std::string folder_;
    platform::MessageBoxes& boxes_;
    QButtonGroup* locations_ = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// What the chooser ends with: 0 after a written choice, 1 when cancelled.
inline constexpr int kChooserSaved = 0;
inline constexpr int kChooserCancelled = 1;

}  // namespace prefs_location
