#pragma once

#include <QString>
#include <QStringList>

// Whether a window can be shown, asked before the application object exists.
// Qt answers a window system it cannot reach by aborting the program, core
// dump and all, from inside the QApplication constructor; asked first, the
// program can say in one line what is wrong and end with status 1.
//
// The platforms are the ones Qt would try, in its order: -platform, else
// QT_QPA_PLATFORM, else Wayland and X11 as the environment names them. One
// that can be reached is enough. X11 is asked with a real connection to the
// display, Wayland with one to the compositor's socket; any other platform
// only has to exist as a plugin, and then Qt decides.

// An empty string when a window can be shown; otherwise why not, one line
// without the program's name.
QString DisplayProblem(int argc, char* argv[]);

// The arguments less the options QApplication would have taken away (-platform
// NAME, -display NAME, -stylesheet FILE, -reverse, ...), for reading the
// command line without a QApplication.
QStringList WithoutWindowSystemOptions(const QStringList& arguments);
