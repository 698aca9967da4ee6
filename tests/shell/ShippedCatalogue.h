#pragma once

// What a translator wrote: the texts of one shipped catalogue,
// translations/quibbo_<language>.ts, read from the file itself (compiled into
// the test under :/ts) rather than from what lrelease made of it. A suite
// that compares the widgets with these proves the whole way from the file to
// the screen: the catalogue compiled, carried, chosen and installed before
// the texts were set. For English every text is its own source.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <tuple>

class CShippedCatalogue
{
public:
    explicit CShippedCatalogue(const QString& strLanguage) : m_bEnglish(strLanguage.isEmpty())
    {
        if (m_bEnglish)
            return;
        QFile file(QStringLiteral(":/ts/quibbo_%1.ts").arg(strLanguage));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader reader(&file);
        QString strContext;
        QString strSource;
        QString strComment;
        while (!reader.atEnd())
        {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"name")
                strContext = reader.readElementText();
            else if (reader.name() == u"message")
            {
                strSource.clear();
                strComment.clear();
            }
            else if (reader.name() == u"source")
                strSource = reader.readElementText();
            else if (reader.name() == u"comment")
                strComment = reader.readElementText();
            else if (reader.name() == u"translation")
                m_texts[{strContext, strSource, strComment}] = reader.readElementText();
        }
        m_bRead = !reader.hasError() && !m_texts.empty();
    }

    bool IsRead() const { return m_bEnglish || m_bRead; }

    // The translation of the source text in the context, the source itself
    // in English; empty where the catalogue has no such entry.
    QString Text(const char* pszContext, const char* pszSource, const char* pszComment = "") const
    {
        if (m_bEnglish)
            return QString::fromUtf8(pszSource);
        const auto it =
            m_texts.find({QString::fromUtf8(pszContext), QString::fromUtf8(pszSource), QString::fromUtf8(pszComment)});
        return it == m_texts.end() ? QString() : it->second;
    }

private:
    bool m_bEnglish;
    bool m_bRead = false;
    std::map<std::tuple<QString, QString, QString>, QString> m_texts;
};
