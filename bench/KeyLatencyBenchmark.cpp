// The time from a keystroke to the repainted display, in the desktop
// program's own window: the frame and keypad form that start-up builds, shown
// on the offscreen platform, each key sent to the window as the window system
// delivers it, so that it goes through the accelerators.
//
// One iteration is one key of a long mixed calculation; the reported time is
// the mean per key, with the median, 99th percentile and maximum as counters
// (all in microseconds).

#include "keypad/KeyTable.h"
#include "keypad/KeyTokens.h"
#include "shell/CalculatorApp.h"
#include "shell/Profile.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/FormDisplay.h"
#include "shell/frame/MainFrame.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The headless benchmark's calculation, with y^x 2 for x^2, which no
// keyboard key presses: digits, operators, functions in both INV modes and
// both angle units, parentheses, memory, and Clear at the end so that
// repeating it keeps the numbers in range.
constexpr const char* pszMixedKeys = "12 + 34 * 5 = sqrt MS C ( 7 - 2 ) / 3 = INV sin INV 45 cos MR + 1.5 y^x 2 = "
                                     "2 y^x 3 = pi * 2 = 1/x log deg/rad 30 tan deg/rad 9 +/- % <-- C";

class CBenchProfile : public IProfile
{
public:
    int GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const override
    {
        const auto it = m_values.find(strSection + QLatin1Char('/') + strKey);
        return it == m_values.end() ? nDefault : it->second;
    }
    bool WriteProfileInt(const QString& strSection, const QString& strKey, int nValue) override
    {
        m_values[strSection + QLatin1Char('/') + strKey] = nValue;
        return true;
    }

private:
    std::map<QString, int> m_values;
};

struct KeyStroke
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keystroke a user types for a key: its first typed character, else its
// first keyboard key.
KeyStroke StrokeFor(const KeyInfo& key)
{
    if (*key.pszCharacters)
        return {static_cast<Qt::Key>(QChar::fromLatin1(key.pszCharacters[0]).toUpper().unicode()), Qt::NoModifier};
    const QKeySequence sequence(QString::fromLatin1(key.pszKeys).section(u';', 0, 0), QKeySequence::PortableText);
    if (sequence.isEmpty())
        return {Qt::Key_unknown, Qt::NoModifier};
    return {sequence[0].key(), sequence[0].keyboardModifiers()};
}

// Empty when a token names no key, or a key that no keystroke presses.
std::vector<KeyStroke> Strokes(const std::string& strKeys)
{
    std::vector<KeyStroke> strokes;
    std::istringstream stream(strKeys);
    for (std::string strToken; stream >> strToken;)
    {
        if (KeyTokens::IsDigitRun(strToken))
        {
            for (const char c : strToken)
                strokes.push_back(StrokeFor(KeyTokens::DigitKey(c)));
            continue;
        }
        const KeyInfo* pKey = KeyTokens::Find(strToken);
        if (!pKey || StrokeFor(*pKey).key == Qt::Key_unknown)
            return {};
        strokes.push_back(StrokeFor(*pKey));
    }
    return strokes;
}

// Paint events that reach the display.
class CPaintCounter : public QObject
{
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(pWatched, pEvent);
    }
    long m_nPaints = 0;
};

// The program as start-up leaves it: document, frame and form, shown and
// active. Built once and kept for every run of the benchmark.
struct Program
{
    Program() : app(profile)
    {
        app.InitInstance();
        pFrame = app.MainFrame();
        pDisplay = pFrame->Form().Display();
        pDisplay->installEventFilter(&paints);
        pFrame->activateWindow();
        bReady = QTest::qWaitForWindowActive(pFrame);
    }

    CBenchProfile profile;
    CCalculatorApp app;
    CMainFrame* pFrame = nullptr;
    CFormDisplay* pDisplay = nullptr;
    CPaintCounter paints;
    bool bReady = false;
};

std::unique_ptr<Program> s_pProgram;

double Percentile(std::vector<double> values, double dFraction)
{
    if (values.empty())
        return 0;
    const auto nIndex = static_cast<std::size_t>(dFraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(nIndex), values.end());
    return values[nIndex];
}

// The key is pressed and released through the window system interface (the
// test library processes events after each), then events are processed until
// the display, if its text changed, has been painted.
void BM_KeyToRepaintedDisplay(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    static const std::vector<KeyStroke> strokes = Strokes(pszMixedKeys);
    if (strokes.empty())
    {
        state.SkipWithError("a key of the sequence has no keystroke");
        return;
    }
    if (!s_pProgram)
    {
        s_pProgram = std::make_unique<Program>();
        // One untimed pass draws each face and fills the caches once.
        for (const KeyStroke& stroke : strokes)
            QTest::keyClick(s_pProgram->pFrame->windowHandle(), stroke.key, stroke.modifiers);
    }
    Program& program = *s_pProgram;
    if (!program.bReady)
    {
        state.SkipWithError("the window did not become active");
        return;
    }
    QWindow* pWindow = program.pFrame->windowHandle();

    std::vector<double> latencies;
    std::size_t nNext = 0;
    long nChanged = 0;
    for (auto _ : state)
    {
        const KeyStroke& stroke = strokes[nNext];
        nNext = (nNext + 1) % strokes.size();
        const QString strBefore = program.pDisplay->text();
        const long nPaintsBefore = program.paints.m_nPaints;

        const Clock::time_point start = Clock::now();
        QTest::keyClick(pWindow, stroke.key, stroke.modifiers);
        const bool bChanged = program.pDisplay->text() != strBefore;
        while (bChanged && program.paints.m_nPaints == nPaintsBefore && Clock::now() - start < std::chrono::seconds(1))
            QCoreApplication::processEvents();
        const Clock::time_point end = Clock::now();

        if (bChanged && program.paints.m_nPaints == nPaintsBefore)
        {
            state.SkipWithError("the display's text changed but it was not repainted");
            return;
        }
        nChanged += bChanged ? 1 : 0;
        const double dSeconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(dSeconds);
        latencies.push_back(dSeconds * 1e6);
    }
    state.counters["p50_us"] = Percentile(latencies, 0.50);
    state.counters["p99_us"] = Percentile(latencies, 0.99);
    state.counters["max_us"] = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
    state.counters["changed_pct"] =
        latencies.empty() ? 0 : 100.0 * static_cast<double>(nChanged) / static_cast<double>(latencies.size());
}
BENCHMARK(BM_KeyToRepaintedDisplay)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_pProgram.reset();
    return 0;
}
