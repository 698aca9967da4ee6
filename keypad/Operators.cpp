#include "keypad/CalculatorView.h"

void CCalculatorView::OnAdd() {}
void CCalculatorView::OnSubtract() {}
void CCalculatorView::OnMultiply() {}
void CCalculatorView::OnDivide() {}
void CCalculatorView::ApplyOperator(int) {}
void CCalculatorView::OnEquals() {}
void CCalculatorView::CompletePendingFunction() {}
void CCalculatorView::ResumeSavedOperation(int) {}
