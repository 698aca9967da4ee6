#pragma once

#include "shell/dialogs/ModalDialog.h"

// Help, About: the program's name and version, and the maker's web address.
class CAboutDlg : public CModalDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
