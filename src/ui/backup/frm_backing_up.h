#pragma once

// TfrmBackingUp: the small borderless window shown while the data file is backed up
// ("Backing Up <name> Files", the file being handled and a progress bar). It is not modal;
// a click on it (or Escape) abandons the backup. The backup asks it between its steps,
// and it processes the pending events then, so the click gets through.

#include <QWidget>
#include <string>

#include "plan/backup_files.h"

class QLabel;
class QProgressBar;

namespace ui {

struct BackingUpLook {
    std::string displayName = "Zelvane";
    int color = 12364186;  // "Backup Message Color", 0x00BBGGRR
    int alpha = 210;       // "Backup Message Alpha Blend Value", 0..255
};

class TfrmBackingUp final : public QWidget, public plan::BackupProgress {
    Q_OBJECT

  public:
    // Centred on `centreOn` when given, else on the screen.
    explicit TfrmBackingUp(const BackingUpLook& look, QWidget* centreOn = nullptr);

    void open(int maximum) override;
    void step(const std::string& fileName) override;
    bool abandoned() override;
    void close() override;

    bool BackupAbandoned = false;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* centreOn_;
    QLabel* lblBackingUp = nullptr;
    QLabel* lblBackupFilepath = nullptr;
    QProgressBar* prgBackup = nullptr;
};

}  // namespace ui
