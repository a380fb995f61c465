/*
 * Builds the chooser dialog: one radio button per settings::PrefLocation value, with the button id
 * equal to the enum value. The dialog first selects the place that PrefLocation.ini in folder_
 * already names. OK writes the checked place back through WritePrefLocationFile and closes with
 * Accepted only when that write succeeds. Cancel rejects without writing. A failed write is shown
 * through boxes_ and leaves the dialog open.
 */
#include "prefs_location/frm_pref_location.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/qt_button_row.h"
#include "settings/config_base.h"

namespace prefs_location {
namespace {

// What each place means on this system.
constexpr const char* kExplanations[] = {
    "Settings in your user profile's registry, with defaults for every user of the computer.",
    "Settings in an INI file in your configuration folder.",
    "Settings and debt data beside the program, for a copy carried on a removable drive.",
    "Settings in your user profile's registry only.",
};

}  // namespace

TfrmPrefLocation::TfrmPrefLocation(std::string folder, platform::MessageBoxes& boxes,
                                   QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), boxes_(boxes) {
    setObjectName(QStringLiteral("frmPrefLocation"));
    setWindowTitle(QStringLiteral("Preferences Location"));

    auto* group = new QGroupBox(QStringLiteral("Keep the program's preferences in:"), this);
    group->setObjectName(QStringLiteral("grpLocation"));
    locations_ = new QButtonGroup(this);
    auto* groupLayout = new QVBoxLayout(group);
    static constexpr const char* kNames[] = {"rbRegistry", "rbFile", "rbOnUsb",
                                             "rbRegistryClassic"};
    // Index 0..3 is used as the enum value, as the index into kNames and kExplanations, and as the
    // button id, so all three must stay in the same order.
    for (int location = 0; location < 4; ++location) {
        const auto place = static_cast<settings::PrefLocation>(location);
        auto* button = new QRadioButton(QString::fromLatin1(settings::locationName(place)), group);
        button->setObjectName(QLatin1String(kNames[location]));
        button->setToolTip(QLatin1String(kExplanations[location]));
        button->setAccessibleDescription(QLatin1String(kExplanations[location]));
        // The id makes checkedId() return the PrefLocation value directly, which choice() and
        // btnOKClick() rely on.
        locations_->addButton(button, location);
        groupLayout->addWidget(button);
    }

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button, OK is pressed by Enter. Cancel is kept from becoming the default when
    // it takes focus.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(app::makeButtonRow({btnOK, btnCancel}, 2));

    // This runs after the buttons exist. A stored value outside 0..3 finds no button, so nothing
    // is checked.
    setChoice(static_cast<int>(settings::ReadPrefLocationFile(folder_)));
}

int TfrmPrefLocation::choice() const {
    // checkedId() is -1 while no button is checked, and max turns that into 0, the first place. OK
    // therefore always writes a valid location.
    return std::max(0, locations_->checkedId());
}

void TfrmPrefLocation::setChoice(int location) {
    // button() returns null for an id that has no button, so an unknown location is ignored.
    if (QAbstractButton* button = locations_->button(location)) {
        button->setChecked(true);
        button->setFocus();
    }
}

void TfrmPrefLocation::btnOKClick() {
    // The choice goes out as a PrefLocation. A non-empty return string is the error text.
    const std::string error = settings::WritePrefLocationFile(
        folder_, static_cast<settings::PrefLocation>(choice()));
    if (!error.empty()) {
        // The chooser stays open: the user may pick again or cancel.
        platform::showOk(boxes_, "Preferences Location",
                         "The preferences location could not be saved due to the following "
                         "error:\r\n" +
                             error + "\r\n" + folder_ + settings::kPrefLocationFile,
                         platform::MsgIcon::Warning, this);
        return;
    }
    // accept() makes exec() return Accepted, which main maps to kChooserSaved.
    accept();
}

}  // namespace prefs_location
