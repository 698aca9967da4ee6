#pragma once

#include "shell/dialogs/ModalDialog.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;

// Help, Help Info (and F1): usage notes, and a button that steps through the
// key functions, showing each key's face on the button and what it does
// beside it. A new dialog is made for every opening, so each starts at the
// beginning.
class CHelpInfoDlg : public CModalDialog
{
    Q_OBJECT

public:
    explicit CHelpInfoDlg(QWidget* pParent = nullptr);

    // Shows the next key function.
    void OnKeyFaceButton();

    // The key function last shown, 0 to 29; -1 before the first press.
    int m_nKeyIndex;
    QPlainTextEdit* m_editKeyText;
    QPushButton* m_btnKeyFace;
    QString m_strKeyText;
    // The face on the button.
    int m_nKeyFace;

private:
    void MakeReadable();
    void MakeRoomForKeyTexts();
    void OnInitDialog();
    void SetKeyFace(int nIcon);
};
