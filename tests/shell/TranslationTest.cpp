// The desktop program in the user's language, set up as main() sets it up.
// CTest runs this suite once per language: LANG=de_DE.UTF-8, fr_FR.UTF-8, C,
// and C with LANGUAGE=fr (which the C locale overrides), with
// QUIBBO_EXPECTED_LANGUAGE naming the language that must come out ("de",
// "fr", empty for English). Whatever the language, the numbers stay as the
// engine writes them.

#include "ShownToolTip.h"
#include "StoredSettings.h"

#include "keypad/CommandTable.h"
#include "keypad/KeyTable.h"
#include "shell/CalculatorApp.h"
#include "shell/SettingsProfile.h"
#include "shell/Translations.h"
#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/FormDisplay.h"
#include "shell/form/KeyButton.h"
#include "shell/frame/MainFrame.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <clocale>
#include <cstring>
#include <map>
#include <memory>

namespace
{
// What the user reads in each language; English is the program's own text.
struct Texts
{
    QStringList menuTitles;
    QString strReady;
    QString strPrecision2;
    QString strPending;
    QString strSubresult8;
    QString strHelpInfoCaption;
    QString strOperationInfo;
    QString strEqualsDescription;
    QString strMemoryStoreTip;
};

const std::map<QString, Texts>& ExpectedTexts()
{
    static const std::map<QString, Texts> texts = {
        {QString(),
         {{"&File", "&Settings", "&Help"},
          "Ready",
          "Precision = 2",
          "Result pending, hit = key",
          "Subresult = 8",
          "Help Info",
          "Operation Info:",
          "Equals, shows the results of the current calculation",
          "Memory Store, stores displayed value\nKeyboard: S"}},
        {QStringLiteral("de"),
         {{"&Datei", "&Einstellungen", "&Hilfe"},
          "Bereit",
          "Nachkommastellen = 2",
          "Ergebnis ausstehend, Taste = drücken",
          "Zwischenergebnis = 8",
          "Kurzanleitung",
          "Bedienung:",
          "Gleich, zeigt das Ergebnis der aktuellen Rechnung",
          "Speichern, legt den angezeigten Wert im Speicher ab\nTastatur: S"}},
        {QStringLiteral("fr"),
         {{"&Fichier", "&Réglages", "&Aide"},
          "Prêt",
          "Décimales = 2",
          "Résultat en attente, appuyez sur =",
          "Résultat intermédiaire = 8",
          "Mode d’emploi",
          "Utilisation\u00a0:",
          "Égal, affiche le résultat du calcul en cours",
          "Mise en mémoire, enregistre la valeur affichée\nClavier\u00a0: S"}},
    };
    return texts;
}

QString ExpectedLanguage() { return qEnvironmentVariable("QUIBBO_EXPECTED_LANGUAGE"); }

// The letter after a single "&", lower case; none for a text without one.
QChar Mnemonic(const QString& strText)
{
    for (qsizetype n = 0; n + 1 < strText.size(); ++n)
    {
        if (strText[n] != u'&')
            continue;
        if (strText[n + 1] != u'&')
            return strText[n + 1].toLower();
        ++n;
    }
    return QChar();
}

// Each mnemonic once in the group; the letters seen so far are kept in
// taken, so that groups that share the Alt key can be checked together.
void ExpectUniqueMnemonics(const QStringList& texts, std::map<QChar, QString>& taken, QStringList& faults)
{
    for (const QString& strText : texts)
    {
        const QChar mnemonic = Mnemonic(strText);
        if (mnemonic.isNull())
            continue;
        const auto [it, bNew] = taken.emplace(mnemonic, strText);
        if (!bNew)
            faults << QStringLiteral("\"%1\" and \"%2\" share Alt+%3").arg(it->second, strText, mnemonic);
    }
}

void CheckMenuMnemonics(QMenu* pMenu, QStringList& faults)
{
    QStringList texts;
    for (QAction* pAction : pMenu->actions())
    {
        texts << pAction->text();
        if (pAction->menu())
            CheckMenuMnemonics(pAction->menu(), faults);
    }
    std::map<QChar, QString> taken;
    ExpectUniqueMnemonics(texts, taken, faults);
}
} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstUsableLanguageOfTheList_data();
    void firstUsableLanguageOfTheList();
    void menusStatusAndHelpInfoInTheLanguage();
    void keysAreNamedInTheLanguageWithTheirKeyboardLetters();
    void numbersStayAsTheEngineWritesThem();
    void mnemonicsAreUniqueWhereTheyMeet();
    void menuBarShowsEveryTitle();

private:
    void Press(std::initializer_list<int> controls);
    QString Display() const { return m_pFrame->Form().Display()->text(); }

    const Texts* m_pTexts = nullptr;
    std::unique_ptr<CSettingsProfile> m_pProfile;
    std::unique_ptr<CCalculatorApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
};

void TranslationTest::initTestCase()
{
#if defined(Q_OS_WIN)
    // The C runtime on Windows starts in the C locale, and Qt leaves it
    // there; the user's own is set here, so that its decimal comma is what
    // the numbers must stand up to, as on Unix.
    std::setlocale(LC_ALL, "");
#endif
    qInfo("LANG=%s LANGUAGE=%s, C library locale %s", qgetenv("LANG").constData(), qgetenv("LANGUAGE").constData(),
          std::setlocale(LC_ALL, nullptr));
    QCOMPARE(InstallTranslators(), ExpectedLanguage());
    const auto it = ExpectedTexts().find(ExpectedLanguage());
    QVERIFY2(it != ExpectedTexts().end(), "QUIBBO_EXPECTED_LANGUAGE names no language of this test");
    m_pTexts = &it->second;
}

void TranslationTest::init()
{
    RemoveStoredSettings();
    m_pProfile = std::make_unique<CSettingsProfile>();
    m_pApp = std::make_unique<CCalculatorApp>(*m_pProfile);
    QVERIFY(m_pApp->InitInstance());
    m_pFrame = m_pApp->MainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFrame));
}

void TranslationTest::cleanup()
{
    m_pApp.reset();
    m_pProfile.reset();
}

void TranslationTest::Press(std::initializer_list<int> controls)
{
    for (const int nControl : controls)
        m_pFrame->Form().Key(nControl)->click();
}

// The user's list in order of preference: the first language that is
// English or translated wins; others are passed over.
void TranslationTest::firstUsableLanguageOfTheList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Spanish, then French") << QStringList{"es-ES", "es", "fr-FR"} << "fr";
    QTest::newRow("English before German") << QStringList{"en-GB", "en", "de-DE"} << "";
    QTest::newRow("French before English") << QStringList{"fr-FR", "en-US"} << "fr";
    QTest::newRow("nothing translated") << QStringList{"es-ES", "it-IT"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("empty") << QStringList{} << "";
}

void TranslationTest::firstUsableLanguageOfTheList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(TranslationLanguage(uiLanguages), language);
}

void TranslationTest::menusStatusAndHelpInfoInTheLanguage()
{
    using namespace Control;
    QStringList titles;
    for (QAction* pAction : m_pFrame->menuBar()->actions())
        titles << pAction->text();
    QCOMPARE(titles, m_pTexts->menuTitles);
    QCOMPARE(m_pFrame->GetPaneText0(), m_pTexts->strReady);

    m_pFrame->OnCommand(ID_RESOLUTION_2);
    QCOMPARE(m_pFrame->GetPaneText0(), m_pTexts->strPrecision2);
    Press({nClear, n2, nTimes, nOpen, n3, nPlus, n4, nClose});
    QCOMPARE(m_pFrame->GetPaneText0(), m_pTexts->strPending);
    // The handlers put back what pane 0 showed, in whatever language.
    Press({nClear, n2, nPower, n9, nSqrt, nEquals});
    QCOMPARE(m_pFrame->GetPaneText0(), m_pTexts->strSubresult8);

    CHelpInfoDlg dialog(m_pFrame);
    QCOMPARE(dialog.windowTitle(), m_pTexts->strHelpInfoCaption);
    QVERIFY2(dialog.ControlTexts().contains(m_pTexts->strOperationInfo), qPrintable(dialog.ControlTexts().join(u'|')));
    dialog.OnKeyFaceButton();
    QCOMPARE(dialog.m_editKeyText->toPlainText(), m_pTexts->strEqualsDescription);
}

// The spoken name and the tooltip are in the language; the keyboard keys
// they name are the same letters in every language.
void TranslationTest::keysAreNamedInTheLanguageWithTheirKeyboardLetters()
{
    CKeyButton* pMemoryStore = m_pFrame->Form().Key(Control::nMS);
    QCOMPARE(ShownToolTip(pMemoryStore), m_pTexts->strMemoryStoreTip);
    // Described for its tooltip, the key is described for screen readers too.
    QCOMPARE(pMemoryStore->accessibleDescription(),
             QString(m_pTexts->strMemoryStoreTip).replace(QStringLiteral("\n"), QStringLiteral(". ")));
    QCOMPARE(m_pFrame->Form().Display()->accessibleDescription(),
             QCoreApplication::translate("KeyTable", FindKey(Control::nDisplay)->plain.pszDescription));
    if (!ExpectedLanguage().isEmpty())
        QVERIFY(m_pFrame->Form().Display()->accessibleName() != QLatin1String("Display"));
}

void TranslationTest::numbersStayAsTheEngineWritesThem()
{
    using namespace Control;
    // Under German and French the C library's own decimal separator is a
    // comma: the point below is the calculator's, not the locale's.
    if (!ExpectedLanguage().isEmpty() && std::strcmp(std::localeconv()->decimal_point, ",") != 0)
    {
        const QByteArray why = "the " + qgetenv("LANG") + " locale did not load (LOCPATH=" + qgetenv("LOCPATH")
                               + "): the comma check cannot run";
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL(why.constData());
        qWarning("%s", why.constData());
    }
    Press({n7, nPlus, n8, nEquals});
    QCOMPARE(Display(), QStringLiteral("15"));
    Press({nClear, n1, nDivide, n4, nEquals});
    QCOMPARE(Display(), QStringLiteral("0.25"));
    Press({nClear, n1, nPoint, n5, nSci, n3, nEquals});
    QCOMPARE(Display(), QStringLiteral("1.500000e+003"));

    // The settings read the same in every language: the file's text, the
    // registry's numbers.
    m_pFrame->OnCommand(ID_RESOLUTION_4);
    m_pFrame->OnCommand(ID_USE_ORDER_OF_PRECEDENCE);
    if (CSettingsProfile::FileName().isEmpty())
    {
        const QSettings registry(QStringLiteral("Zentrel Software"), QStringLiteral("Quibbo Scientific"));
        QCOMPARE(registry.value(QStringLiteral("Settings/Precision")), QVariant(4));
        QCOMPARE(registry.value(QStringLiteral("Settings/Precedence")), QVariant(0));
        return;
    }
    QFile file(CSettingsProfile::FileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QVERIFY2(contents.contains("Precision=4\n") && contents.contains("Precedence=0\n"), contents.constData());
}

// The menu bar's titles take Alt with a letter, and so do the keys while
// their marks are shown ("&Clear", "1/&x"): no letter may open two things.
// Inside each menu the items' letters differ.
void TranslationTest::mnemonicsAreUniqueWhereTheyMeet()
{
    QStringList faults;
    QStringList altTexts;
    for (QAction* pAction : m_pFrame->menuBar()->actions())
    {
        altTexts << pAction->text();
        CheckMenuMnemonics(pAction->menu(), faults);
    }
    m_pFrame->OnCommand(ID_SHOW_ACCELERATOR_KEYS);
    QVERIFY(m_pFrame->Form().AcceleratorsShown());
    for (const KeyInfo& key : KeyTable())
        if (CKeyButton* pKey = m_pFrame->Form().Key(key.nControl))
            altTexts << pKey->text();
    std::map<QChar, QString> taken;
    ExpectUniqueMnemonics(altTexts, taken, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The window is as wide as the keypad; longer titles must still all show
// on the bar, without Qt's overflow button.
void TranslationTest::menuBarShowsEveryTitle()
{
    QMenuBar* pBar = m_pFrame->menuBar();
    for (QAction* pAction : pBar->actions())
    {
        const QRect rect = pBar->actionGeometry(pAction);
        QVERIFY2(!rect.isEmpty() && pBar->rect().contains(rect), qPrintable(pAction->text()));
    }
    for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
        QVERIFY2(!pButton->isVisible(), "the menu bar shows its overflow button");
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
