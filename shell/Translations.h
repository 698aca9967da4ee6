#pragma once

#include <QString>
#include <QStringList>

// The desktop program speaks the first language of the user's list
// (QLocale::system().uiLanguages(): on Unix read from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, on Windows the user's display languages) that is
// either English or one it has a translation of. English is what the sources
// say, so for it nothing is loaded at all; so is the C locale, whatever
// LANGUAGE says.

// The translation ("de", "pt_BR", as its catalogue is named) to load for that
// list; empty for English, and for a list with neither English nor a
// translated language in it. A translation serves its language in the same
// script everywhere ("de-AT" reads "de", "zh-SG" reads "zh_CN", but "zh-TW",
// written in traditional characters, does not), the one for the user's own
// territory first where there are several.
QString TranslationLanguage(const QStringList& uiLanguages);

// The translations the program carries, as TranslationLanguage names them.
QStringList TranslatedLanguages();

// Installs the program's translation and Qt's own (file dialogs, message
// box buttons, key names such as Shift) for the user's language into the
// running application. Returns the language installed, empty for English.
// Terminal output (--help, errors) stays English: it comes before this.
QString InstallTranslators();
