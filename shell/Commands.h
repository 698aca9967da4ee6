#pragma once

// Command numbers of the menus and the frame's keyboard commands. A menu item
// and its key send the same number; the frame routes it (CMainFrame::OnCommand).
enum Command : int
{
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT = 57607,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INFO = 57670,
    ID_SHOW_ACCELERATOR_KEYS = 32772,
    ID_RESOLUTION_2 = 32774,
    ID_RESOLUTION_4 = 32775,
    ID_RESOLUTION_6 = 32776,
    ID_RESOLUTION_MAX = 32781,
    ID_MAKE_TOPMOST_WINDOW = 32782,
    ID_USE_ORDER_OF_PRECEDENCE = 32783,
};
