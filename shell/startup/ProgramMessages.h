#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// What the desktop program prints on the terminal: one line on standard
// error, after the program's name. Values from the command line, the
// environment or the disk are shown as quibbo-keys shows them
// (keypad/TerminalText.h): nothing in them acts on the terminal, and a long
// one is cut.
namespace ProgramMessages
{
// A value as a message shows it.
QString Shown(std::string_view value);
QString Shown(const QByteArray& value);
QString Shown(const QString& strValue);

// "quibbo-scientific: MESSAGE" and a line feed on standard error.
void Print(const QString& strMessage);

// Qt's own messages (a platform plugin's warning, a style it does not know,
// the fatal one before Qt ends the program) go out the same way, one line
// each, their own line breaks joined with spaces. Before the application
// object, so that its construction is covered too.
void RouteQtMessages();
} // namespace ProgramMessages
