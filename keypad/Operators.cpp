#include "keypad/CalculatorView.h"
