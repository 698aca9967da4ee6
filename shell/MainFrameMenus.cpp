/*
 * Builds the frame's menus and shortcut actions and routes them into one dispatcher. CreateMenus
 * walks the menu table, and AddMenuItems turns its rows into actions that carry their command
 * numbers; CreateDocumentKeys adds actions reached by shortcut. Triggering either kind ends in
 * OnCommand, which hands the work to the form, the frame or the application. The actions are not
 * the source of the check marks: UpdateMenu sets these from IsCommandChecked each time a menu
 * opens.
 */
#include "shell/MainFrame.h"

#include "engine/CalculatorEngine.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorForm.h"
#include "shell/Commands.h"
#include "shell/MenuTable.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace
{
// Keep this list equal to the commands IsCommandChecked answers for: one listed only here would
// lose its mark whenever its menu opens.
bool IsCheckable(int nCommand)
{
    switch (nCommand)
    {
    case ID_RESOLUTION_2:
    case ID_RESOLUTION_4:
    case ID_RESOLUTION_6:
    case ID_RESOLUTION_MAX:
    case ID_MAKE_TOPMOST_WINDOW:
    case ID_USE_ORDER_OF_PRECEDENCE:
    case ID_SHOW_ACCELERATOR_KEYS:
        return true;
    default:
        return false;
    }
}
} // namespace

void CMainFrame::CreateMenus()
{
    for (const MenuItem& title : MenuBar())
    {
        QMenu* pMenu = menuBar()->addMenu(QCoreApplication::translate("Menu", title.pszText));
        AddMenuItems(pMenu, title.Popup());
        // A popup title is highlighted while its menu is open: no prompt.
        connect(pMenu, &QMenu::aboutToShow, this, [this] { SetPaneText0(QString()); });
        connect(pMenu, &QMenu::aboutToHide, this, [this] { SetPaneText0(tr("Ready")); });
    }
    // The menu bar hears of every item highlighted in any of its menus.
    connect(menuBar(), &QMenuBar::hovered, this, &CMainFrame::OnMenuHovered);
}

void CMainFrame::AddMenuItems(QMenu* pMenu, std::span<const MenuItem> items)
{
    // Connected at every level of the recursion, so that Resolution, a popup inside Settings,
    // refreshes its own marks when it opens.
    connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { UpdateMenu(pMenu); });
    for (const MenuItem& item : items)
    {
        const QString strText = QCoreApplication::translate("Menu", item.pszText);
        if (item.nCommand == 0)
        {
            AddMenuItems(pMenu->addMenu(strText), item.Popup());
            continue;
        }
        QAction* pAction = pMenu->addAction(strText);
        pAction->setData(item.nCommand);
        pAction->setCheckable(IsCheckable(item.nCommand));
        const int nCommand = item.nCommand;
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
        // No menu holds these actions; adding them to the window is what makes their shortcuts
        // work.
        addAction(pAction);
        // Help Info also has a menu item. If CreateMenus ran first, try_emplace keeps that item's
        // action; if it runs later, its plain assignment replaces this one. CommandAction
        // therefore gives the menu's action in either order.
        m_commands.try_emplace(nCommand, pAction);
    }
}

void CMainFrame::OnMenuHovered(QAction* pAction)
{
    // The mouse passing over the menu bar while no menu is open is no
    // highlight.
    if (!QApplication::activePopupWidget())
        return;
    // The action of a popup carries no number, so toInt gives 0, for which CommandPrompt returns
    // an empty text.
    SetPaneText0(QCoreApplication::translate("Menu", CommandPrompt(pAction->data().toInt())));
}

void CMainFrame::UpdateMenu(QMenu* pMenu)
{
    for (QAction* pAction : pMenu->actions())
    {
        const int nCommand = pAction->data().toInt();
        // Qt flips a checkable action when it is picked: choosing resolution 4 while 4 is already
        // set unticks the item, and this restores the mark at the next opening. setChecked does
        // not emit triggered, so no command runs.
        if (pAction->isCheckable())
            pAction->setChecked(IsCommandChecked(nCommand));
    }
}

// Null for a command that neither the menus nor the document keys registered, so callers must
// check.
QAction* CMainFrame::CommandAction(int nCommand) const
{
    const auto it = m_commands.find(nCommand);
    return it == m_commands.end() ? nullptr : it->second;
}

// The view's commands first, then the frame's, then the application's.
void CMainFrame::OnCommand(int nCommand)
{
    switch (nCommand)
    {
    case ID_SHOW_ACCELERATOR_KEYS:
        m_pForm->OnShowAcceleratorKeys();
        break;
    case ID_FILE_NEW:
        OnFileNew();
        break;
    case ID_FILE_OPEN:
        OnFileOpen();
        break;
    case ID_FILE_SAVE:
        OnFileSave();
        break;
    case ID_FILE_PRINT:
        OnFilePrint();
        break;
    case ID_RESOLUTION_2:
        OnResolution(2);
        break;
    case ID_RESOLUTION_4:
        OnResolution(4);
        break;
    case ID_RESOLUTION_6:
        OnResolution(6);
        break;
    case ID_RESOLUTION_MAX:
        OnResolution(CCalculatorView::nResolutionMax);
        break;
    case ID_MAKE_TOPMOST_WINDOW:
        OnMakeTopmostWindow();
        break;
    case ID_USE_ORDER_OF_PRECEDENCE:
        OnUseOrderOfPrecedence();
        break;
    case ID_HELP_INFO:
        OnHelpInfo();
        break;
    case ID_APP_EXIT:
        // Goes through the window's close event, as closing it from the title bar does, instead of
        // ending the application directly.
        close();
        break;
    case ID_APP_ABOUT:
        m_pApp->OnAppAbout();
        break;
    default:
        break;
    }
}

// Reads the live state of form, engine and frame. A precision that matches none of the four
// resolutions leaves them all unticked.
bool CMainFrame::IsCommandChecked(int nCommand) const
{
    switch (nCommand)
    {
    case ID_SHOW_ACCELERATOR_KEYS:
        return m_pForm->AcceleratorsShown();
    case ID_RESOLUTION_2:
        return Engine().m_nPrecision == 2;
    case ID_RESOLUTION_4:
        return Engine().m_nPrecision == 4;
    case ID_RESOLUTION_6:
        return Engine().m_nPrecision == 6;
    case ID_RESOLUTION_MAX:
        return Engine().m_nPrecision == CCalculatorView::nResolutionMax;
    case ID_MAKE_TOPMOST_WINDOW:
        return m_bTopmost == 1;
    case ID_USE_ORDER_OF_PRECEDENCE:
        return Engine().m_bPrecedence == 1;
    default:
        return false;
    }
}
