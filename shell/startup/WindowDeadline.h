#pragma once

#include <QObject>

#include <chrono>

class QWidget;

// A bound on the window system after the start-up check. The check proves
// that the window system answers, not that it goes on answering: an X server
// that takes Qt's connection and then says nothing holds Qt inside the
// application object's constructor for ever, and a compositor that never
// lets the window show leaves a program without a window. Unless the main
// window has been shown within windowShownWait, the program says so in one
// line and ends with status 1, whatever it is waiting in.
//
// Generous, as a slow start is no fault: on two cores kept busy by other
// builds (a load average of 11) the sanitizer build showed its window within
// 0.7 s, and the optimised one under callgrind, some fifty times slower,
// within 11.2 s.
inline constexpr std::chrono::seconds windowShownWait{60};

class CWindowDeadline : public QObject
{
public:
    // Starts the clock, before the application object is made.
    static void Start();

    // Stops the clock once the window has been shown: mapped (exposed), or
    // minimised by a window manager that starts it so.
    explicit CWindowDeadline(QWidget& window);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static void Stop();
};
