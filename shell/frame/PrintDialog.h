#pragma once

#include <QtGlobal>

class QWidget;

// The print command's own work, the only code that needs Qt's printing
// support. Built as the print module, it is found by this name
// (shell/frame/PrintJob.cpp); built into the program, it is called directly.
#if defined(QUIBBO_PRINT_MODULE)
extern "C" Q_DECL_EXPORT void QuibboPrintEmptyPage(QWidget* pParent);
#else
void QuibboPrintEmptyPage(QWidget* pParent);
#endif
