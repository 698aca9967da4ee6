// Ends a Qt Widgets program at a chosen point of its start-up, so that a
// profiler that counts instructions (callgrind, which writes its counts as the
// process ends) counts exactly the work up to that point. Loaded into the
// program with LD_PRELOAD, it needs nothing from the program, so the
// calculator and the bare window of bench/startup stop at the same events:
//
//   QUIBBO_PROBE_STOP=map    when the first top-level window is exposed: the
//                            X server has mapped it, nothing is painted yet
//   QUIBBO_PROBE_STOP=paint  once the main window's central widget (the
//                            keypad) has been painted the first time and the
//                            paint put on the screen
//
// Without the variable, or with another value, the probe does nothing.

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace
{
enum class Stop
{
    Map,
    Paint,
};

class CStopWatch final : public QObject
{
public:
    explicit CStopWatch(Stop stop) : QObject(QCoreApplication::instance()), m_stop(stop) {}

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (m_stop == Stop::Map && pEvent->type() == QEvent::Expose && pWatched->isWindowType()
            && static_cast<QWindow*>(pWatched)->isExposed())
            _exit(0);
        if (m_stop == Stop::Paint && pEvent->type() == QEvent::Paint && IsCentralWidget(pWatched) && !m_bQueued)
        {
            // The paint event comes before the widgets above it are drawn and
            // the backing store reaches the window; a queued call runs after.
            m_bQueued = true;
            QMetaObject::invokeMethod(
                this, [] { _exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool IsCentralWidget(QObject* pObject)
    {
        if (!pObject->isWidgetType())
            return false;
        auto* pWidget = static_cast<QWidget*>(pObject);
        auto* pMainWindow = qobject_cast<QMainWindow*>(pWidget->window());
        return pMainWindow && pMainWindow->centralWidget() == pWidget;
    }

    Stop m_stop;
    bool m_bQueued = false;
};

// Runs as the application object is made: the filter sees its first events.
void InstallStopWatch()
{
    const char* pszStop = std::getenv("QUIBBO_PROBE_STOP");
    if (!pszStop || !QCoreApplication::instance())
        return;
    if (std::strcmp(pszStop, "map") == 0)
        QCoreApplication::instance()->installEventFilter(new CStopWatch(Stop::Map));
    else if (std::strcmp(pszStop, "paint") == 0)
        QCoreApplication::instance()->installEventFilter(new CStopWatch(Stop::Paint));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallStopWatch)
