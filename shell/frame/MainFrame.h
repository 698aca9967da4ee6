#pragma once

#include "keypad/FrameCommands.h"
#include "shell/frame/StatusLine.h"

#include <QMainWindow>

#include <array>
#include <map>

class CCalculatorApp;
class CCalculatorDoc;
class CCalculatorEngine;
class CCalculatorForm;
class CLockKeys;
class QAction;
class QLabel;
class QMenu;
enum class Menu;
enum class StoredSetting;

// The program's one top-level window: a fixed shape that can be minimised but
// neither resized nor maximised, the keypad form, the status bar whose first
// pane is the status line, and the menu bar. Menu commands and the command
// keys arrive here (OnCommand); the command table names the frame's own
// handlers (IFrameCommands).
class CMainFrame : public QMainWindow, public IStatusLine, public IFrameCommands
{
    Q_OBJECT

public:
    // Reads "Topmost", then creates the window: status bar, menus, shape, and
    // the keypad form on the document's engine.
    CMainFrame(CCalculatorApp& app, CCalculatorDoc& doc);
    ~CMainFrame() override;

    CCalculatorForm& Form() { return *m_pForm; }
    CCalculatorDoc& Document() { return m_doc; }

    // IStatusLine: pane 0, the status line.
    void SetPaneText0(const QString& strText) override;
    QString GetPaneText0() const override;
    // Any of the four panes, as shown.
    QString GetPaneText(int nPane) const;

    // Routes a menu or keyboard command to its handler: the frame's own, or
    // the command table's on the form's session; then the frame stores the
    // setting it changed.
    void OnCommand(int nCommand);
    // The check mark a menu item shows, computed afresh each time its menu
    // opens.
    bool IsCommandChecked(int nCommand) const;
    // The action that sends a command (menu items and the command keys).
    QAction* CommandAction(int nCommand) const;

    // IFrameCommands: the commands that need the window.
    void OnFileNew() override;
    void OnFileOpen() override;
    void OnFileSave() override;
    void OnFilePrint() override;
    void OnAppExit() override;
    void OnMakeTopmostWindow() override;
    bool IsTopmost() const override { return m_bTopmost == 1; }
    // Help Info, from the menu and F1 (here and in the dialogs).
    void OnHelpInfo() override;
    void OnAppAbout() override;

    // 1 = kept above other windows; any other value = not.
    int m_bTopmost;

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    CCalculatorEngine& Engine() const;
    void CreateStatusBar();
    void CreateMenus();
    void AddMenuItems(QMenu* pMenu, Menu menu);
    // Writes a setting the session changed to the profile.
    void StoreSetting(StoredSetting setting);
    void OnMenuHovered(QAction* pAction);
    void CreateCommandKeys();
    void RemoveSizingFrame();
    void ApplyTopmost();
    void UpdateMenu(QMenu* pMenu) const;
    void UpdateCaption();
    void UpdateIndicators();
    void FinishStartUp();
    void SaveAs();

    CCalculatorApp* m_pApp;
    CCalculatorDoc& m_doc;
    CCalculatorForm* m_pForm = nullptr;
    CLockKeys* m_pLockKeys = nullptr;
    bool m_bStartUpFinished = false;
    std::array<QLabel*, 4> m_panes{};
    std::map<int, QAction*> m_commands;
};
