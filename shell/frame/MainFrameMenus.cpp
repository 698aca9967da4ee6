#include "shell/frame/MainFrame.h"

#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/form/CalculatorForm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace
{
// The commands that are the frame's own: a dialog, a file, the window. The
// others run on the form's session (the command table's handler).
const std::pair<int, void (CMainFrame::*)()> s_frameCommands[] = {
    {ID_FILE_NEW, &CMainFrame::OnFileNew},
    {ID_FILE_OPEN, &CMainFrame::OnFileOpen},
    {ID_FILE_SAVE, &CMainFrame::OnFileSave},
    {ID_FILE_PRINT, &CMainFrame::OnFilePrint},
    {ID_MAKE_TOPMOST_WINDOW, &CMainFrame::OnMakeTopmostWindow},
    {ID_HELP_INFO, &CMainFrame::OnHelpInfo},
    {ID_APP_EXIT, &CMainFrame::OnAppExit},
    {ID_APP_ABOUT, &CMainFrame::OnAppAbout},
};
} // namespace

void CMainFrame::CreateMenus()
{
    for (const MenuTitle& title : MenuTitles())
    {
        if (title.parent != Menu::None)
            continue;
        QMenu* pMenu = menuBar()->addMenu(QCoreApplication::translate("Menu", title.pszText));
        AddMenuItems(pMenu, title.menu);
        // A popup title is highlighted while its menu is open: no prompt.
        connect(pMenu, &QMenu::aboutToShow, this, [this] { SetPaneText0(QString()); });
        connect(pMenu, &QMenu::aboutToHide, this, [this] { SetPaneText0(tr("Ready")); });
    }
    // The menu bar hears of every item highlighted in any of its menus.
    connect(menuBar(), &QMenuBar::hovered, this, &CMainFrame::OnMenuHovered);
}

// A menu's submenus first, then its commands, each in table order.
void CMainFrame::AddMenuItems(QMenu* pMenu, Menu menu)
{
    connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { UpdateMenu(pMenu); });
    for (const MenuTitle& title : MenuTitles())
        if (title.parent == menu)
            AddMenuItems(pMenu->addMenu(QCoreApplication::translate("Menu", title.pszText)), title.menu);
    for (const CommandInfo& command : CommandTable())
    {
        if (command.menu != menu)
            continue;
        QAction* pAction = pMenu->addAction(QCoreApplication::translate("Menu", command.pszMenuText));
        pAction->setData(command.nCommand);
        pAction->setCheckable(command.bCheckable);
        const int nCommand = command.nCommand;
        connect(pAction, &QAction::triggered, this, [this, nCommand] { OnCommand(nCommand); });
        m_commands[nCommand] = pAction;
    }
}
// The keys that reach the framework's document commands and Help Info. They
// have no menu items, and F1 has none of its own.
void CMainFrame::CreateDocumentKeys()
{
    const std::pair<int, QKeySequence> keys[] = {
        {ID_FILE_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)},  {ID_FILE_OPEN, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ID_FILE_SAVE, QKeySequence(Qt::CTRL | Qt::Key_S)}, {ID_FILE_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {ID_HELP_INFO, QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [nCommand, sequence] : keys)
    {
        auto* pAction = new QAction(this);
        pAction->setShortcut(sequence);
        const int nKeyCommand = nCommand;
        connect(pAction, &QAction::triggered, this, [this, nKeyCommand] { OnCommand(nKeyCommand); });
        addAction(pAction);
        m_commands.try_emplace(nCommand, pAction);
    }
}

void CMainFrame::OnMenuHovered(QAction* pAction)
{
    // The mouse passing over the menu bar while no menu is open is no
    // highlight.
    if (!QApplication::activePopupWidget())
        return;
    SetPaneText0(QCoreApplication::translate("Menu", CommandPrompt(pAction->data().toInt())));
}

void CMainFrame::UpdateMenu(QMenu* pMenu) const
{
    for (QAction* pAction : pMenu->actions())
    {
        const int nCommand = pAction->data().toInt();
        if (pAction->isCheckable())
            pAction->setChecked(IsCommandChecked(nCommand));
    }
}

QAction* CMainFrame::CommandAction(int nCommand) const
{
    const auto it = m_commands.find(nCommand);
    return it == m_commands.end() ? nullptr : it->second;
}

void CMainFrame::OnCommand(int nCommand)
{
    for (const auto& [nFrameCommand, pfnHandler] : s_frameCommands)
    {
        if (nFrameCommand == nCommand)
        {
            (this->*pfnHandler)();
            return;
        }
    }
    const CommandInfo* pCommand = FindCommand(nCommand);
    if (pCommand && pCommand->pfnHandler)
    {
        m_pForm->RunCommand(*pCommand);
        StoreSetting(pCommand->setting);
    }
}

bool CMainFrame::IsCommandChecked(int nCommand) const
{
    if (nCommand == ID_MAKE_TOPMOST_WINDOW)
        return m_bTopmost == 1;
    const CommandInfo* pCommand = FindCommand(nCommand);
    return pCommand && pCommand->pfnChecked && pCommand->pfnChecked(m_pForm->Session());
}

void CMainFrame::OnAppExit() { close(); }

void CMainFrame::OnAppAbout() { m_pApp->OnAppAbout(); }
