#include "shell/frame/MainFrame.h"

#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/KeySequences.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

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
        pAction->setCheckable(command.Checkable());
        const int nCommand = command.nCommand;
        connect(pAction, &QAction::triggered, this, [this, nCommand] { OnCommand(nCommand); });
        m_commands[nCommand] = pAction;
    }
}
// The keys of the command table's rows, each command's on an action of its
// own: the document commands have no menu items, and Help Info's item does
// not show F1.
void CMainFrame::CreateCommandKeys()
{
    for (const CommandInfo& command : CommandTable())
    {
        const QList<QKeySequence> sequences = KeySequences(command.pszKeys);
        if (sequences.isEmpty())
            continue;
        auto* pAction = new QAction(this);
        pAction->setShortcuts(sequences);
        const int nCommand = command.nCommand;
        connect(pAction, &QAction::triggered, this, [this, nCommand] { OnCommand(nCommand); });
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

// A command that needs the window runs the frame's handler; the others run
// on the form's session, as in every front end.
void CMainFrame::OnCommand(int nCommand)
{
    const CommandInfo* pCommand = FindCommand(nCommand);
    if (!pCommand)
        return;
    if (pCommand->pfnFrameHandler)
        (this->*pCommand->pfnFrameHandler)();
    else if (pCommand->pfnHandler)
        m_pForm->RunCommand(*pCommand);
    StoreSetting(pCommand->setting);
}

bool CMainFrame::IsCommandChecked(int nCommand) const
{
    const CommandInfo* pCommand = FindCommand(nCommand);
    if (!pCommand)
        return false;
    if (pCommand->pfnFrameChecked)
        return (this->*pCommand->pfnFrameChecked)();
    return pCommand->pfnChecked && pCommand->pfnChecked(m_pForm->Session());
}

void CMainFrame::OnAppExit() { close(); }

void CMainFrame::OnAppAbout() { m_pApp->OnAppAbout(); }
