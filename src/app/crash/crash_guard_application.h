#pragma once

// The program's QApplication: an exception that leaves an event handler (a slot, a
// timer, a paint) is caught where Qt delivers the event and handed to the crash
// handling, which writes the crash log and ends the program.

#include <QApplication>

namespace app {

class FatalError;

class CrashGuardApplication final : public QApplication {
    Q_OBJECT
  public:
    CrashGuardApplication(int& argc, char** argv);
    // Until it is set, an escaping exception goes on as in a plain QApplication.
    void setFatalError(FatalError* fatalError) { fatalError_ = fatalError; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    FatalError* fatalError_ = nullptr;
};

}  // namespace app
