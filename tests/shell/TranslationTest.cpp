// The desktop program in the user's language, set up as main() sets it up.
// CTest runs this suite once per language of the build's list, each under
// the locale its catalogue is written for (LANG=de_DE.UTF-8, ja_JP.UTF-8, ...),
// once under C, and under C with LANGUAGE=fr (which the C locale overrides),
// with QUIBBO_EXPECTED_LANGUAGE naming the language that must come out ("de",
// "pt_BR", empty for English). The texts expected are the catalogue's own,
// read from the shipped .ts file. Whatever the language, the numbers stay as
// the engine writes them, and no text shows a character as the missing-glyph
// box.

#include "MenuWalk.h"
#include "MissingGlyphs.h"
#include "ShippedCatalogue.h"
#include "ShownToolTip.h"
#include "StoredSettings.h"

#include "keypad/CommandTable.h"
#include "keypad/KeyTable.h"
#include "shell/CalculatorApp.h"
#include "shell/SettingsProfile.h"
#include "shell/Translations.h"
#include "shell/dialogs/AboutDlg.h"
#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/FormDisplay.h"
#include "shell/form/KeyButton.h"
#include "shell/frame/MainFrame.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <clocale>
#include <cstring>
#include <map>
#include <memory>

namespace
{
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

// The texts of a dialog's controls: labels, buttons, group titles, the text
// box, each in its own font.
void CheckDialogGlyphs(const QString& strDialog, const QWidget& dialog, CGlyphCheck& check)
{
    check.Check(strDialog + QStringLiteral(" caption"), dialog.windowTitle(), dialog.font());
    for (QWidget* pChild : dialog.findChildren<QWidget*>())
    {
        if (auto* pLabel = qobject_cast<QLabel*>(pChild))
            check.Check(strDialog, pLabel->text(), pLabel->font());
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pChild))
            check.Check(strDialog, pButton->text(), pButton->font());
        else if (auto* pGroupBox = qobject_cast<QGroupBox*>(pChild))
            check.Check(strDialog, pGroupBox->title(), pGroupBox->font());
        else if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pChild))
            check.Check(strDialog, pEdit->toPlainText(), pEdit->font());
    }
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
    void noShownTextFallsBackToTheMissingGlyphBox();

private:
    void Press(std::initializer_list<int> controls);
    QString Display() const { return m_pFrame->Form().Display()->text(); }
    QString Text(const char* pszContext, const char* pszSource, const char* pszComment = "") const;

    std::unique_ptr<CShippedCatalogue> m_pCatalogue;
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
    m_pCatalogue = std::make_unique<CShippedCatalogue>(ExpectedLanguage());
    QVERIFY2(m_pCatalogue->IsRead(), "the test carries no catalogue for QUIBBO_EXPECTED_LANGUAGE");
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

// The translator's text; one the catalogue lacks is empty, and fails the
// comparison it goes into.
QString TranslationTest::Text(const char* pszContext, const char* pszSource, const char* pszComment) const
{
    const QString strText = m_pCatalogue->Text(pszContext, pszSource, pszComment);
    if (strText.isEmpty())
        qWarning("the catalogue has no entry %s \"%s\"", pszContext, pszSource);
    return strText;
}

// The user's list in order of preference: the first language that is
// English or translated wins; others are passed over. A translation serves
// its language written in the same script, in any territory.
void TranslationTest::firstUsableLanguageOfTheList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("Swedish, then Italian") << QStringList{"sv-SE", "sv", "it-IT"} << "it";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Polish") << QStringList{"pl"} << "pl";
    QTest::newRow("Russian in Ukraine") << QStringList{"ru-UA"} << "ru";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("Korean") << QStringList{"ko-KR", "ko"} << "ko";
    QTest::newRow("Chinese, simplified") << QStringList{"zh-CN", "zh", "zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Chinese in Singapore, simplified") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Chinese, traditional, then Japanese") << QStringList{"zh-TW", "zh-Hant-TW", "ja"} << "ja";
    QTest::newRow("Chinese in Hong Kong, traditional") << QStringList{"zh-HK"} << "";
    QTest::newRow("English before German") << QStringList{"en-GB", "en", "de-DE"} << "";
    QTest::newRow("French before English") << QStringList{"fr-FR", "en-US"} << "fr";
    QTest::newRow("nothing translated") << QStringList{"sv-SE", "nl-NL"} << "";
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
    QCOMPARE(titles, (QStringList{Text("Menu", "&File"), Text("Menu", "&Settings"), Text("Menu", "&Help")}));
    QCOMPARE(m_pFrame->GetPaneText0(), Text("CMainFrame", "Ready"));

    m_pFrame->OnCommand(ID_RESOLUTION_2);
    QCOMPARE(m_pFrame->GetPaneText0(), Text("Status", "Precision = %1").arg(2));
    Press({nClear, n2, nTimes, nOpen, n3, nPlus, n4, nClose});
    QCOMPARE(m_pFrame->GetPaneText0(), Text("Status", "Result pending, hit = key"));
    // The handlers put back what pane 0 showed, in whatever language.
    Press({nClear, n2, nPower, n9, nSqrt, nEquals});
    QCOMPARE(m_pFrame->GetPaneText0(), Text("Status", "Subresult = %1").arg(8));

    CHelpInfoDlg dialog(m_pFrame);
    QCOMPARE(dialog.windowTitle(), Text("CHelpInfoDlg", "Help Info"));
    const QString strOperationInfo = Text("CHelpInfoDlg", "Operation Info:");
    QVERIFY2(dialog.ControlTexts().contains(strOperationInfo), qPrintable(dialog.ControlTexts().join(u'|')));
    dialog.OnKeyFaceButton();
    QCOMPARE(dialog.m_editKeyText->toPlainText(),
             Text("KeyTable", "Equals, shows the results of the current calculation"));
}

// The spoken name and the tooltip are in the language; the keyboard keys
// they name are the same letters in every language.
void TranslationTest::keysAreNamedInTheLanguageWithTheirKeyboardLetters()
{
    CKeyButton* pMemoryStore = m_pFrame->Form().Key(Control::nMS);
    const QString strDescription = Text("KeyTable", "Memory Store, stores displayed value");
    QCOMPARE(ShownToolTip(pMemoryStore),
             Text("CKeyButton", "%1\nKeyboard: %2", "tooltip: description, keys").arg(strDescription, "S"));
    // Described for its tooltip, the key is described for screen readers too.
    QCOMPARE(pMemoryStore->accessibleDescription(),
             Text("CKeyButton", "%1. Keyboard: %2", "spoken: description, keys").arg(strDescription, "S"));
    QCOMPARE(m_pFrame->Form().Display()->accessibleDescription(),
             Text("KeyTable", "Display, shows the number being entered or the last result"));
    QCOMPARE(m_pFrame->Form().Display()->accessibleName(), Text("KeyTable", "Display"));
}

void TranslationTest::numbersStayAsTheEngineWritesThem()
{
    using namespace Control;
    // The C library works in the user's locale, with its decimal comma where
    // the locale has one (as Qt's own idea of the locale says): the point
    // below is the calculator's, not the locale's.
    if (!ExpectedLanguage().isEmpty())
    {
        const QByteArray locale = std::setlocale(LC_NUMERIC, nullptr);
        const bool bComma = QLocale::system().decimalPoint() == QLatin1String(",");
        if (locale == "C" || (bComma && std::strcmp(std::localeconv()->decimal_point, ",") != 0))
        {
            const QByteArray why = "the " + qgetenv("LANG") + " locale did not load (LOCPATH=" + qgetenv("LOCPATH")
                                   + ", C library numbers in " + locale + "): the locale check cannot run";
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL(why.constData());
            qWarning("%s", why.constData());
        }
        qInfo("C library numbers in %s, decimal point \"%s\"", locale.constData(), std::localeconv()->decimal_point);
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

// Every text the main window, its menus, Help Info and About show, in the
// font each is drawn in: none may fall back to the missing-glyph box. The
// status pane shows each menu item's prompt as the menus are walked, and the
// status texts of the keys and the Settings commands.
void TranslationTest::noShownTextFallsBackToTheMissingGlyphBox()
{
    using namespace Control;
    CGlyphCheck check;
    // The check itself sees a box: no font has a glyph for an unassigned
    // character.
    QVERIFY(!MissingGlyphs(QStringLiteral("A\u0378"), m_pFrame->font()).isEmpty());

    auto* pPane0 = m_pFrame->statusBar()->findChild<QLabel*>(QStringLiteral("pane0"));
    QVERIFY(pPane0);
    for (QAction* pTitle : m_pFrame->menuBar()->actions())
        check.Check(QStringLiteral("menu bar"), pTitle->text(), m_pFrame->menuBar()->font());
    QVERIFY(MenuWalk::WalkMenus(*m_pFrame, [&check, pPane0](QMenu* pMenu, QAction* pAction) {
        check.Check(QStringLiteral("menu item"), pAction->text(), pMenu->font());
        check.Check(QStringLiteral("prompt"), pPane0->text(), pPane0->font());
    }));
    for (const int nCommand : {ID_RESOLUTION_2, ID_RESOLUTION_MAX, ID_USE_ORDER_OF_PRECEDENCE})
    {
        m_pFrame->OnCommand(nCommand);
        check.Check(QStringLiteral("status"), pPane0->text(), pPane0->font());
    }
    Press({nClear, n2, nTimes, nOpen, n3, nPlus, n4, nClose});
    check.Check(QStringLiteral("status"), pPane0->text(), pPane0->font());
    Press({nEquals, nClear, n2, nPower, n9, nSqrt, nEquals});
    check.Check(QStringLiteral("status"), pPane0->text(), pPane0->font());
    for (QLabel* pPane : m_pFrame->statusBar()->findChildren<QLabel*>())
        check.Check(QStringLiteral("pane"), pPane->text(), pPane->font());
    for (const KeyInfo& key : KeyTable())
        if (CKeyButton* pKey = m_pFrame->Form().Key(key.nControl))
            check.Check(QStringLiteral("tooltip"), ShownToolTip(pKey), QToolTip::font());

    // The display's own menu, shown on a right click.
    CFormDisplay* pDisplay = m_pFrame->Form().Display();
    int nItems = 0;
    QTimer::singleShot(0, this, [&check, &nItems] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        for (QAction* pAction : pMenu->actions())
        {
            if (pAction->isSeparator())
                continue;
            check.Check(QStringLiteral("display menu"), pAction->text(), pMenu->font());
            ++nItems;
        }
        pMenu->close();
    });
    const QPoint centre = pDisplay->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, pDisplay->mapToGlobal(centre));
    QApplication::sendEvent(pDisplay, &event);
    QVERIFY(nItems > 0);

    CHelpInfoDlg helpInfo(m_pFrame);
    helpInfo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&helpInfo));
    CheckDialogGlyphs(QStringLiteral("Help Info"), helpInfo, check);
    for (size_t n = 0; n < HelpKeyFunctions().size(); ++n)
    {
        helpInfo.OnKeyFaceButton();
        check.Check(QStringLiteral("Help Info key function"), helpInfo.m_editKeyText->toPlainText(),
                    helpInfo.m_editKeyText->font());
    }
    CAboutDlg about(m_pFrame);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    CheckDialogGlyphs(QStringLiteral("About"), about, check);

    qInfo("%d texts checked", check.Checked());
    QVERIFY2(check.Faults().isEmpty(), qPrintable(check.Faults().join(u'\n')));
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
