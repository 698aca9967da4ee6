#include "shell/LockKeys.h"

#if defined(QUIBBO_HAVE_XKB)
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#elif defined(Q_OS_WIN)
#include "shell/WindowsLockKeys.h"

#include <QCoreApplication>
#include <QEvent>
#endif

#if defined(QUIBBO_HAVE_XKB)

// A connection of our own to the X server, on which the server reports every
// change of the keyboard's indicators. Qt's own connection is left alone.
struct CLockKeys::Source
{
    Display* pDisplay = nullptr;
    Atom atomCaps = None;
    Atom atomNum = None;
    Atom atomScroll = None;
    std::unique_ptr<QSocketNotifier> pNotifier;

    ~Source()
    {
        pNotifier.reset();
        if (pDisplay)
            XCloseDisplay(pDisplay);
    }

    bool Open()
    {
        auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!pX11 || !pX11->display())
            return false;
        int nMajor = XkbMajorVersion;
        int nMinor = XkbMinorVersion;
        int nError = 0;
        pDisplay = XkbOpenDisplay(DisplayString(pX11->display()), nullptr, nullptr, &nMajor, &nMinor, &nError);
        if (!pDisplay)
            return false;
        atomCaps = XInternAtom(pDisplay, "Caps Lock", False);
        atomNum = XInternAtom(pDisplay, "Num Lock", False);
        atomScroll = XInternAtom(pDisplay, "Scroll Lock", False);
        XkbSelectEvents(pDisplay, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
        XFlush(pDisplay);
        return true;
    }

    bool Indicator(Atom atom) const
    {
        Bool bOn = False;
        if (!XkbGetNamedIndicator(pDisplay, atom, nullptr, &bOn, nullptr, nullptr))
            return false;
        return bOn != False;
    }

    // Takes the server's notifications off the connection; they only say
    // that something changed.
    void Drain()
    {
        while (XPending(pDisplay) > 0)
        {
            XEvent event;
            XNextEvent(pDisplay, &event);
        }
    }
};

CLockKeys::CLockKeys(QObject* pParent) : QObject(pParent)
{
    auto pSource = std::make_unique<Source>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && pSource->Open())
    {
        pSource->pNotifier =
            std::make_unique<QSocketNotifier>(ConnectionNumber(pSource->pDisplay), QSocketNotifier::Read);
        connect(pSource->pNotifier.get(), &QSocketNotifier::activated, this, &CLockKeys::Refresh);
        m_pSource = std::move(pSource);
        Refresh();
    }
}

void CLockKeys::Refresh()
{
    bool bCaps = false;
    bool bNum = false;
    bool bScroll = false;
    // Reading the states may queue further notifications without waking the
    // socket notifier, so read until none is left.
    do
    {
        m_pSource->Drain();
        bCaps = m_pSource->Indicator(m_pSource->atomCaps);
        bNum = m_pSource->Indicator(m_pSource->atomNum);
        bScroll = m_pSource->Indicator(m_pSource->atomScroll);
    } while (XEventsQueued(m_pSource->pDisplay, QueuedAlready) > 0);
    if (bCaps == m_bCapsLock && bNum == m_bNumLock && bScroll == m_bScrollLock)
        return;
    m_bCapsLock = bCaps;
    m_bNumLock = bNum;
    m_bScrollLock = bScroll;
    emit Changed();
}

#elif defined(Q_OS_WIN)

// Windows keeps the toggle states with the keyboard state; they are read
// whenever a key has been pressed or the program becomes active.
struct CLockKeys::Source
{
};

CLockKeys::CLockKeys(QObject* pParent) : QObject(pParent)
{
    QCoreApplication::instance()->installEventFilter(this);
    Refresh();
}

bool CLockKeys::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
        Refresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CLockKeys::Refresh()
{
    const LockKeyStates states = ReadWindowsLockKeys();
    if (states == LockKeyStates{m_bCapsLock, m_bNumLock, m_bScrollLock})
        return;
    m_bCapsLock = states.bCapsLock;
    m_bNumLock = states.bNumLock;
    m_bScrollLock = states.bScrollLock;
    emit Changed();
}

#else

// No way to tell: the indicators stay blank.
struct CLockKeys::Source
{
};

CLockKeys::CLockKeys(QObject* pParent) : QObject(pParent) {}

#endif

CLockKeys::~CLockKeys() = default;
