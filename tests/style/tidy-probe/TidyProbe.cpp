/*
 * Includes the probe header and calls its inline function, yielding 1 + 1 = 2.
 */
#include "shell/frame/TidyProbe.h"

int TidyProbeUse() { return TidyProbeFinding(1); }
