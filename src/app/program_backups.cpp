/*
 * Connects the program's state, settings and message boxes to the plan-level backup, restore and
 * old-data conversion routines. backUp builds a BackupRequest from ProcessState and the config and
 * runs plan::BackupDataFile with a backing-up window and Yes/No questions. A completed backup is
 * the only case that updates "Last Backup". restore asks for a file, validates it, confirms with
 * the user, backs up the current data, replaces the data file and then restores the chosen file's
 * modification time. offerConversion passes a similar question callback to plan::ConvertOldData
 * and shows only its error.
 */
#include "app/program_backups.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>

#include "app/common/folders.h"
#include "app/common/startup_steps.h"
#include "plan/convert_old_data.h"
#include "ui/backup/frm_backing_up.h"

namespace app {
namespace {

// "Label (*.x)|*.x|All Files (*.*)|*.*" as Qt's "Label (*.x);;All Files (*.*)".
QString qtFilter(const std::string& designed) {
    // Parts alternate between label and pattern, so only the even-indexed labels are kept; Qt
    // reads the pattern from the parentheses in each label.
    const QStringList parts = QString::fromStdString(designed).split(QLatin1Char('|'));
    QStringList labels;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        labels << parts[i];
    return labels.join(QStringLiteral(";;"));
}

}  // namespace

QString chooseRestoreFile(QWidget* owner, const plan::RestoreDialogSetup& setup) {
    QFileDialog dialog(owner, QString::fromStdString(setup.title),
                       QString::fromStdString(setup.folder), qtFilter(setup.filter));
    dialog.setObjectName(QStringLiteral("dlgRestore"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // mid(1) drops the leading dot that the setup's extension carries, so ".bak" becomes "bak".
    dialog.setDefaultSuffix(QString::fromStdString(setup.defaultExtension).mid(1));
    dialog.selectFile(QString::fromStdString(setup.fileNameProposal));
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

ProgramBackups::ProgramBackups(ProcessState& state, settings::TConfigManager& config,
                               platform::MessageBoxes& boxes)
    : state_(state), config_(config), boxes_(boxes) {}

plan::BackupSettings ProgramBackups::backupSettings() const {
    plan::BackupSettings s;
    s.count = config_.BackupCount;
    s.location = config_.BackupLocation;
    s.folder = config_.BackupFolder;
    s.pattern = config_.BackupFilePattern;
    s.showProgress = config_.BackupMessage;
    return s;
}

plan::BackupOutcome ProgramBackups::backUp(bool onlyIfChanged) {
    // Once the program has crashed, no backup is attempted and no settings are touched.
    if (state_.Crashed)
        return plan::BackupOutcome::Abandoned;
    plan::BackupRequest request;
    request.dataFilePath = state_.DataFilePath;
    request.onlyIfChanged = onlyIfChanged;
    request.settings = backupSettings();
    request.displayName = state_.DisplayName;
    // The pointer lets the backup see the session end while it is running.
    request.sessionEnding = &state_.SessionEnding;

    ui::BackingUpLook look;
    look.displayName = state_.DisplayName;
    look.color = config_.BackupMessageColor;
    look.alpha = config_.BackupMessageAlphaBlendValue;
    ui::TfrmBackingUp window(look, mainWindow_);
    // The questions have no owner window.
    const auto ask = [this](const platform::BoxMessage& question) {
        return platform::ask(boxes_, question.caption, question.text, platform::MsgButtons::YesNo,
                             question.icon) == platform::MsgAnswer::Yes;
    };
    const plan::BackupOutcome outcome = plan::BackupDataFile(request, ask, &window);
    if (outcome == plan::BackupOutcome::Done) {
        // Only Done records today and saves the backup settings; any other outcome leaves "Last
        // Backup" as it was.
        config_.LastBackup = TodayAsDayCount();
        config_.SaveSettings(settings::kBackup);
    }
    return outcome;
}

bool ProgramBackups::restore(QWidget* owner, const RestoreFileChooser& choose) {
    const std::string& name = state_.DisplayName;
    const std::string& dataPath = state_.DataFilePath;
    const plan::RestoreDialogSetup setup =
        plan::restoreDialogSetup(name, dataPath, backupSettings());
    const QString chosenText = choose ? choose(owner, setup) : QString();
    // Cancelling or naming a file that does not exist returns false without any message.
    if (chosenText.isEmpty() || !QFileInfo::exists(chosenText))
        return false;
    const std::string chosen = chosenText.toStdString();

    std::string bytes;
    // The backup's bytes are read and judged before anything is asked or changed.
    const std::string refusal = plan::readRestoreSource(chosen, dataPath, bytes);
    if (!refusal.empty()) {
        platform::showOk(
            boxes_, name + " Error",
            "This file cannot be restored:\r\n    \"" + chosen + "\"\r\n\r\n" + refusal,
            platform::MsgIcon::Warning, owner);
        return false;
    }
    if (platform::ask(boxes_, name + " Warning", plan::restoreWarningText(chosen),
                      platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                      owner) != platform::MsgAnswer::Yes) {
        return false;
    }
    // The restored file keeps the backup's time, as a file copy does, so the next backup
    // finds it unchanged.
    std::error_code ec;
    // The time is read before backing up and replacing, since the chosen file could itself be one
    // the rotation touches.
    const auto chosenTime = std::filesystem::last_write_time(chosen, ec);
    const bool timeKnown = !ec;
    // The current plans go into the rotation first, unless backup 0 already holds them.
    backUp(true);
    std::string failedPath;
    const std::string error = plan::replaceDataFile(dataPath, bytes, failedPath);
    if (!error.empty()) {
        // failedPath, as filled by replaceDataFile, is shown after the error text.
        platform::showOk(boxes_, name + " Error",
                         "Unable to restore the backup due to the following error:\r\n" + error +
                             "\r\n" + failedPath,
                         platform::MsgIcon::Warning, owner);
        return false;
    }
    // A time-setting failure only lands in `ec`; the restore still reports success.
    if (timeKnown)
        std::filesystem::last_write_time(dataPath, chosenTime, ec);
    return true;
}

void ProgramBackups::offerConversion(const std::string& dataFilePath) {
    plan::OldDataConversion conversion;
    conversion.dataFilePath = dataFilePath;
    conversion.programFolder = state_.ProgramFolder;
    conversion.programFilesFolder = GetSpecialFolder(0x26);
    conversion.displayName = state_.DisplayName;
    const plan::OldDataOutcome outcome =
        plan::ConvertOldData(conversion, [this](const platform::BoxMessage& offer) {
            return platform::ask(boxes_, offer.caption, offer.text, platform::MsgButtons::YesNo,
                                 offer.icon) == platform::MsgAnswer::Yes;
        });
    // Only an error outcome is shown; a declined offer or a completed conversion produces no box
    // here.
    if (outcome.error)
        platform::showMessage(boxes_, *outcome.error);
}

}  // namespace app
