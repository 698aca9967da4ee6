#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// The faces of the icon keys (Icon::nFirst to Icon::nLast, keypad/KeyTable.h) and the application icon (128).
// Faces are drawn from their description as vectors at the size and pixel
// density they are shown at, in the button text colour of the current
// palette, so they stay crisp and readable in light and dark themes. Each
// rendering is cached and reused. Any other number gives a null icon.
QIcon FaceIcon(int nIcon);

// What a face shows, in the face painter's markup (shell/faces/FacePainter.h), so
// that its letters and its marks can be drawn apart; empty for numbers that
// are no face.
QString FaceMarkup(int nIcon);

// The rectangle a face gets on a button whose content area has this size:
// all of it but a pixel along each edge, where drawing the face at a
// fractional scale may round it outwards.
QSize FaceRoom(const QSize& contents);

// The height at which a face's letters are as large as the font's: faces
// shown at this height match the text keys beside them.
int FaceHeight(const QFont& font);
