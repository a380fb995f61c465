#include "app/program_session.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/common/activity_trail.h"
#include "app/common/quick_start.h"
#include "app/program_customization.h"
#include "app/widgets/qt_printers.h"

namespace app {

ProgramSession::ProgramSession(ProcessState& state, SessionServices services)
    : state_(state), services_(std::move(services)) {
    CurrentActivity().clear();

    // The customization first: a customised name names the INI root section and the
    // version value, so "Uses" is read from and written to the same place.
    ReadProgramCustomization(state_, *services_.registry, services_.program.folder);

    // 2. The configuration: location, every setting, the running version.
    config_ = std::make_unique<settings::TConfigManager>(*services_.registry, *services_.boxes,
                                                         services_.program, services_.locale);
    config_->onBusy = [](bool busy) {
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    };
    config_->setDisplayName(state_.DisplayName);
    config_->ReadPrefLocation();
    config_->LoadSettings(settings::kAllSections);
    config_->StoreVersion(services_.version);

    // 3. The customization's crash-log folder; its menu items belong to the window.
    ApplyCustomCrashLogFolder(*config_, state_.Custom);

    // 4. Count this run.
    if (CountRun(config_->Uses))
        config_->SaveSettings(settings::kRootSection);

    // 5.-8. Data file, shared folder, conversion of an older data file, sample data,
    // backup at start.
    state_.ProgramFolder = services_.program.folder;
    state_.ExeName = services_.program.exeName;
    backups_ = std::make_unique<ProgramBackups>(state_, *config_, *services_.boxes);
    DataFileHooks& hooks = services_.dataFileHooks;
    if (!hooks.offerConversion) {
        hooks.offerConversion = [this](const std::string& path) { backups_->offerConversion(path); };
    }
    if (!hooks.requestBackup)
        hooks.requestBackup = [this](const std::string&) { backups_->backUp(true); };
    const DataFileResult dataFile = PrepareDataFile(
        static_cast<int>(config_->prefLocation()), state_.ProgramFolder, services_.dataFileHooks);
    state_.DataFilePath = dataFile.dataFilePath;
    if (dataFile.existed && (config_->BackupOnStart || IsBackupNeeded()))
        requestBackup();

    // 9. Screen size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        state_.ScreenWidth = screen->geometry().width();
        state_.ScreenHeight = screen->geometry().height();
    }

    // 10., 11. The window's position and the splash screen belong to the window.

    // 12. Printers and the quick start guide.
    state_.PrinterCount = GetNumPrinters();
    quickStartAvailable_ = QuickStartAvailable(*services_.registry, state_.ProgramFolder);
    if (services_.launcher && quickStartAvailable_ &&
        QuickStartAtStartup(*services_.registry, settings::kProductName)) {
        LaunchQuickStart(*services_.registry, *services_.launcher, state_.ProgramFolder,
                         QuickStartTitle(state_.Custom), kQuickStartDocument);
    }
}

ProgramSession::~ProgramSession() = default;

ui::MainWinServices ProgramSession::windowServices() {
    ui::MainWinServices s;
    s.state = &state_;
    s.config = config_.get();
    s.boxes = services_.boxes;
    s.registry = services_.registry;
    s.launcher = services_.launcher;
    s.locale = services_.locale;
    s.version = services_.version;
    s.quickStartAvailable = quickStartAvailable_;
    s.requestBackup = [this] { requestBackup(); };
    s.backupNow = [this](QWidget*) { backups_->backUp(false); };
    s.restoreBackup = [this](QWidget* owner) {
        return services_.restoreChooser ? backups_->restore(owner, services_.restoreChooser)
                                        : backups_->restore(owner);
    };
    s.onClosed = [this] { windowClosed(); };
    return s;
}

void ProgramSession::attachWindow(QWidget* window) {
    // Message boxes take their owner as the QWidget* itself.
    config_->setApplicationWindow(window);
    config_->mainWindow = window;
    backups_->setMainWindow(window);
}

void ProgramSession::windowClosed() {
    if (config_->BackupOnClose || IsBackupNeeded())
        requestBackup();
}

bool ProgramSession::IsBackupNeeded() const {
    return app::IsBackupNeeded(config_->BackupScheduleDays, config_->Days, config_->LastBackup,
                               TodayAsDayCount());
}

void ProgramSession::requestBackup() {
    if (state_.Crashed || !services_.dataFileHooks.requestBackup)
        return;
    services_.dataFileHooks.requestBackup(state_.DataFilePath);
}

}  // namespace app
