#pragma once

#include <QPushButton>

struct KeyInfo;

// A key of the keypad form. A text key shows its text; an icon key shows only
// its face, and its text, though never drawn, still gives it a mnemonic.
// Enter presses the key that has the focus, as Space does. Its accessible
// name, description and tooltip are the key table's words for the face it
// shows, so they change with INV mode and the angle unit.
class CKeyButton : public QPushButton
{
    Q_OBJECT

public:
    CKeyButton(const KeyInfo& key, QWidget* pParent);

    const KeyInfo& Key() const { return m_key; }

    // The icon face shown (132 to 178), 0 while none is set.
    int Face() const { return m_nFace; }
    void SetFace(int nIcon);
    // "&" marks the mnemonic.
    void SetKeyText(const QString& strText);
    // Gives the key its accessible name, description and tooltip, and keeps
    // them up to date from then on. Until a screen reader listens or the
    // tooltip is asked for, nobody reads them: the form calls this when
    // accessibility comes on, the key itself before its first tooltip.
    void Describe();

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool ShowsText() const;
    QRect LabelRect() const;
    void FitText();
    void DescribeFace();

    const KeyInfo& m_key;
    // The keyboard keys that press it, as people read them ("( or Shift+9"),
    // worked out with the first description.
    QString m_strKeyboard;
    int m_nFace = 0;
    bool m_bDescribed = false;
    // The text is fitted to the key before the key is next painted.
    bool m_bFitPending = false;
};
