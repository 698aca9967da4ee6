/*
 * Reads back recorded key faces and passes the user's focus changes and edits on to the attached
 * view, if there is one.
 */
#include "keypad/HeadlessWindow.h"

#include "keypad/CalculatorView.h"
#include "keypad/DisplayLimit.h"
#include "keypad/Utf8Text.h"

int CHeadlessWindow::KeyFace(int nControl) const
{
    const auto it = m_faces.find(nControl);
    return it == m_faces.end() ? 0 : it->second;
}

std::string CHeadlessWindow::KeyText(int nControl) const
{
    const auto it = m_texts.find(nControl);
    return it == m_texts.end() ? std::string() : it->second;
}

void CHeadlessWindow::FocusDisplay(bool bFocused)
{
    if (!m_pView)
        return;
    if (bFocused)
        m_pView->OnDisplaySetFocus();
    else
        m_pView->OnDisplayKillFocus();
}

void CHeadlessWindow::EditDisplay(const std::string& strText)
{
    // The text is stored before the view is told, so that a view reading the display back gets the
    // new, already cut text.
    m_strDisplay = Utf8Text::Prefix(strText, nDisplayLimit);
    if (m_pView)
        m_pView->OnDisplayUpdate();
}
