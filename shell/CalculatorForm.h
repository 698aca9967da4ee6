#pragma once

#include "keypad/CalculatorView.h"
#include "keypad/WindowSystem.h"

#include <QWidget>

class CCalculatorEngine;
class IStatusLine;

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

    // IWindowSystem
    void SetDisplayText(const std::string& strText) override;
    std::string GetDisplayText() const override;
    void SetStatusText(const std::string& strText) override;
    std::string GetStatusText() const override;
    void SetKeyFace(int nControl, int nIcon) override;
    void SetKeyText(int nControl, const std::string& strText) override;

private:
    IStatusLine& m_statusLine;
    CCalculatorView m_view;
};
