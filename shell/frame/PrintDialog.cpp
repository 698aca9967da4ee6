#include "shell/frame/PrintDialog.h"

#include "shell/ProgramInfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

// The view draws nothing on paper: the job has one empty page.
void QuibboPrintEmptyPage(QWidget* pParent)
{
    QPrinter printer;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The system's print dialog offers the printers there are and nothing
    // else: with none, Qt has only its PDF writer, which that dialog cannot
    // show, and nothing would open at all.
    if (printer.outputFormat() != QPrinter::NativeFormat)
    {
        QMessageBox::information(
            pParent, QString::fromLatin1(szAppName),
            QCoreApplication::translate("Print", "No printer is installed. Add a printer in the system's settings "
                                                 "and try again."));
        return;
    }
#endif
    QPrintDialog dlg(&printer, pParent);
    dlg.setOption(QAbstractPrintDialog::PrintToFile);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (painter.begin(&printer))
        painter.end();
}
