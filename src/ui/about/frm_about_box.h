#pragma once

// TfrmAboutBox: the program's name, version, legal notice, comment, the maker's (or the
// distributor's) web links and support address, centred on the main window's screen.

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <string>

#include "app/common/customization.h"
#include "app/common/version_info.h"

class QFrame;
class QLabel;
class QPushButton;

namespace ui {

struct AboutServices {
    std::string displayName = "Zelvane";
    app::TVersionInfo version;
    app::Customization custom;
    int buttonAlignment = 2;  // "Button Alignment": 0 left, 1 centre, 2 right
    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget&)> applyScreenFonts;
    // Opens a help topic; nothing when empty.
    std::function<void(const std::string& topic)> showHelp;
    // Opens a web address in the browser; nothing when empty.
    std::function<void(const std::string& address)> openUrl;
    // "?ID=..." of this copy, appended to the links' addresses.
    std::string orderId;
    // The program's own pictures (the customization may replace them).
    QIcon programIcon;
    QPixmap logo;
};

class TfrmAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAboutBox(const AboutServices& services, QWidget* parent = nullptr);

    // The point size the large product name was fitted to.
    int productNameSize() const { return nameSize_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormShow();
    void fitProductName();
    void linkClick(const std::string& address);

    AboutServices services_;
    bool shown_ = false;
    int nameSize_ = 0;

    QFrame* pnlTitle = nullptr;
    QLabel* imgIcon = nullptr;
    QLabel* lblProductNameLarge = nullptr;
    QLabel* lblTrademark = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblModuleAttributes = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblComments = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblBuild = nullptr;
    QLabel* lblCompanyWeb = nullptr;
    QLabel* lblProductWeb = nullptr;
    QLabel* lblSupportCaption = nullptr;
    QLabel* lblSupport = nullptr;
    QPushButton* btnOK = nullptr;
};

// Shows the about box modally over `owner`, unless one is open already (`inUse`, which is
// set while it is open).
void runAboutBox(QWidget* owner, const AboutServices& services, bool& inUse);

}  // namespace ui
