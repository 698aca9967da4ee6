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

void QtMessage(QtMsgType type, const QMessageLogContext& context, const QString& strMessage)
{
    PrintLine(qFormatLogMessage(type, context, strMessage).toUtf8());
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
