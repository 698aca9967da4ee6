// Tells whether the visible top-level window with the given title is in the
// topmost band, as Windows keeps it: "topmost" or "not topmost". Waits up to
// a minute for such a window; exit status 2 when none shows.
//
//   quibbo_topmost_probe TITLE

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace
{
struct Search
{
    const wchar_t* pszTitle;
    HWND hwnd = nullptr;
};

BOOL CALLBACK Visit(HWND hwnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    wchar_t szTitle[256] = {};
    if (IsWindowVisible(hwnd) && GetWindowTextW(hwnd, szTitle, 256) > 0 && std::wcscmp(szTitle, search.pszTitle) == 0)
    {
        search.hwnd = hwnd;
        return FALSE;
    }
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: quibbo_topmost_probe TITLE\n");
        return 2;
    }
    Search search{argv[1]};
    for (int nTry = 0; nTry < 600 && !search.hwnd; ++nTry)
    {
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (!search.hwnd)
            Sleep(100);
    }
    if (!search.hwnd)
    {
        std::fprintf(stderr, "no window titled \"%ls\"\n", argv[1]);
        return 2;
    }
    const bool bTopmost = (GetWindowLongPtrW(search.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    std::printf("%s\n", bTopmost ? "topmost" : "not topmost");
    return 0;
}
