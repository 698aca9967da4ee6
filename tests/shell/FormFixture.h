#pragma once

// A keypad form in a plain main window with a status line of its own, shown
// and active, as the frame has it after start-up.

#include "engine/CalculatorEngine.h"
#include "keypad/CalculatorView.h"
#include "keypad/KeyTable.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/FormDisplay.h"
#include "shell/form/KeyButton.h"
#include "shell/frame/StatusLine.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include <initializer_list>
#include <memory>

class CFakeStatusLine : public IStatusLine
{
public:
    void SetPaneText0(const QString& strText) override { m_strText = strText; }
    QString GetPaneText0() const override { return m_strText; }

private:
    QString m_strText = QStringLiteral("Ready");
};

struct FormWindow
{
    FormWindow()
    {
        pForm = new CCalculatorForm(engine, statusLine, &frame);
        frame.setCentralWidget(pForm);
        frame.statusBar();
        frame.resize(640, 480);
        pForm->OnInitialUpdate();
        frame.show();
        frame.activateWindow();
        bActive = QTest::qWaitForWindowActive(&frame);
    }

    CKeyButton* Key(int nControl) const { return pForm->Key(nControl); }
    CFormDisplay* Display() const { return pForm->Display(); }
    QString DisplayText() const { return pForm->Display()->text(); }

    void Click(int nControl) const { QTest::mouseClick(Key(nControl), Qt::LeftButton); }
    void Click(std::initializer_list<int> controls) const
    {
        for (const int nControl : controls)
            Click(nControl);
    }
    // The key's handler, called as a click would, but without moving the focus.
    void Handle(int nControl) { (pForm->View().*FindKey(nControl)->pfnHandler)(); }
    void Handle(std::initializer_list<int> controls)
    {
        for (const int nControl : controls)
            Handle(nControl);
    }

    // Gives the control the keyboard focus and waits until it has it.
    bool Focus(QWidget* pControl) const
    {
        pControl->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([pControl] { return pControl->hasFocus(); });
    }

    // Everything a key can change: the display, status pane 0, the engine's
    // calculation, memory and modes, the operator flag and every key's face.
    QString Fingerprint() const
    {
        const CCalculatorEngine& e = engine;
        QStringList parts{DisplayText(),
                          statusLine.GetPaneText0(),
                          QString::fromStdString(e.m_strEntry),
                          QString::number(e.m_nLevel),
                          QString::number(e.m_dMemory, 'g', 17),
                          QString::number(e.m_bInverse),
                          QString::number(e.m_nAngleMode),
                          QString::number(e.m_bFunctionPending),
                          QString::number(g_bOperatorLast)};
        for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
            for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
                parts << QString::number(e.m_nOperator[nLevel][nSlot])
                      << QString::number(e.m_dOperand[nLevel][nSlot], 'g', 17);
        for (const KeyInfo& key : KeyTable())
            if (const CKeyButton* pKey = Key(key.nControl))
                parts << QString::number(pKey->Face()) + pKey->text();
        return parts.join(u'|');
    }

    CCalculatorEngine engine;
    CFakeStatusLine statusLine;
    QMainWindow frame;
    CCalculatorForm* pForm = nullptr;
    bool bActive = false;
};
