#include "shell/CalculatorApp.h"
#include "shell/PlatformChoice.h"
#include "shell/ProgramInfo.h"
#include "shell/SettingsProfile.h"
#include "shell/TerminationSignals.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// -1 when the program should go on; otherwise the exit status after
// --help, --version or a bad option.
int ParseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small scientific calculator for the desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(parser.errorText().replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return 2;
    }
    // The arguments are known to be good now: Qt's own handling prints
    // --help, --help-all (with Qt's standard options) and --version, and ends
    // the program.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    return -1;
}

void NameApplication()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(szCompanyName));
    QCoreApplication::setApplicationName(QStringLiteral("quibbo-scientific"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIBBO_VERSION));
}

// Whether a window can be shown at all. On X11 and Wayland desktops without a
// display, Qt would end the program with a toolkit message; we say what to
// use instead.
bool HasDisplay(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (int nArg = 1; nArg < argc; ++nArg) {
        if (std::strcmp(argv[nArg], "-platform") == 0 || std::strcmp(argv[nArg], "--platform") == 0
            || std::strcmp(argv[nArg], "-display") == 0 || std::strcmp(argv[nArg], "--display") == 0)
            return true;
    }
    const auto isSet = [](const char* pszName) {
        const char* pszValue = std::getenv(pszName);
        return pszValue && *pszValue;
    };
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
    (void)argc;
    (void)argv;
    return true;
#endif
}
} // namespace

int main(int argc, char* argv[])
{
    ChoosePlatform(argc, argv);
    if (!HasDisplay(argc, argv)) {
        // --help and --version need no window.
        QCoreApplication app(argc, argv);
        NameApplication();
        if (const int nStatus = ParseCommandLine(app); nStatus >= 0)
            return nStatus;
        std::fprintf(stderr, "quibbo-scientific: no display to show the window on; quibbo-keys is the calculator without one\n");
        return 1;
    }

    QApplication app(argc, argv);
    NameApplication();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(szDesktopId));
    if (const int nStatus = ParseCommandLine(app); nStatus >= 0)
        return nStatus;

    CTerminationSignals terminationSignals;
    CSettingsProfile profile;
    CCalculatorApp calculatorApp(profile);
    if (!calculatorApp.InitInstance())
        return 1;
    return QApplication::exec();
}
