#pragma once

// Puts standard output and standard error into binary mode. On Windows the C
// library's text mode would write every "\n" as "\r\n"; quibbo-keys writes
// the same bytes on every system, so that its output compares byte for byte
// and scripts see one line ending. Elsewhere there is nothing to do.
void UseBinaryStandardOutput();
