#pragma once

class QString;
class QWidget;

// Says a short text to the user's screen reader, without moving the focus:
// a result, a mode, a status message. Nothing happens while no assistive
// technology listens, so the call costs everyone else nothing.
//
// Qt 6.8 and later have an announcement event for this. Older ones have
// none; there the text becomes the name of an invisible notification object
// in the status bar of the window, shown anew for each text, which screen
// readers speak as it appears.
namespace Announcer
{
// Whether an assistive technology listens.
bool Listening();
// Speaks the text for the window of pSource (a dialog speaks through the
// window it belongs to).
void Announce(QWidget* pSource, const QString& strText);
} // namespace Announcer
