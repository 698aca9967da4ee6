#pragma once

// The locale variables (LANGUAGE, LC_ALL, LC_*, LANG) that no locale can be
// named by, treated as unset before any library reads them. Libraries that
// cannot use a locale name say so on standard error themselves (fontconfig
// does, for every start), with the value as it is: control characters that
// act on the terminal, and a line as long as the value. A value with a
// character that a message would have to escape, or of over 255 bytes, is
// no locale's name; it is unset, and one line each says so. What is left
// decides the language as before: the C locale and English when nothing is.
void IgnoreUnnamedLocales();
