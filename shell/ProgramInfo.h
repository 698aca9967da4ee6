#pragma once

// The names the program goes by, each kept here once.

// The company part of the profile location.
inline constexpr char szCompanyName[] = "Zentrel Software";
// The application name: the profile's application key, the frame's title and
// the title of the program's message boxes.
inline constexpr char szAppName[] = "Quibbo Scientific";
// The maker's web address, shown by About and Help Info. Short enough for
// the boxes the two dialogs give it.
inline constexpr char szMakerAddress[] = "www.example.com";
// The desktop entry's id, so that desktops find the entry and its icon.
inline constexpr char szDesktopId[] = "com.example.QuibboScientific";
