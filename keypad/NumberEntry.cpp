#include "keypad/CalculatorView.h"

void CCalculatorView::On1() {}
void CCalculatorView::On2() {}
void CCalculatorView::On3() {}
void CCalculatorView::On4() {}
void CCalculatorView::On5() {}
void CCalculatorView::On6() {}
void CCalculatorView::On7() {}
void CCalculatorView::On8() {}
void CCalculatorView::On9() {}
void CCalculatorView::On0() {}
void CCalculatorView::AppendDigit(const std::string&) {}
void CCalculatorView::OnPointKey() {}
void CCalculatorView::OnSignKey() {}
void CCalculatorView::OnClearKey() {}
void CCalculatorView::OnBackspaceKey() {}
bool CCalculatorView::OnRButtonDown() { return false; }
void CCalculatorView::OnDisplaySetFocus() {}
void CCalculatorView::OnDisplayKillFocus() {}
void CCalculatorView::OnDisplayUpdate() {}
