/*
 * Names a generic family, with a style hint that steers any substitute.
 */
#include "shell/form/FormFont.h"

QFont FormFont()
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
