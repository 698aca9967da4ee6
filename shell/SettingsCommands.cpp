#include "shell/MainFrame.h"

#include "engine/CalculatorEngine.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorForm.h"
#include "shell/HelpInfoDlg.h"
#include "shell/Profile.h"

// The Settings commands change the setting in memory first; a profile that
// cannot be written leaves it changed for this run.

void CMainFrame::OnResolution(int nPrecision)
{
    Engine().m_nPrecision = nPrecision;
    SetPaneText0(nPrecision == 14 ? QStringLiteral("Precision = MAX") : QStringLiteral("Precision = %1").arg(nPrecision));
    m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precision"), Engine().m_nPrecision);
    // The display keeps its text: the new precision applies from the next
    // value formatted.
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
    Engine().m_bPrecedence = Engine().m_bPrecedence == 1 ? 0 : 1;
    m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precedence"), Engine().m_bPrecedence);
}

void CMainFrame::OnHelpInfo()
{
    CHelpInfoDlg dlg(this);
    dlg.exec();
}
