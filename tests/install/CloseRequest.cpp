// quibbo_close_request WINDOW: asks a top-level X window to close the way a
// window manager's close button does, with a WM_DELETE_WINDOW message. A
// window that does not take part in that protocol would be killed by a
// window manager instead, so that counts as a failure here.
//
// Exit status: 0 when the request was sent, 1 when it could not be.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: quibbo_close_request WINDOW-ID\n");
        return 1;
    }
    char* pEnd = nullptr;
    const Window window = std::strtoul(argv[1], &pEnd, 0);
    if (pEnd == argv[1] || *pEnd != '\0' || window == 0)
    {
        std::fprintf(stderr, "quibbo_close_request: not a window id: %s\n", argv[1]);
        return 1;
    }

    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
    {
        std::fprintf(stderr, "quibbo_close_request: cannot open the display\n");
        return 1;
    }
    const Atom protocolsAtom = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    const Atom deleteAtom = XInternAtom(pDisplay, "WM_DELETE_WINDOW", False);

    bool bTakesPart = false;
    Atom* pProtocols = nullptr;
    int nProtocols = 0;
    if (XGetWMProtocols(pDisplay, window, &pProtocols, &nProtocols))
    {
        for (int i = 0; i < nProtocols; ++i)
            bTakesPart = bTakesPart || pProtocols[i] == deleteAtom;
        XFree(pProtocols);
    }
    if (!bTakesPart)
    {
        std::fprintf(stderr, "quibbo_close_request: window %s does not list WM_DELETE_WINDOW in WM_PROTOCOLS\n",
                     argv[1]);
        XCloseDisplay(pDisplay);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocolsAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteAtom);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(pDisplay, window, False, NoEventMask, &event);
    XSync(pDisplay, False);
    XCloseDisplay(pDisplay);
    if (!sent)
    {
        std::fprintf(stderr, "quibbo_close_request: the message could not be sent\n");
        return 1;
    }
    return 0;
}
