#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <cwchar>
#include <vector>
#endif

namespace
{
// The program's translations are compiled in, one per language.
QString OwnCatalogFolder() { return QStringLiteral(":/i18n"); }

// Qt's own come with Qt on Linux (Debian: qt6-translations-l10n); the static
// Windows program carries them.
QString QtCatalogFolder()
{
#if defined(QUIBBO_QT_CATALOGUES)
    return QStringLiteral(QUIBBO_QT_CATALOGUES);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

void Install(const QString& strFileName, const QString& strFolder)
{
    auto pTranslator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (pTranslator->load(strFileName, strFolder))
        QCoreApplication::installTranslator(pTranslator.release());
}

// The user's languages for the program's texts, in order. On Windows these
// are the display languages: Qt's list puts the language of the user's
// formats first where they lack it, and an English Windows set to German
// formats would speak German.
QStringList UserInterfaceLanguages()
{
#if defined(Q_OS_WIN)
    ULONG nCount = 0;
    ULONG nSize = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &nCount, nullptr, &nSize) && nSize > 0)
    {
        std::vector<wchar_t> names(nSize);
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &nCount, names.data(), &nSize))
        {
            // "en-US\0de-DE\0\0"
            QStringList languages;
            for (const wchar_t* pszName = names.data(); *pszName != L'\0'; pszName += std::wcslen(pszName) + 1)
                languages << QString::fromWCharArray(pszName);
            return languages;
        }
    }
#endif
    return QLocale::system().uiLanguages();
}

bool SameLanguageAndScript(const QLocale& one, const QLocale& other)
{
    return one.language() == other.language() && one.script() == other.script();
}
} // namespace

QStringList TranslatedLanguages()
{
    const QString strPrefix = QStringLiteral("quibbo_");
    const QString strSuffix = QStringLiteral(".qm");
    QStringList languages;
    const QStringList files = QDir(OwnCatalogFolder()).entryList({strPrefix + u'*' + strSuffix}, QDir::Files);
    for (const QString& strFile : files)
        languages << strFile.sliced(strPrefix.size(), strFile.size() - strPrefix.size() - strSuffix.size());
    return languages;
}

QString TranslationLanguage(const QStringList& uiLanguages)
{
    QStringList languages;
    for (const QString& strUiLanguage : uiLanguages)
    {
        const QString strLanguage = strUiLanguage.section(u'-', 0, 0).toLower();
        if (strLanguage == u"en" || strLanguage == u"c")
            return QString();
        if (languages.isEmpty())
            languages = TranslatedLanguages();
        // Filled in with the likely script and territory: "de" is de-Latn-DE,
        // "zh-TW" zh-Hant-TW.
        const QLocale wanted(strUiLanguage);
        QString strSameScript;
        for (const QString& strTranslation : std::as_const(languages))
        {
            const QLocale translation(strTranslation);
            if (!SameLanguageAndScript(wanted, translation))
                continue;
            if (wanted.territory() == translation.territory())
                return strTranslation;
            if (strSameScript.isEmpty())
                strSameScript = strTranslation;
        }
        if (!strSameScript.isEmpty())
            return strSameScript;
    }
    return QString();
}

QString InstallTranslators()
{
    // The C locale means English, whatever LANGUAGE lists, as it does for
    // every other program on the system.
    if (QLocale::system().language() == QLocale::C)
        return QString();
    QString strLanguage = TranslationLanguage(UserInterfaceLanguages());
    if (strLanguage.isEmpty())
        return strLanguage;
    // Qt's catalogue of the same name (qtbase_de, qtbase_pt_BR); where Qt
    // has none for the territory, QTranslator falls back to the language's.
    // A system without it shows Qt's dialogs in English and the rest
    // translated.
    Install(QStringLiteral("qtbase_") + strLanguage, QtCatalogFolder());
    Install(QStringLiteral("quibbo_") + strLanguage, OwnCatalogFolder());
    return strLanguage;
}
