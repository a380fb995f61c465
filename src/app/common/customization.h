#pragma once

// What a distributor's machine-wide customization key changes in this copy of the program:
// its name, web addresses, about-box texts, splash-screen layout, crash-log folder and the
// pictures beside the executable. Read once at start; the default is "not customized", and
// every part that shows a branded item reads it from here.

#include <string>

namespace app {

struct Customization {
    // "CN" bit 0: when false nothing below applies.
    bool customised = false;

    std::string PN;   // display name; empty keeps the product name
    std::string HP;   // home page address ("Home &Page..." hidden when empty)
    std::string KB;   // knowledge base address
    std::string SP;   // support address
    std::string ACW;  // about box: company web address
    std::string APW;  // about box: product web address
    std::string ASE;  // about box: support e-mail address
    std::string ABC;  // about box: comment line
    std::string CRP;  // crash-log folder name below the temporary folder
    bool HBR = false;  // hide the bug reporter (no crash log either)
    bool HSS = false;  // hide the splash screen
    bool SSC = false;  // splash: legal-notice line
    bool SPN = false;  // splash: product name
    bool SPV = false;  // splash: version line
    bool SPI = false;  // splash: product icon
    int SIP = 2;       // splash text placement: 0 hidden, 1 left, 2 centred, 3 right

    // Absolute paths of the pictures beside the executable; empty when the program is not
    // customised or the file does not exist.
    std::string iconFile;              // "custIcon.ico"
    std::string logoFile;              // "custLogo.jpg"
    std::string splashBackgroundFile;  // "custSplashBackground.jpg"
};

}  // namespace app
