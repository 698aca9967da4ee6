#pragma once

#include <QString>

// The user's configuration folder on a Unix desktop, by the XDG base
// directory rules: XDG_CONFIG_HOME when it is an absolute path (a relative
// one is ignored, as the rules say), else ".config" in the home folder. The
// home is HOME when that is an absolute path, else the one the password
// database gives the user: under cron or a bare service HOME is not set at
// all. Empty when none of them gives a folder.
QString ConfigFolder();
