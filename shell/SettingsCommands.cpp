#include "shell/MainFrame.h"

#include "engine/CalculatorEngine.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorForm.h"
#include "shell/HelpInfoDlg.h"
#include "shell/Profile.h"

// The Settings commands are the view's; the frame stores the new value in the
// profile. The setting changes in memory first: a profile that cannot be
// written leaves it changed for this run.

void CMainFrame::OnResolution(int nPrecision)
{
    m_pForm->OnResolution(nPrecision);
    m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precision"), Engine().m_nPrecision);
    m_pForm->update();
}

void CMainFrame::OnMakeTopmostWindow()
{
    m_bTopmost = m_bTopmost == 1 ? 0 : 1;
    ApplyTopmost();
    m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Topmost"), m_bTopmost);
}

void CMainFrame::OnUseOrderOfPrecedence()
{
    m_pForm->View().OnUseOrderOfPrecedence();
    m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precedence"), Engine().m_bPrecedence);
}

void CMainFrame::OnHelpInfo()
{
    CHelpInfoDlg dlg(this);
    dlg.exec();
}
