#pragma once

#include <QObject>

class QSocketNotifier;

// Closes the program's windows when the desktop session (or anyone) asks the
// process to end with SIGTERM, SIGINT or SIGHUP, so the run ends through the
// ordinary close path with status 0 instead of being killed mid-way.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject* pParent = nullptr);
    ~CTerminationSignals() override;

private:
    void OnSignal();

    QSocketNotifier* m_pNotifier = nullptr;
};
