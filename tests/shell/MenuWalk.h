#pragma once

// Highlights every item of a window's menus in turn from the keyboard, as a
// user walks them: each menu of the bar opened, Down through its items, Right
// into a submenu and Left out again. The frame shows each item's prompt as it
// is highlighted.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace MenuWalk
{
using Visit = std::function<void(QMenu* pMenu, QAction* pAction)>;

// The highlight on the first item of a menu just opened.
inline bool HighlightFirst(QMenu* pMenu)
{
    if (!QTest::qWaitFor([pMenu] { return pMenu->isVisible(); }))
        return false;
    if (!pMenu->activeAction())
        QTest::keyClick(pMenu, Qt::Key_Down);
    return pMenu->activeAction() != nullptr;
}

// Walks the open menu's items once round; false where a menu would not open.
inline bool WalkOpenMenu(QMenu* pMenu, const Visit& visit)
{
    if (!HighlightFirst(pMenu))
        return false;
    QAction* pFirst = pMenu->activeAction();
    do
    {
        QAction* pAction = pMenu->activeAction();
        visit(pMenu, pAction);
        if (QMenu* pSubmenu = pAction->menu())
        {
            QTest::keyClick(pMenu, Qt::Key_Right);
            if (!WalkOpenMenu(pSubmenu, visit))
                return false;
            QTest::keyClick(pSubmenu, Qt::Key_Left);
            if (!QTest::qWaitFor([pSubmenu] { return !pSubmenu->isVisible(); }))
                return false;
        }
        QTest::keyClick(pMenu, Qt::Key_Down);
    } while (pMenu->activeAction() != pFirst);
    return true;
}

// Every menu of the window's bar, then closed again.
inline bool WalkMenus(QMainWindow& window, const Visit& visit)
{
    for (QAction* pTitle : window.menuBar()->actions())
    {
        QMenu* pMenu = pTitle->menu();
        window.menuBar()->setActiveAction(pTitle);
        const bool bWalked = WalkOpenMenu(pMenu, visit);
        pMenu->close();
        if (!bWalked || !QTest::qWaitFor([pMenu] { return !pMenu->isVisible(); }))
            return false;
    }
    return true;
}
} // namespace MenuWalk
