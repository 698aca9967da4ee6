#include "shell/MainFrame.h"

#include "shell/CalculatorDoc.h"
#include "shell/CalculatorForm.h"
#include "shell/ProgramInfo.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

// The document commands work on a document that stores nothing: a new or
// opened document only starts the form afresh, a save writes an empty file.
// The file dialogs are Qt's own, the same on every platform.

namespace
{
void ReportFailure(QWidget* pParent, const QString& strMessage)
{
    QMessageBox::warning(pParent, QString::fromLatin1(szAppName), strMessage);
}
} // namespace

void CMainFrame::OnFileNew()
{
    if (!m_doc.OnNewDocument())
        return;
    m_pForm->OnInitialUpdate();
}

void CMainFrame::OnFileOpen()
{
    QFileDialog dlg(this);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    if (!m_doc.OnOpenDocument(dlg.selectedFiles().constFirst())) {
        ReportFailure(this, QStringLiteral("Failed to open document."));
        return;
    }
    m_pForm->OnInitialUpdate();
}

// The first save asks for a file; later saves write the same file again.
void CMainFrame::OnFileSave()
{
    if (m_doc.GetPathName().isEmpty())
        SaveAs();
    else if (!m_doc.OnSaveDocument(m_doc.GetPathName()))
        ReportFailure(this, QStringLiteral("Failed to save document."));
}

void CMainFrame::SaveAs()
{
    QFileDialog dlg(this);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.selectFile(m_doc.GetTitle().isEmpty() ? QStringLiteral("Untitled") : m_doc.GetTitle());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    if (!m_doc.OnSaveDocument(dlg.selectedFiles().constFirst()))
        ReportFailure(this, QStringLiteral("Failed to save document."));
}

// The view draws nothing on paper: the job has one empty page.
void CMainFrame::OnFilePrint()
{
    QPrinter printer;
    QPrintDialog dlg(&printer, this);
    dlg.setOption(QAbstractPrintDialog::PrintToFile);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (painter.begin(&printer))
        painter.end();
}
