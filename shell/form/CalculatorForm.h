#pragma once

#include "keypad/CalculatorSession.h"
#include "keypad/WindowSystem.h"
#include "shell/form/AcceleratorTable.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class CCalculatorEngine;
struct CommandInfo;
class CFormDisplay;
class CKeyButton;
class IStatusLine;
struct KeyInfo;
enum class KeySpeech;

// The keypad form: the display and every key of the key table, laid out in
// dialog units. It is the view's window: it implements IWindowSystem for the
// key handlers and forwards clicks and accelerators to them. Its keys are
// described for screen readers once accessibility is on.
class CCalculatorForm : public QWidget, public IWindowSystem, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    CCalculatorForm(CCalculatorEngine& engine, IStatusLine& statusLine, QWidget* pParent = nullptr);
    ~CCalculatorForm() override;

    CCalculatorSession& Session() { return m_session; }
    CCalculatorView& View() { return m_session.View(); }

    // The view's initial update: fits the top-level window to the form
    // (shrink only), then the handlers' starting faces, "0" and the
    // operator flag. Runs at start-up and after every new or opened document.
    void OnInitialUpdate();
    // Help, Show Accelerator Keys.
    void OnShowAcceleratorKeys();
    // The check mark of that menu item.
    bool AcceleratorsShown() const { return m_session.View().m_bHideAccelerators == 0; }
    // A command of the session's (a Settings command, Show Accelerator Keys),
    // run as a key is.
    void RunCommand(const CommandInfo& command);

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
    // QAccessible::ActivationObserver
    void accessibilityActiveChanged(bool bActive) override;

    // What a key or command changed that a listener should hear of.
    struct Change
    {
        // What the key pressed tells of the display (a menu command: its result).
        KeySpeech speech;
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
    template <class Action> void RunSpoken(KeySpeech speech, Action action);
    QString Spoken(const Change& change) const;
    void FitFrameToForm();

    CCalculatorEngine& m_engine;
    IStatusLine& m_statusLine;
    // Steps 2 and 4 of the session's set-up are the form's: the view on the
    // form (constructor), the initial update (OnInitialUpdate).
    CCalculatorSession m_session;
    // Built at the first key typed, not before the window shows.
    std::optional<CAcceleratorTable> m_accelerators;
    CFormDisplay* m_pDisplay = nullptr;
    std::vector<CKeyButton*> m_keys;
    // Set while a key or command runs with a screen reader listening.
    std::optional<Change> m_change;
};
