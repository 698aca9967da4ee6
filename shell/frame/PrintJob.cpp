#include "shell/frame/PrintJob.h"

#include "shell/frame/PrintDialog.h"

#if defined(QUIBBO_PRINT_MODULE)
#include "shell/ProgramInfo.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QStringList>

namespace
{
using PrintFunction = void (*)(QWidget*);

// Where the module may be: beside the program (the build tree), where the
// install puts it, and wherever the dynamic linker looks.
QStringList ModuleCandidates()
{
    const QString strProgramDir = QCoreApplication::applicationDirPath();
    const QString strName = QStringLiteral(QUIBBO_PRINT_MODULE);
    return {strProgramDir + u'/' + strName,
            strProgramDir + QStringLiteral("/" QUIBBO_PRINT_MODULE_FROM_PROGRAM "/") + strName, strName};
}

// The module's print function, loaded on first use and kept; nullptr with
// the loader's reason when no candidate loads.
PrintFunction LoadPrintFunction(QString& strError)
{
    static PrintFunction pfnPrint = nullptr;
    if (pfnPrint)
        return pfnPrint;
    for (const QString& strCandidate : ModuleCandidates())
    {
        QLibrary module(strCandidate);
        pfnPrint = reinterpret_cast<PrintFunction>(module.resolve("QuibboPrintEmptyPage"));
        if (pfnPrint)
            return pfnPrint;
        if (strError.isEmpty())
            strError = module.errorString();
    }
    return nullptr;
}
} // namespace

void PrintEmptyPage(QWidget* pParent)
{
    QString strError;
    if (const PrintFunction pfnPrint = LoadPrintFunction(strError))
        pfnPrint(pParent);
    else
        QMessageBox::warning(pParent, QString::fromLatin1(szAppName),
                             QStringLiteral("Printing is not available: %1").arg(strError));
}

#else

void PrintEmptyPage(QWidget* pParent) { QuibboPrintEmptyPage(pParent); }

#endif
