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
        WriteSetting(m_pApp->Profile(), setting, Engine().m_nPrecision);
        m_pForm->update();
        break;
    case StoredSetting::Precedence:
        WriteSetting(m_pApp->Profile(), setting, Engine().m_bPrecedence);
        break;
    case StoredSetting::Topmost:
        WriteSetting(m_pApp->Profile(), setting, m_bTopmost);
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
