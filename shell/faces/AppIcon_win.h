#pragma once

#include <QIcon>

// The application icon on Windows: the icon resource the program carries
// (IDI_ICON1, which Qt's windows platform also gives every window class), at
// each size the resource has.
QIcon WindowsAppIcon();
