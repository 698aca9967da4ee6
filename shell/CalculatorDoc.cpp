#include "shell/CalculatorDoc.h"

#include "engine/CalculatorEngine.h"
#include "shell/Profile.h"

#include <QFile>
#include <QFileInfo>

CCalculatorDoc::CCalculatorDoc(IProfile& profile) : m_pEngine(std::make_unique<CCalculatorEngine>())
{
    // Precedence is read before Precision, each with the engine's own value
    // as the default.
    m_pEngine->m_bPrecedence =
        profile.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Precedence"), m_pEngine->m_bPrecedence);
    m_pEngine->m_nPrecision =
        profile.GetProfileInt(QStringLiteral("Settings"), QStringLiteral("Precision"), m_pEngine->m_nPrecision);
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.close();
    m_strPathName = strPathName;
    SetTitle(QFileInfo(strPathName).fileName());
    return true;
}

bool CCalculatorDoc::CanUseFile(const QString& strPathName)
{
    const QFileInfo info(strPathName);
    return !info.exists() || info.isFile();
}

void CCalculatorDoc::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
    emit TitleChanged();
}
