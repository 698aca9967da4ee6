#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Drives modal dialogs from a test: each handler given to Then() runs, from
// the event loop, on the next modal dialog that opens, in order. A handler
// that closes its dialog in a way that opens another (a confirmation, say)
// simply leaves the next handler to deal with that one.
class CModalDriver : public QObject
{
public:
    using Handler = std::function<void(QWidget*)>;

    CModalDriver()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &CModalDriver::Poll);
    }

    CModalDriver& Then(Handler handler)
    {
        m_handlers.push_back(std::move(handler));
        m_timer.start();
        return *this;
    }

    // Whether every handler has run.
    bool Done() const { return m_handlers.empty(); }
    // Dialogs seen, handled or not.
    int Seen() const { return m_nSeen; }

private:
    void Poll()
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal || pModal == m_pLast || !pModal->isVisible())
            return;
        m_pLast = pModal;
        ++m_nSeen;
        if (m_handlers.empty())
        {
            m_timer.stop();
            return;
        }
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop_front();
        if (m_handlers.empty())
            m_timer.stop();
        // Run from the event queue rather than from the timer, which does
        // not fire again until its slot returns: a handler that opens a
        // further dialog leaves it to the next handler.
        QPointer<QWidget> pTarget(pModal);
        QMetaObject::invokeMethod(
            this,
            [pTarget, handler = std::move(handler)] {
                if (pTarget)
                    handler(pTarget);
                // A handler whose check failed returned early: close its
                // dialog, or the test would wait on it for good.
                if (QTest::currentTestFailed() && pTarget && pTarget->isVisible())
                    pTarget->close();
            },
            Qt::QueuedConnection);
    }

    QTimer m_timer;
    std::deque<Handler> m_handlers;
    QPointer<QWidget> m_pLast;
    int m_nSeen = 0;
};
