// What Windows itself says about the installed program, for the package and
// dialog tests under Wine. Prints UTF-8 lines; exit status 2 when what was
// asked for is not there (within the wait, for windows).
//
//   quibbo_windows_probe shortcut LNK
//       the shortcut's target and icon: "target=PATH", "icon=PATH,INDEX"
//   quibbo_windows_probe entries DISPLAY_NAME
//       each uninstall entry (HKLM, 64-bit view) of that name: "key=NAME",
//       then "VALUE=DATA" lines, and a blank line after each
//   quibbo_windows_probe window TITLE
//       waits up to a minute for a visible top-level window of that title:
//       "class=CLASS", "client=X Y WIDTH HEIGHT" (its client area on screen)
//   quibbo_windows_probe dialog
//       waits up to a minute for a visible top-level window of the system's
//       dialog class (#32770): "class=#32770", "title=TITLE"
//   quibbo_windows_probe no-dialog
//       waits up to a minute for no such window to be left
//   quibbo_windows_probe clipboard
//       the clipboard's text
//   quibbo_windows_probe clear-clipboard
//       empties the clipboard, so that nothing of an earlier copy is read

#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace
{
void Print(const std::wstring& strLine)
{
    const int nBytes = WideCharToMultiByte(CP_UTF8, 0, strLine.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string strUtf8(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, strLine.c_str(), -1, strUtf8.data(), nBytes, nullptr, nullptr);
    std::printf("%s\n", strUtf8.c_str());
}

int Shortcut(const wchar_t* pszLink)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 2;
    IShellLinkW* pLink = nullptr;
    IPersistFile* pFile = nullptr;
    int nStatus = 2;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&pLink)))
        && SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile)))
        && SUCCEEDED(pFile->Load(pszLink, STGM_READ)))
    {
        wchar_t szPath[MAX_PATH] = {};
        wchar_t szIcon[MAX_PATH] = {};
        int nIcon = 0;
        if (SUCCEEDED(pLink->GetPath(szPath, MAX_PATH, nullptr, 0))
            && SUCCEEDED(pLink->GetIconLocation(szIcon, MAX_PATH, &nIcon)))
        {
            Print(std::wstring(L"target=") + szPath);
            Print(std::wstring(L"icon=") + szIcon + L"," + std::to_wstring(nIcon));
            nStatus = 0;
        }
    }
    if (pFile)
        pFile->Release();
    if (pLink)
        pLink->Release();
    CoUninitialize();
    return nStatus;
}

int Entries(const wchar_t* pszName)
{
    HKEY hUninstall = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0,
                      KEY_READ | KEY_WOW64_64KEY, &hUninstall)
        != ERROR_SUCCESS)
        return 2;
    wchar_t szKey[256];
    for (DWORD dwIndex = 0;; ++dwIndex)
    {
        DWORD cchKey = 256;
        if (RegEnumKeyExW(hUninstall, dwIndex, szKey, &cchKey, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        const auto read = [&](const wchar_t* pszValue, std::wstring& strData) {
            wchar_t szData[1024] = {};
            DWORD cbData = sizeof szData - sizeof(wchar_t);
            DWORD dwType = 0;
            if (RegGetValueW(hUninstall, szKey, pszValue, RRF_RT_REG_SZ | RRF_RT_REG_DWORD, &dwType, szData, &cbData)
                != ERROR_SUCCESS)
                return false;
            if (dwType == REG_DWORD)
            {
                DWORD dwValue = 0;
                std::memcpy(&dwValue, szData, sizeof dwValue);
                strData = std::to_wstring(dwValue);
            }
            else
                strData = szData;
            return true;
        };
        std::wstring strDisplayName;
        if (!read(L"DisplayName", strDisplayName) || strDisplayName != pszName)
            continue;
        Print(std::wstring(L"key=") + szKey);
        for (const wchar_t* pszValue :
             {L"DisplayName", L"DisplayVersion", L"Publisher", L"DisplayIcon", L"UninstallString",
              L"QuietUninstallString", L"InstallLocation", L"EstimatedSize"})
        {
            std::wstring strData;
            if (read(pszValue, strData))
                Print(std::wstring(pszValue) + L"=" + strData);
        }
        Print(L"");
    }
    RegCloseKey(hUninstall);
    return 0;
}

struct Search
{
    const wchar_t* pszTitle = nullptr; // or the dialog class, when null
    HWND hwnd = nullptr;
};

BOOL CALLBACK Visit(HWND hwnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    if (!IsWindowVisible(hwnd))
        return TRUE;
    wchar_t szText[256] = {};
    if (search.pszTitle)
        GetWindowTextW(hwnd, szText, 256);
    else
        GetClassNameW(hwnd, szText, 256);
    if (std::wcscmp(szText, search.pszTitle ? search.pszTitle : L"#32770") == 0)
    {
        search.hwnd = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Looks every tenth of a second for a minute until the window's presence
// is as wanted.
HWND WaitForWindow(const wchar_t* pszTitle, bool bPresent)
{
    Search search{pszTitle};
    for (int nTry = 0; nTry < 600; ++nTry)
    {
        search.hwnd = nullptr;
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if ((search.hwnd != nullptr) == bPresent)
            break;
        Sleep(100);
    }
    return search.hwnd;
}

int Window(const wchar_t* pszTitle)
{
    const HWND hwnd = WaitForWindow(pszTitle, true);
    if (!hwnd)
        return 2;
    wchar_t szClass[256] = {};
    GetClassNameW(hwnd, szClass, 256);
    RECT rect = {};
    GetClientRect(hwnd, &rect);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    Print(std::wstring(L"class=") + szClass);
    Print(L"client=" + std::to_wstring(origin.x) + L" " + std::to_wstring(origin.y) + L" " + std::to_wstring(rect.right)
          + L" " + std::to_wstring(rect.bottom));
    return 0;
}

int Dialog(bool bPresent)
{
    const HWND hwnd = WaitForWindow(nullptr, bPresent);
    if ((hwnd != nullptr) != bPresent)
        return 2;
    if (hwnd)
    {
        wchar_t szTitle[256] = {};
        GetWindowTextW(hwnd, szTitle, 256);
        Print(L"class=#32770");
        Print(std::wstring(L"title=") + szTitle);
    }
    return 0;
}

int Clipboard()
{
    if (!OpenClipboard(nullptr))
        return 2;
    int nStatus = 2;
    if (const HANDLE hData = GetClipboardData(CF_UNICODETEXT))
    {
        if (const auto* pszText = static_cast<const wchar_t*>(GlobalLock(hData)))
        {
            std::wstring strText(pszText);
            GlobalUnlock(hData);
            // One line per line, without the carriage returns.
            for (size_t nPos; (nPos = strText.find(L'\r')) != std::wstring::npos;)
                strText.erase(nPos, 1);
            Print(strText);
            nStatus = 0;
        }
    }
    CloseClipboard();
    return nStatus;
}
int ClearClipboard()
{
    if (!OpenClipboard(nullptr))
        return 2;
    const bool bEmptied = EmptyClipboard();
    CloseClipboard();
    return bEmptied ? 0 : 2;
}
} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const std::wstring strCommand = argc > 1 ? argv[1] : L"";
    if (strCommand == L"shortcut" && argc == 3)
        return Shortcut(argv[2]);
    if (strCommand == L"entries" && argc == 3)
        return Entries(argv[2]);
    if (strCommand == L"window" && argc == 3)
        return Window(argv[2]);
    if (strCommand == L"dialog" && argc == 2)
        return Dialog(true);
    if (strCommand == L"no-dialog" && argc == 2)
        return Dialog(false);
    if (strCommand == L"clipboard" && argc == 2)
        return Clipboard();
    if (strCommand == L"clear-clipboard" && argc == 2)
        return ClearClipboard();
    std::fprintf(stderr, "usage: quibbo_windows_probe shortcut LNK | entries NAME | window TITLE | dialog | "
                         "no-dialog | clipboard | clear-clipboard\n");
    return 2;
}
