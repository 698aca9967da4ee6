/*
 * Reads the window's Motif hints from the X server, edits the resize bits and writes all five
 * fields back. Whatever is missing on the way, from the connection to the property itself, ends
 * the call with the window unchanged. Builds without xcb get an empty function.
 */
#include "shell/frame/FrameHints.h"

#include <QWidget>

#if defined(QUIBBO_HAVE_XCB)
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. In
// either bit set, "all" means all but the other bits listed.
constexpr std::uint32_t hintsFunctions = 1U << 0;
constexpr std::uint32_t hintsDecorations = 1U << 1;
constexpr std::uint32_t functionAll = 1U << 0;
constexpr std::uint32_t functionResize = 1U << 1;
constexpr std::uint32_t decorationAll = 1U << 0;
constexpr std::uint32_t decorationResizeHandle = 1U << 2;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// With the "all" bit set, the other bits are exclusions, so taking one out means setting it: for
// resizing, 1 becomes 3, but 6 becomes 4.
std::uint32_t Without(std::uint32_t nBits, std::uint32_t nAll, std::uint32_t nBit)
{
    return (nBits & nAll) ? (nBits | nBit) : (nBits & ~nBit);
}
} // namespace

void RemoveResizeFromFrameHints(QWidget& window)
{
    // Without a window handle, winId() below would create the native window as a side effect.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle())
        return;
    auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* pConnection = pX11 ? pX11->connection() : nullptr;
    if (!pConnection)
        return;
    const auto windowId = static_cast<xcb_window_t>(window.winId());

    const char szName[] = "_MOTIF_WM_HINTS";
    Reply<xcb_intern_atom_reply_t> pAtom(
        xcb_intern_atom_reply(pConnection, xcb_intern_atom(pConnection, 1, sizeof szName - 1, szName), nullptr),
        &std::free);
    // The lookup does not create the atom; if it does not exist, no window can have the property.
    if (!pAtom || pAtom->atom == XCB_ATOM_NONE)
        return;
    std::array<std::uint32_t, 5> hints = {};
    Reply<xcb_get_property_reply_t> pProperty(
        xcb_get_property_reply(pConnection,
                               xcb_get_property(pConnection, 0, windowId, pAtom->atom, pAtom->atom, 0, hints.size()),
                               nullptr),
        &std::free);
    // The copy below needs exactly five 32-bit items, 20 bytes.
    if (!pProperty || pProperty->format != 32 || xcb_get_property_value_length(pProperty.get()) != sizeof hints)
        return;
    std::memcpy(hints.data(), xcb_get_property_value(pProperty.get()), sizeof hints);

    // A field counts only while its flag bit is set.
    if (hints[0] & hintsFunctions)
        hints[1] = Without(hints[1], functionAll, functionResize);
    if (hints[0] & hintsDecorations)
        hints[2] = Without(hints[2], decorationAll, decorationResizeHandle);
    xcb_change_property(pConnection, XCB_PROP_MODE_REPLACE, windowId, pAtom->atom, pAtom->atom, 32, hints.size(),
                        hints.data());
    // No reply is awaited here, so the buffered change must be pushed out.
    xcb_flush(pConnection);
}

#else

void RemoveResizeFromFrameHints(QWidget&) {}

#endif
