/*
 * Gives the view's two key-face methods empty bodies, as an alternative to KeyFaces.cpp; a program
 * that linked both would define them twice.
 */
#include "keypad/CalculatorView.h"

void CCalculatorView::OnInitialUpdate() {}
void CCalculatorView::OnShowAcceleratorKeys() {}
