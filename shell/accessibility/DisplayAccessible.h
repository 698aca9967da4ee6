#pragma once

// Screen readers read the display through this text interface rather than
// Qt's own for a line edit, whose attribute runs have no length: a reader
// that walks the text run by run then reads it twice, once short of the last
// character. Here a single run covers the whole text.
namespace DisplayAccessible
{
// Makes the display fields read through it; call before the first display
// is created.
void Install();
} // namespace DisplayAccessible
