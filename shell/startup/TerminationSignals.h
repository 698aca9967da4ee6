#pragma once

#include <QObject>

class QSocketNotifier;

// Closes the program's windows when the desktop session (or anyone) asks the
// process to end with SIGTERM, SIGINT or SIGHUP, so the run ends through the
// ordinary close path with status 0 instead of being killed mid-way.
//
// That needs the event loop. When the loop is held up (a blocking read while
// Qt starts, say), the request must still be obeyed: a second signal, or the
// loop not taking the first within a few seconds, ends the process at once
// with the signal's usual status. A signal the program was started with
// ignored (nohup, a background job) stays ignored.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers. Called first thing in main, before the
    // application object exists, so that a signal that comes while Qt starts
    // up is obeyed too.
    static void Catch();

    // Lets the event loop take the signals caught since Catch() (which it
    // calls itself when main did not).
    explicit CTerminationSignals(QObject* pParent = nullptr);
    // The signals get their default action back.
    ~CTerminationSignals() override;

    // How long the loop has to take a signal before the process ends anyway.
    static constexpr unsigned nSecondsForTheLoop = 3;

private:
    void OnSignal();

    QSocketNotifier* m_pNotifier = nullptr;
};
