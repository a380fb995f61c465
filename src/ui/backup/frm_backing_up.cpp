/*
 * A small frameless tool window that reports backup progress through the plan::BackupProgress
 * interface. The backup calls open with the step count, which sizes the bar, centres the window
 * and shows it. It then calls step once per file and polls abandoned between steps. Each of those
 * calls processes pending events, so a click or Escape reaches the window and sets
 * BackupAbandoned, which abandoned then returns. close only hides the window.
 */
#include "ui/backup/frm_backing_up.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <algorithm>

namespace ui {

TfrmBackingUp::TfrmBackingUp(const BackingUpLook& look, QWidget* centreOn)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), centreOn_(centreOn) {
    setObjectName(QStringLiteral("frmBackingUp"));
    setWindowTitle(QStringLiteral("Backing Up"));
    setAccessibleName(QStringLiteral("Backing Up"));
    setFixedSize(321, 86);
    setFocusPolicy(Qt::StrongFocus);

    // The colour is stored as 0x00BBGGRR.
    const QColor colour(look.color & 0xff, (look.color >> 8) & 0xff, (look.color >> 16) & 0xff);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    // Alpha is clamped to 0..255 before the division; for example, 210 gives an opacity of about
    // 0.82.
    setWindowOpacity(std::clamp(look.alpha, 0, 255) / 255.0);

    lblBackingUp =
        new QLabel(QString::fromStdString("Backing Up " + look.displayName + " Files"), this);
    lblBackingUp->setObjectName(QStringLiteral("lblBackingUp"));
    lblBackingUp->setGeometry(8, 8, 305, 20);
    lblBackingUp->setAlignment(Qt::AlignCenter);
    QFont bold = lblBackingUp->font();
    bold.setBold(true);
    lblBackingUp->setFont(bold);

    lblBackupFilepath = new QLabel(this);
    lblBackupFilepath->setObjectName(QStringLiteral("lblBackupFilepath"));
    lblBackupFilepath->setAccessibleName(QStringLiteral("File being backed up"));
    lblBackupFilepath->setGeometry(8, 32, 305, 18);
    lblBackupFilepath->setAlignment(Qt::AlignCenter);

    prgBackup = new QProgressBar(this);
    prgBackup->setObjectName(QStringLiteral("prgBackup"));
    prgBackup->setAccessibleName(QStringLiteral("Backup progress"));
    prgBackup->setGeometry(8, 58, 305, 18);
    prgBackup->setTextVisible(false);
    // The bar starts at 0..1 until open sets the real range.
    prgBackup->setRange(0, 1);
    prgBackup->setValue(0);
}

void TfrmBackingUp::open(int maximum) {
    // The maximum is kept at 1 or more, so a zero or negative count still gives a normal 0..1 bar
    // and not Qt's busy indicator for a 0..0 range.
    prgBackup->setRange(0, std::max(maximum, 1));
    prgBackup->setValue(0);
    // The window is centred on the given widget only while that widget is visible. Otherwise it
    // uses the primary screen's available area, and with no screen its own rectangle.
    const QRect area = centreOn_ && centreOn_->isVisible()
                           ? centreOn_->frameGeometry()
                           : (QGuiApplication::primaryScreen()
                                  ? QGuiApplication::primaryScreen()->availableGeometry()
                                  : QRect(0, 0, width(), height()));
    move(area.center() - rect().center());
    show();
    raise();
    // Processing events here lets the window paint before the backup's work takes the thread.
    QApplication::processEvents();
}

void TfrmBackingUp::step(const std::string& fileName) {
    lblBackupFilepath->setText(QString::fromStdString(fileName));
    // Extra steps beyond the maximum leave the bar full rather than overflowing the range.
    prgBackup->setValue(std::min(prgBackup->value() + 1, prgBackup->maximum()));
    QApplication::processEvents();
}

bool TfrmBackingUp::abandoned() {
    // Queued clicks and key presses are delivered first, so the flag reflects input made since the
    // last step.
    QApplication::processEvents();
    return BackupAbandoned;
}

void TfrmBackingUp::close() {
    // Only hides the window, so the same window can be opened again for a later backup.
    hide();
}

void TfrmBackingUp::mousePressEvent(QMouseEvent* event) {
    // The labels pass their clicks on to the window.
    BackupAbandoned = true;
    QWidget::mousePressEvent(event);
}

void TfrmBackingUp::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        BackupAbandoned = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
