#include "shell/frame/LockKeys.h"

#if defined(QUIBBO_HAVE_XKB)
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>
// The C header names a field `explicit`, a keyword in C++.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#elif defined(Q_OS_WIN)
#include "shell/frame/LockKeys_win.h"

#include <QCoreApplication>
#include <QEvent>
#endif

#if defined(QUIBBO_HAVE_XKB)

// Qt's own connection to the X server: the server reports every change of
// the keyboard's indicators there, and the reports reach this filter before
// Qt, which ignores them. The requests go through xcb, as Qt's own do, which
// keeps Xlib's XKB code out of the program's memory.
struct CLockKeys::Source final : public QAbstractNativeEventFilter
{
    CLockKeys* pOwner = nullptr;
    xcb_connection_t* pConnection = nullptr;
    std::uint8_t nXkbEventBase = 0;
    xcb_atom_t atomCaps = XCB_ATOM_NONE;
    xcb_atom_t atomNum = XCB_ATOM_NONE;
    xcb_atom_t atomScroll = XCB_ATOM_NONE;

    explicit Source(CLockKeys* pLockKeys) : pOwner(pLockKeys) {}

    ~Source() override
    {
        if (pConnection)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool Open()
    {
        auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* pQtConnection = pX11 ? pX11->connection() : nullptr;
        if (!pQtConnection)
            return false;
        const xcb_query_extension_reply_t* pXkb = xcb_get_extension_data(pQtConnection, &xcb_xkb_id);
        if (!pXkb || !pXkb->present)
            return false;
        const xcb_xkb_use_extension_cookie_t use =
            xcb_xkb_use_extension(pQtConnection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
        const std::array<const char*, 3> names = {"Caps Lock", "Num Lock", "Scroll Lock"};
        std::array<xcb_intern_atom_cookie_t, 3> atomCookies = {};
        for (std::size_t i = 0; i < names.size(); ++i)
            atomCookies[i] =
                xcb_intern_atom(pQtConnection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
        xcb_xkb_use_extension_reply_t* pUse = xcb_xkb_use_extension_reply(pQtConnection, use, nullptr);
        const bool bSupported = pUse && pUse->supported;
        std::free(pUse);
        std::array<xcb_atom_t, 3> atoms = {XCB_ATOM_NONE, XCB_ATOM_NONE, XCB_ATOM_NONE};
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            xcb_intern_atom_reply_t* pAtom = xcb_intern_atom_reply(pQtConnection, atomCookies[i], nullptr);
            if (pAtom)
                atoms[i] = pAtom->atom;
            std::free(pAtom);
        }
        if (!bSupported)
            return false;
        atomCaps = atoms[0];
        atomNum = atoms[1];
        atomScroll = atoms[2];
        // Only this one kind of report: the selections Qt made stay as they are.
        xcb_xkb_select_events(pQtConnection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0,
                              XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY, 0, 0, nullptr);
        xcb_flush(pQtConnection);
        nXkbEventBase = pXkb->first_event;
        pConnection = pQtConnection;
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    // The three states in one round trip.
    std::array<bool, 3> Indicators() const
    {
        const std::array<xcb_atom_t, 3> atoms = {atomCaps, atomNum, atomScroll};
        std::array<xcb_xkb_get_named_indicator_cookie_t, 3> cookies = {};
        for (std::size_t i = 0; i < atoms.size(); ++i)
            cookies[i] = xcb_xkb_get_named_indicator(pConnection, XCB_XKB_ID_USE_CORE_KBD,
                                                     XCB_XKB_LED_CLASS_DFLT_XI_CLASS, XCB_XKB_ID_DFLT_XI_ID, atoms[i]);
        std::array<bool, 3> on = {false, false, false};
        for (std::size_t i = 0; i < atoms.size(); ++i)
        {
            xcb_xkb_get_named_indicator_reply_t* pReply =
                xcb_xkb_get_named_indicator_reply(pConnection, cookies[i], nullptr);
            on[i] = pReply && pReply->found && pReply->on;
            std::free(pReply);
        }
        return on;
    }

    // An XKB report names its kind in the byte after the event code.
    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
        if ((pEvent->response_type & 0x7f) == nXkbEventBase && pEvent->pad0 == XCB_XKB_INDICATOR_STATE_NOTIFY)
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
    const auto [bCaps, bNum, bScroll] = m_pSource->Indicators();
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
