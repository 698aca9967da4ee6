#include "keypad/CalculatorView.h"

void CCalculatorView::OnMemoryStore() {}
void CCalculatorView::OnMemoryRecall() {}
