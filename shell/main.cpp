#include "shell/CalculatorApp.h"
#include "shell/DisplayCheck.h"
#include "shell/PlatformChoice.h"
#include "shell/ProgramInfo.h"
#include "shell/SettingsProfile.h"
#include "shell/TerminationSignals.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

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
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText().replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return 2;
    }
    // The arguments are known to be good now: Qt's own handling prints
    // --help, --help-all (with Qt's standard options) and --version, and ends
    // the program.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
    {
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
} // namespace

int main(int argc, char* argv[])
{
    CTerminationSignals::Catch();
    ChoosePlatform(argc, argv);

    // Without a window system Qt would abort; --help and --version need none.
    if (const QString strDisplayProblem = DisplayProblem(argc, argv); !strDisplayProblem.isEmpty())
    {
        QCoreApplication app(argc, argv);
        NameApplication();
        if (const int nStatus = ParseCommandLine(WithoutWindowSystemOptions(app.arguments())); nStatus >= 0)
            return nStatus;
        std::fprintf(stderr, "quibbo-scientific: %s\n", qPrintable(strDisplayProblem));
        return 1;
    }

    QApplication app(argc, argv);
    NameApplication();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(szDesktopId));
    if (const int nStatus = ParseCommandLine(app.arguments()); nStatus >= 0)
        return nStatus;
    InstallTranslators();

    CTerminationSignals terminationSignals;
    CSettingsProfile profile;
    CCalculatorApp calculatorApp(profile);
    if (!calculatorApp.InitInstance())
        return 1;
    return QApplication::exec();
}
