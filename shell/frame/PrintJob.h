#pragma once

class QWidget;

// File Print: the print dialog, then a job of one empty page, since the
// calculator puts nothing on paper. Nothing is printed when the dialog is
// cancelled.
//
// Qt's printing support (and the print system's client libraries it brings)
// is loaded the first time the command runs, from a module of its own beside
// the program, so that the many runs that never print do not load it. A
// build that links it in (a static Windows build cannot load modules) calls
// it directly.
void PrintEmptyPage(QWidget* pParent);
