#pragma once

// TfrmSplash: the borderless picture shown while the program starts, with the product
// name, the version line and the legal notice over the background picture. It never
// blocks the program: its timer or a click closes it, and so does the first modal window
// that opens (a question at start must not hide behind it). It deletes itself when closed.

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "app/common/customization.h"
#include "app/common/version_info.h"

class QFrame;
class QLabel;
class QTimer;

namespace ui {

struct SplashServices {
    std::string displayName = "Zelvane";
    app::TVersionInfo version;
    app::Customization custom;
    // "Splash Screen Time" in milliseconds; 0 or less: it stays until clicked.
    int splashScreenTime = 5000;
    // The main window's bounds; without them the splash screen is centred on the screen.
    std::optional<QRect> mainWindow;
    // The window it stands over: when that one closes, the splash screen goes with it.
    QPointer<QWidget> owner;
    // The program's own pictures (the customization may replace them).
    QPixmap background;
    QIcon programIcon;
};

class TfrmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSplash(SplashServices services);
    ~TfrmSplash() override;

    QTimer* closeTimer() const { return tmrClose; }
    void tmrCloseTimer();

  protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void layOut();

    SplashServices services_;
    bool shown_ = false;
    QFrame* pnlSplash = nullptr;
    QLabel* imgBackground = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* imgIcon = nullptr;
    QTimer* tmrClose = nullptr;
};

// Shows the splash screen when "Show Splash Screen" asks for it and no customization
// hides it; the window closes and deletes itself. Nothing (nullptr) otherwise.
TfrmSplash* showSplash(bool showSplashScreen, const SplashServices& services);

}  // namespace ui
