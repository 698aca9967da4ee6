#pragma once

#include <QString>
#include <QStringList>

// The desktop program speaks the first language of the user's list
// (QLocale::system().uiLanguages(), read from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG) that is either English or one it has a translation of. English
// is what the sources say, so for it nothing is loaded at all; so is the C
// locale, whatever LANGUAGE says.

// The language code ("de", "fr") to load for that list; empty for English,
// and for a list with neither English nor a translated language in it.
QString TranslationLanguage(const QStringList& uiLanguages);

// Installs the program's translation and Qt's own (file dialogs, message
// box buttons, key names such as Shift) for the user's language into the
// running application. Returns the language installed, empty for English.
// Terminal output (--help, errors) stays English: it comes before this.
QString InstallTranslators();
