#pragma once

#include <QFont>

// The keypad form's font: the platform's sans-serif at 8 points.
QFont FormFont();
