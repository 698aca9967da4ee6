#include "keypad/CalculatorView.h"

void CCalculatorView::OnFunctionKey(int) {}
void CCalculatorView::OnReciprocal() {}
void CCalculatorView::OnSquareRoot() {}
void CCalculatorView::OnSquare() {}
void CCalculatorView::OnPercent() {}
void CCalculatorView::OnLog() {}
void CCalculatorView::OnLn() {}
void CCalculatorView::OnSin() {}
void CCalculatorView::OnCos() {}
void CCalculatorView::OnTan() {}
void CCalculatorView::OnPower() {}
void CCalculatorView::OnPi() {}
