#pragma once

#include "shell/Profile.h"

#include <QString>
#include <QStringList>

#include <map>

// A profile in memory that also logs every read and write, so that tests can
// tell what was read when and what was written.
class CMemoryProfile : public IProfile
{
public:
    int GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const override
    {
        const QString strName = strSection + QLatin1Char('/') + strKey;
        m_log.append(QStringLiteral("read ") + strName);
        const auto it = m_values.find(strName);
        return it == m_values.end() ? nDefault : it->second;
    }

    bool WriteProfileInt(const QString& strSection, const QString& strKey, int nValue) override
    {
        const QString strName = strSection + QLatin1Char('/') + strKey;
        m_log.append(QStringLiteral("write %1=%2").arg(strName).arg(nValue));
        m_values[strName] = nValue;
        return true;
    }

    // "Settings/Precision" and the like.
    std::map<QString, int> m_values;
    mutable QStringList m_log;
};
