/*
 * Describes the About box as constant tables in dialog units, which the constructor hands to
 * CModalDialog.
 */
#include "shell/dialogs/AboutDlg.h"

#include "shell/dialogs/DialogTemplate.h"

namespace
{
constexpr DialogControl aboutControls[] = {
    {IDC_STATIC, DialogControlKind::Icon, 12, 11, 20, 20, "", false, 128},
    {IDC_STATIC, DialogControlKind::Static, 36, 14, 92, 9,
     QT_TRANSLATE_NOOP("CAboutDlg", "Quibbo Scientific Version 1.1")},
    {IDC_OK, DialogControlKind::DefPushButton, 134, 7, 40, 14, QT_TRANSLATE_NOOP("CAboutDlg", "OK")},
    {IDC_STATIC, DialogControlKind::Static, 44, 37, 81, 8, "", true},
};

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks, or the translations are
// not found.
constexpr DialogTemplate aboutTemplate = {"CAboutDlg", QT_TRANSLATE_NOOP("CAboutDlg", "About Quibbo Calc"), 185, 55,
                                          aboutControls};
} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : CModalDialog(aboutTemplate, pParent) {}
