#include "keypad/CalculatorView.h"

void CCalculatorView::OnInverse() {}
void CCalculatorView::OnAngleMode() {}
