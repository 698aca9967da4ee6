#include "shell/CalculatorApp.h"

#include "shell/CalculatorDoc.h"
#include "shell/dialogs/AboutDlg.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/FormFont.h"
#include "shell/frame/MainFrame.h"

#include <QApplication>

CCalculatorApp::CCalculatorApp(IProfile& profile) : m_profile(profile) {}

CCalculatorApp::~CCalculatorApp()
{
    m_pMainFrame.reset();
    m_pDoc.reset();
}

bool CCalculatorApp::InitInstance()
{
    // The menus and the status bar speak in the form's font as well: one
    // font to find and load before the window shows, not two.
    QApplication::setFont(FormFont());
    // The document creates the engine and reads the precedence and precision
    // settings before any window exists; the frame reads "Topmost".
    m_pDoc = std::make_unique<CCalculatorDoc>(m_profile);
    m_pMainFrame = std::make_unique<CMainFrame>(*this, *m_pDoc);
    if (!m_pDoc->OnNewDocument())
        return false;
    m_pMainFrame->Form().OnInitialUpdate();
    m_pMainFrame->show();
    return true;
}

void CCalculatorApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainFrame.get());
    dlg.exec();
}
