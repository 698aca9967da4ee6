/*
 * Creates the engine with the stored settings applied, and handles new, open and save for a
 * document that puts no content into its files. Opening only proves that the file can be read, and
 * saving leaves an empty file; both then show the file's name as the title.
 */
#include "shell/CalculatorDoc.h"

#include "engine/CalculatorEngine.h"
#include "keypad/CalculatorSession.h"
#include "keypad/CommandTable.h"
#include "shell/Profile.h"

#include <QFile>
#include <QFileInfo>

CCalculatorDoc::CCalculatorDoc(IProfile& profile) : m_pEngine(std::make_unique<CCalculatorEngine>())
{
    // The first step of a session (keypad/CalculatorSession.h). Precedence is
    // read before Precision, each with the engine's own value as the default.
    const StoredSettings defaults = StoredSettings::Defaults();
    StoredSettings settings{};
    settings.bPrecedence = ReadSetting(profile, StoredSetting::Precedence, defaults.bPrecedence);
    settings.nPrecision = ReadSetting(profile, StoredSetting::Precision, defaults.nPrecision);
    CCalculatorSession::ApplySettings(*m_pEngine, settings);
}

CCalculatorDoc::~CCalculatorDoc() = default;

bool CCalculatorDoc::OnNewDocument()
{
    m_strPathName.clear();
    SetTitle(QString());
    return true;
}

bool CCalculatorDoc::OnOpenDocument(const QString& strPathName)
{
    if (!CanUseFile(strPathName))
        return false;
    QFile file(strPathName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SetTitle(QFileInfo(strPathName).fileName());
    return true;
}

bool CCalculatorDoc::OnSaveDocument(const QString& strPathName)
{
    if (!CanUseFile(strPathName))
        return false;
    QFile file(strPathName);
    // Truncate empties an existing file on opening. Path and title change only after this
    // succeeds, so a failed save keeps the old ones.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.close();
    m_strPathName = strPathName;
    SetTitle(QFileInfo(strPathName).fileName());
    return true;
}

bool CCalculatorDoc::CanUseFile(const QString& strPathName)
{
    // A path that does not exist passes, since saving may create it; a directory is refused.
    const QFileInfo info(strPathName);
    return !info.exists() || info.isFile();
}

void CCalculatorDoc::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
    // Emitted after the title is stored, so a directly connected slot finds the new one.
    emit TitleChanged();
}
