#pragma once

// The commands that only a desktop window can carry out: a dialog, a file,
// the window itself. The command table names a row's frame handler and its
// check-mark rule by these members; the desktop program's main frame
// implements them, and quibbo-keys, which has no window, gives none of them.
class IFrameCommands
{
public:
    virtual ~IFrameCommands() = default;

    // File: the document keys (a new document, open, save, print) and Exit.
    virtual void OnFileNew() = 0;
    virtual void OnFileOpen() = 0;
    virtual void OnFileSave() = 0;
    virtual void OnFilePrint() = 0;
    virtual void OnAppExit() = 0;
    // Settings, Make Topmost Window, and its check mark.
    virtual void OnMakeTopmostWindow() = 0;
    virtual bool IsTopmost() const = 0;
    // Help: Help Info and About.
    virtual void OnHelpInfo() = 0;
    virtual void OnAppAbout() = 0;
};
