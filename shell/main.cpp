#include "shell/CalculatorApp.h"
#include "shell/ProgramInfo.h"
#include "shell/SettingsProfile.h"
#include "shell/Translations.h"
#include "shell/frame/MainFrame.h"
#include "shell/startup/LocaleVariables.h"
#include "shell/startup/PlatformChoice.h"
#include "shell/startup/ProgramMessages.h"
#include "shell/startup/ScaleFactorCheck.h"
#include "shell/startup/StandardStreams.h"
#include "shell/startup/TerminationSignals.h"
#include "shell/startup/WindowDeadline.h"
#include "shell/startup/WindowSystemCheck.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{
// -1 when the program should go on; otherwise the exit status after
// --help, --version or a bad option.
int ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small scientific calculator for the desktop."));
    // -version and -help as well, the way Qt programs take -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(arguments))
    {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            ProgramMessages::Print(
                QStringLiteral("unknown option '%1'").arg(ProgramMessages::Shown(unknown.constFirst())));
        else
            ProgramMessages::Print(parser.errorText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return 2;
    }
    // The arguments are known to be good now: Qt's own handling prints
    // --help, --help-all (with Qt's standard options) and --version, and ends
    // the program.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
    {
        ProgramMessages::Print(QStringLiteral("unexpected argument '%1'")
                                   .arg(ProgramMessages::Shown(parser.positionalArguments().constFirst())));
        return 2;
    }
    return -1;
}

// The calculator's window, from its first show to its close; the exit
// status of Qt's event loop.
int RunCalculator()
{
    CTerminationSignals terminationSignals;
    CSettingsProfile profile;
    CCalculatorApp calculatorApp(profile);
    if (!calculatorApp.InitInstance())
        return 1;
    CWindowDeadline windowDeadline(*calculatorApp.MainFrame());
    return QApplication::exec();
}

void NameApplication()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(szCompanyName));
    QCoreApplication::setApplicationName(QStringLiteral("quibbo-scientific"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIBBO_VERSION));
}
} // namespace

int main(int argc, char* argv[])
{
    // Before anything else opens a descriptor, or reads the environment.
    OpenStandardStreams();
#if defined(__GLIBC__)
    // The program's threads (the display check's, Qt's X event reader and
    // D-Bus thread) allocate little and seldom: one heap serves them all,
    // where each would otherwise hold pages of a heap of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
    IgnoreUnnamedLocales();
    CTerminationSignals::Catch();
    ProgramMessages::RouteQtMessages();
    ChoosePlatform(argc, argv);

    // Without a window system Qt would abort, or run without a window;
    // --help and --version need none.
    QString strProblem = ScaleFactorProblem();
    if (strProblem.isEmpty())
        strProblem = WindowSystemProblem(argc, argv);
    if (!strProblem.isEmpty())
    {
        QCoreApplication app(argc, argv);
        NameApplication();
        if (const int nStatus = ParseCommandLine(WithoutWindowSystemOptions(QCoreApplication::arguments()));
            nStatus >= 0)
            return nStatus;
        ProgramMessages::Print(strProblem);
        return 1;
    }

    CWindowDeadline::Start();
    QApplication app(argc, argv);
    // Qt has its own connection now: the check's may go without leaving the
    // window system without a client.
    EndWindowSystemCheck();
    NameApplication();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(szDesktopId));
    if (const int nStatus = ParseCommandLine(QCoreApplication::arguments()); nStatus >= 0)
        return nStatus;
    InstallTranslators();

    const int nStatus = RunCalculator();
    // Qt 6.4's Wayland client can wait for good in its own teardown: its
    // event thread stays in a read the main thread no longer takes part in,
    // and the main thread waits for that thread to end. Every setting is
    // written as it changes and the window is gone by now, so the program
    // leaves without that teardown there.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
    {
        std::fflush(nullptr);
        std::_Exit(nStatus);
    }
    return nStatus;
}
