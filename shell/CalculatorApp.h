#pragma once

#include <memory>

class CCalculatorDoc;
class CMainFrame;
class IProfile;

// Starts the program inside a running QApplication: the document with its
// engine, the main frame with the keypad form, and shows the frame. Owns both
// until the end of the run; the frame goes first, then the document and with
// it the engine.
class CCalculatorApp
{
public:
    explicit CCalculatorApp(IProfile& profile);
    ~CCalculatorApp();

    CCalculatorApp(const CCalculatorApp&) = delete;
    CCalculatorApp& operator=(const CCalculatorApp&) = delete;

    // Creates the document and the frame, runs the form's initial update and
    // shows the frame. Returns whether the program can run.
    bool InitInstance();
    // Help, About: the About dialog, modal.
    void OnAppAbout();

    IProfile& Profile() { return m_profile; }
    CCalculatorDoc* Document() { return m_pDoc.get(); }
    CMainFrame* MainFrame() { return m_pMainFrame.get(); }

private:
    IProfile& m_profile;
    std::unique_ptr<CCalculatorDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
