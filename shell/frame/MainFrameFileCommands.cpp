#include "shell/frame/MainFrame.h"

#include "shell/CalculatorDoc.h"
#include "shell/ProgramInfo.h"
#include "shell/form/CalculatorForm.h"
#include "shell/frame/PrintJob.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

// The document commands work on a document that stores nothing: a new or
// opened document only starts the form afresh, a save writes an empty file.

namespace
{
// On Windows the file dialogs are the system's own, as every Windows program
// shows them; elsewhere Qt's own, the same on every desktop. Qt names only
// its own dialog, so the program names both (the system's would be
// nameless).
void UseTheDialogsOfThePlatform(QFileDialog& dlg)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(dlg);
#else
    dlg.setOption(QFileDialog::DontUseNativeDialog);
#endif
}

void ReportFailure(QWidget* pParent, const QString& strMessage)
{
    QMessageBox::warning(pParent, QString::fromLatin1(szAppName), strMessage);
}

// A FIFO or a device is refused before anything opens it; say so, rather
// than that opening or saving failed.
void ReportFailure(QWidget* pParent, const QString& strPathName, const QString& strMessage)
{
    if (!CCalculatorDoc::CanUseFile(strPathName))
        ReportFailure(
            pParent,
            CMainFrame::tr("%1 cannot be used: it is not a regular file.").arg(QFileInfo(strPathName).fileName()));
    else
        ReportFailure(pParent, strMessage);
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
    UseTheDialogsOfThePlatform(dlg);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setWindowTitle(tr("Open"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QString strPathName = dlg.selectedFiles().constFirst();
    if (!m_doc.OnOpenDocument(strPathName))
    {
        ReportFailure(this, strPathName, tr("Failed to open document."));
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
        ReportFailure(this, m_doc.GetPathName(), tr("Failed to save document."));
}

void CMainFrame::SaveAs()
{
    QFileDialog dlg(this);
    UseTheDialogsOfThePlatform(dlg);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setWindowTitle(tr("Save As"));
    dlg.selectFile(m_doc.GetTitle().isEmpty() ? tr("Untitled") : m_doc.GetTitle());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QString strPathName = dlg.selectedFiles().constFirst();
    if (!m_doc.OnSaveDocument(strPathName))
        ReportFailure(this, strPathName, tr("Failed to save document."));
}

void CMainFrame::OnFilePrint() { PrintEmptyPage(this); }
