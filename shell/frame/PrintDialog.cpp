#include "shell/frame/PrintDialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

// The view draws nothing on paper: the job has one empty page.
void QuibboPrintEmptyPage(QWidget* pParent)
{
    QPrinter printer;
    QPrintDialog dlg(&printer, pParent);
    dlg.setOption(QAbstractPrintDialog::PrintToFile);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (painter.begin(&printer))
        painter.end();
}
