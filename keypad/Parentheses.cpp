#include "keypad/CalculatorView.h"

void CCalculatorView::OnOpenParen() {}
void CCalculatorView::OnCloseParen() {}
void CCalculatorView::CompleteAfterParen() {}
