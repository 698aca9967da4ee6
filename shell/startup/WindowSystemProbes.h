#pragma once

#include <QByteArray>

#include <chrono>

// Asks a window system whether it answers, before Qt connects to it, and
// waits no longer than it is given: Qt's own connections wait for ever on a
// server that takes the connection and then says nothing.
namespace WindowSystemProbes
{
enum class Answer
{
    Answered, // it took the connection and answered as a server of its kind
    Refused,  // no such server, or it turned the connection down
    Silent,   // nothing, or nothing a server of its kind would say, in time
};

struct XAnswer
{
    Answer answer = Answer::Refused;
    int nScreens = 0; // the screens the server has
    int nScreen = 0;  // the one the display name asks for
};

// The X server named as Qt's X11 platform names it: the display (nullptr
// for DISPLAY), with the whole handshake, authorisation included. An
// answered connection stays open until CloseX: an X server whose only client
// it was would reset as it closed, and drop a connection made in that moment
// (Qt's own, made right after) as the reset ends every client.
XAnswer AskX(const char* pszDisplay, std::chrono::milliseconds wait);
// Closes the connection AskX left open, once Qt has its own.
void CloseX();

// The Wayland compositor at this socket path, or on the inherited socket
// (WAYLAND_SOCKET) when nFd is not -1: one round trip, after which the
// inherited socket is as the compositor handed it down.
Answer AskWayland(const QByteArray& path, std::chrono::milliseconds wait);
Answer AskWaylandSocket(int nFd, std::chrono::milliseconds wait);
} // namespace WindowSystemProbes
