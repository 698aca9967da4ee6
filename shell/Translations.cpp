#include "shell/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace
{
// The program's translations are compiled in, one per language.
QString OwnCatalog(const QString& strLanguage) { return QStringLiteral(":/i18n/quibbo_%1.qm").arg(strLanguage); }

void Install(const QString& strFileName, const QString& strFolder = QString())
{
    auto pTranslator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (pTranslator->load(strFileName, strFolder))
        QCoreApplication::installTranslator(pTranslator.release());
}
} // namespace

QString TranslationLanguage(const QStringList& uiLanguages)
{
    for (const QString& strUiLanguage : uiLanguages)
    {
        // "de-AT" reads the German translation: there is one per language.
        QString strLanguage = strUiLanguage.section(u'-', 0, 0).toLower();
        if (strLanguage == u"en" || strLanguage == u"c")
            return QString();
        if (QFile::exists(OwnCatalog(strLanguage)))
            return strLanguage;
    }
    return QString();
}

QString InstallTranslators()
{
    // The C locale means English, whatever LANGUAGE lists, as it does for
    // every other program on the system.
    if (QLocale::system().language() == QLocale::C)
        return QString();
    QString strLanguage = TranslationLanguage(QLocale::system().uiLanguages());
    if (strLanguage.isEmpty())
        return strLanguage;
    // Qt's own catalogue comes with Qt (Debian: qt6-translations-l10n); a
    // system without it shows Qt's dialogs in English and the rest translated.
    Install(QStringLiteral("qtbase_") + strLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(OwnCatalog(strLanguage));
    return strLanguage;
}
