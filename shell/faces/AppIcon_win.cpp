#include "shell/faces/AppIcon_win.h"

#include <QImage>
#include <QPixmap>

#include <windows.h>

QIcon WindowsAppIcon()
{
    QIcon icon;
    for (const int nSize : {16, 24, 32, 48, 256})
    {
        // LoadImage picks the resource's image nearest the size; an exact one
        // is there for each size asked.
        auto* const hIcon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, nSize, nSize, LR_DEFAULTCOLOR));
        if (!hIcon)
            continue;
        icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(hIcon)));
        DestroyIcon(hIcon);
    }
    return icon;
}
