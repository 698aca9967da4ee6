#include "shell/startup/ProgramMessages.h"

#include "keypad/TerminalText.h"

#include <QtGlobal>

#include <cstdio>
#include <string>

namespace
{
// Enough of a value to recognise it, as quibbo-keys shows one.
constexpr std::size_t nShownValueBytes = 80;
// A whole line: a few values and the words around them.
constexpr std::size_t nLineBytes = 1000;

void PrintLine(const QByteArray& line)
{
    const std::string strLine =
        TerminalText::Printable(std::string_view(line.constData(), static_cast<std::size_t>(line.size())), nLineBytes);
    std::fprintf(stderr, "%s\n", strLine.c_str());
}

// Qt writes a few messages over several lines (its fatal one when no
// platform can be started: a sentence, a blank line, the plugins it has, a
// line feed); in one line they read as words, not as escapes. Line breaks,
// however many in a row, become one space, and those at the end go.
QByteArray JoinedLines(const QString& strMessage)
{
    QByteArray joined;
    joined.reserve(strMessage.size());
    bool bBreak = false;
    for (const char c : strMessage.toUtf8())
    {
        if (c == '\n' || c == '\r')
        {
            bBreak = true;
            continue;
        }
        if (bBreak && !joined.isEmpty() && !joined.endsWith(' ') && c != ' ')
            joined += ' ';
        bBreak = false;
        joined += c;
    }
    return joined;
}

// Qt's fatal messages included: Qt ends the program after this returns.
void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& strMessage)
{
    PrintLine(JoinedLines(qFormatLogMessage(type, context, strMessage)));
}
} // namespace

namespace ProgramMessages
{
QString Shown(std::string_view value)
{
    return QString::fromStdString(TerminalText::Printable(value, nShownValueBytes));
}

QString Shown(const QByteArray& value)
{
    return Shown(std::string_view(value.constData(), static_cast<std::size_t>(value.size())));
}

QString Shown(const QString& strValue) { return Shown(strValue.toUtf8()); }

void Print(const QString& strMessage) { PrintLine("quibbo-scientific: " + strMessage.toUtf8()); }

void RouteQtMessages() { qInstallMessageHandler(QtMessage); }
} // namespace ProgramMessages
