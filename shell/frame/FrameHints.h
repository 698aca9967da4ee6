#pragma once

class QWidget;

// On X11, takes resizing out of a top-level window's Motif hints, which Qt
// always offers; window managers that go by those hints then neither draw a
// sizing border nor offer to resize. Call it after the native window exists
// and again after each change of its window flags, which rewrites the hints.
// Elsewhere it does nothing.
void RemoveResizeFromFrameHints(QWidget& window);
