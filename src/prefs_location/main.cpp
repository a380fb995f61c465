// debt-prefs-location: lets the user choose where the debt program keeps its preferences
// and writes the choice into PrefLocation.ini beside the program. Started by the
// diagnostics window as "/T<top> /L<left> /PrefsLocation"; ends with 0 when the choice
// was written and 1 when it was cancelled.

#include <QApplication>
#include <QFileInfo>

#include "app/widgets/qt_program_icon.h"
#include "platform/qt/qt_message_boxes.h"
#include "prefs_location/chooser_arguments.h"
#include "prefs_location/frm_pref_location.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("debt-prefs-location"));
    QApplication::setWindowIcon(app::ProgramIcon());

    std::vector<std::string> arguments(argv + 1, argv + argc);
    const prefs_location::ChooserArguments parsed =
        prefs_location::parseChooserArguments(arguments);

    std::string folder = QFileInfo(QCoreApplication::applicationDirPath())
                             .absoluteFilePath()
                             .toStdString();
    if (folder.empty() || folder.back() != '/')
        folder += '/';

    platform::QtMessageBoxes boxes;
    prefs_location::TfrmPrefLocation window(folder, boxes);
    if (parsed.top && parsed.left)
        window.move(*parsed.left, *parsed.top);
    return window.exec() == QDialog::Accepted ? prefs_location::kChooserSaved
                                              : prefs_location::kChooserCancelled;
}
