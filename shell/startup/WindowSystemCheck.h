#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// Whether a window can be shown, asked before the application object exists.
// Qt answers a window system it cannot reach by aborting the program, core
// dump and all, from inside the QApplication constructor, and waits for ever
// on one that takes the connection and never answers; asked first, the
// program can say in one line what is wrong and end with status 1.
//
// The platforms are the ones Qt will try, in its order (QtPlatformOrder).
// Qt goes on to the next when one cannot be loaded or connected, so the first
// that can be reached decides. X11 is asked with a whole connection to the
// display, which must have the screen asked for; Wayland with a round trip
// to the compositor; neither is waited for longer than windowSystemWait.
// The platforms that draw into memory (offscreen, minimal) only have to
// exist as plugins. The others (a framebuffer, a VNC server, EGL without a
// window system) cannot be judged ahead: they are refused.
inline constexpr std::chrono::seconds windowSystemWait{5};

// An empty string when a window can be shown; otherwise why not, one line
// without the program's name.
QString WindowSystemProblem(int argc, char* argv[]);

// Ends what the check left open for Qt's sake (its X connection), once the
// application object has made Qt's own.
void EndWindowSystemCheck();

// The arguments less the options QApplication would have taken away (-platform
// NAME, -display NAME, -stylesheet FILE, -reverse, ...), for reading the
// command line without a QApplication.
QStringList WithoutWindowSystemOptions(const QStringList& arguments);
