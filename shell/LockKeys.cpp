#include "shell/LockKeys.h"

#if defined(QUIBBO_HAVE_XKB)
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <xcb/xcb.h>
#elif defined(Q_OS_WIN)
#include "shell/WindowsLockKeys.h"

#include <QCoreApplication>
#include <QEvent>
#endif

#if defined(QUIBBO_HAVE_XKB)

// Qt's own connection to the X server, asked through its Xlib side, which
// shares it: the server reports every change of the keyboard's indicators
// there, and the reports reach this filter before Qt, which ignores them.
struct CLockKeys::Source final : public QAbstractNativeEventFilter
{
    CLockKeys* pOwner = nullptr;
    Display* pDisplay = nullptr;
    int nXkbEventBase = 0;
    Atom atomCaps = None;
    Atom atomNum = None;
    Atom atomScroll = None;

    explicit Source(CLockKeys* pLockKeys) : pOwner(pLockKeys) {}

    ~Source() override
    {
        if (pDisplay)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool Open()
    {
        auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!pX11 || !pX11->display())
            return false;
        Display* pQtDisplay = pX11->display();
        int nOpcode = 0;
        int nErrorBase = 0;
        int nMajor = XkbMajorVersion;
        int nMinor = XkbMinorVersion;
        if (!XkbQueryExtension(pQtDisplay, &nOpcode, &nXkbEventBase, &nErrorBase, &nMajor, &nMinor))
            return false;
        char* names[] = {const_cast<char*>("Caps Lock"), const_cast<char*>("Num Lock"),
                         const_cast<char*>("Scroll Lock")};
        Atom atoms[3] = {None, None, None};
        XInternAtoms(pQtDisplay, names, 3, False, atoms);
        atomCaps = atoms[0];
        atomNum = atoms[1];
        atomScroll = atoms[2];
        // Only this one kind of report: the selections Qt made stay as they are.
        XkbSelectEvents(pQtDisplay, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask);
        XFlush(pQtDisplay);
        pDisplay = pQtDisplay;
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    bool Indicator(Atom atom) const
    {
        Bool bOn = False;
        if (!XkbGetNamedIndicator(pDisplay, atom, nullptr, &bOn, nullptr, nullptr))
            return false;
        return bOn != False;
    }

    // An XKB report names its kind in the byte after the event code.
    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
        if ((pEvent->response_type & 0x7f) == nXkbEventBase && pEvent->pad0 == XkbIndicatorStateNotify)
            pOwner->Refresh();
        return false;
    }
};

CLockKeys::CLockKeys(QObject* pParent) : QObject(pParent)
{
    auto pSource = std::make_unique<Source>(this);
    if (QGuiApplication::platformName() == QLatin1String("xcb") && pSource->Open())
    {
        m_pSource = std::move(pSource);
        Refresh();
    }
}

void CLockKeys::Refresh()
{
    const bool bCaps = m_pSource->Indicator(m_pSource->atomCaps);
    const bool bNum = m_pSource->Indicator(m_pSource->atomNum);
    const bool bScroll = m_pSource->Indicator(m_pSource->atomScroll);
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
