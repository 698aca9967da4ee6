#include "keypad/CalculatorView.h"

void CCalculatorView::OnScientific() {}
