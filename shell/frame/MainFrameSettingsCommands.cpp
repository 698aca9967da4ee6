#include "shell/frame/MainFrame.h"

#include "engine/CalculatorEngine.h"
#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/Profile.h"
#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/form/CalculatorForm.h"

// The Settings commands change a setting (the view's handlers in
// keypad/CommandTable.cpp, or the frame's own); the frame then stores the new
// value in the profile. The setting changes in memory first: a profile that
// cannot be written leaves it changed for this run.

void CMainFrame::StoreSetting(StoredSetting setting)
{
    switch (setting)
    {
    case StoredSetting::Precision:
        m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precision"),
                                          Engine().m_nPrecision);
        m_pForm->update();
        break;
    case StoredSetting::Precedence:
        m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precedence"),
                                          Engine().m_bPrecedence);
        break;
    case StoredSetting::Topmost:
        m_pApp->Profile().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Topmost"), m_bTopmost);
        break;
    case StoredSetting::None:
        break;
    }
}

void CMainFrame::OnMakeTopmostWindow()
{
    m_bTopmost = m_bTopmost == 1 ? 0 : 1;
    ApplyTopmost();
}

void CMainFrame::OnHelpInfo()
{
    CHelpInfoDlg dlg(this);
    dlg.exec();
}
