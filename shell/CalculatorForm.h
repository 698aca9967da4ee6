#pragma once

#include "keypad/CalculatorView.h"
#include "keypad/WindowSystem.h"
#include "shell/AcceleratorTable.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class CCalculatorEngine;
class CFormDisplay;
class CKeyButton;
class IStatusLine;
struct KeyInfo;

// The keypad form: the display and every key of the key table, laid out in
// dialog units. It is the view's window: it implements IWindowSystem for the
// key handlers and forwards clicks and accelerators to them.
class CCalculatorForm : public QWidget, public IWindowSystem
{
    Q_OBJECT

public:
    CCalculatorForm(CCalculatorEngine& engine, IStatusLine& statusLine, QWidget* pParent = nullptr);
    ~CCalculatorForm() override;

    CCalculatorView& View() { return m_view; }

    // The view's initial update: fits the top-level window to the form
    // (shrink only), then the handlers' starting faces, "0" and the
    // operator flag. Runs at start-up and after every new or opened document.
    void OnInitialUpdate();
    // Help, Show Accelerator Keys.
    void OnShowAcceleratorKeys();
    // The check mark of that menu item.
    bool AcceleratorsShown() const { return m_view.m_bHideAccelerators == 0; }
    // Settings, Resolution.
    void OnResolution(int nPrecision);

    // IWindowSystem
    std::string GetDisplayText() const override;
    void SetStatusText(const std::string& strText) override;
    void SetStatusPattern(const char* pszPattern, const std::string& strNumber) override;
    std::string GetStatusText() const override;
    void SetKeyFace(int nControl, int nIcon) override;
    void SetKeyText(int nControl, const std::string& strText) override;

    // The controls, for tests and accessibility tools: a key by its control
    // number (nullptr for none), and the display.
    CKeyButton* Key(int nControl) const;
    CFormDisplay* Display() const { return m_pDisplay; }

protected:
    void ShowDisplayText(const std::string& strText) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    // What a key or command changed that a listener should hear of.
    struct Change
    {
        // The key pressed; 0 for a menu command.
        int nControl;
        // The program put a text it worked out into the display.
        bool bDisplayComputed;
        QString strDisplay;
        QString strStatus;
        int bInverse;
        int nAngleMode;
    };

    void Press(const KeyInfo& key);
    // Runs a key's handler or a command, then tells the screen reader, if
    // one listens, what it computed or switched.
    template <class Action> void RunSpoken(int nControl, Action action);
    QString Spoken(const Change& change) const;
    void FitFrameToForm();

    CCalculatorEngine& m_engine;
    IStatusLine& m_statusLine;
    CCalculatorView m_view;
    CAcceleratorTable m_accelerators;
    CFormDisplay* m_pDisplay = nullptr;
    std::vector<CKeyButton*> m_keys;
    // Set while a key or command runs with a screen reader listening.
    std::optional<Change> m_change;
};
