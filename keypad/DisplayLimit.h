#pragma once

#include <cstddef>

// The most characters the display field holds: the line edit's own limit,
// which the desktop form sets from here and the headless window keeps too.
// The number being typed never grows past it, so that the display always
// shows the whole of the number that will be used.
inline constexpr std::size_t nDisplayLimit = 32767;
