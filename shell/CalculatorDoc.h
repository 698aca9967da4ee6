#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CCalculatorEngine;
class IProfile;

// The program's one document. It owns the calculator engine for the whole run
// and stores nothing: the document commands act on an empty file.
class CCalculatorDoc : public QObject
{
    Q_OBJECT

public:
    // Creates the engine and loads the stored precedence and precision into it.
    explicit CCalculatorDoc(IProfile& profile);
    ~CCalculatorDoc() override;

    // A new document: the same engine, an empty title, no file.
    bool OnNewDocument();
    // Reads nothing from the file; its name becomes the title. Fails when the
    // file cannot be opened. The opened file does not become the file a save
    // writes without asking: a save writes an empty file, and must never
    // empty a file the user only opened.
    bool OnOpenDocument(const QString& strPathName);
    // Writes the file, empty, and makes it the document's file. Fails when the
    // file cannot be written.
    bool OnSaveDocument(const QString& strPathName);
    // Whether the document commands may open or write the file: a regular
    // file, or none yet. Both fail at once on anything else, such as a FIFO,
    // whose opening would wait for a writer, or a device.
    static bool CanUseFile(const QString& strPathName);

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& strTitle);
    // The file a save writes without asking; empty until the document is saved.
    const QString& GetPathName() const { return m_strPathName; }

    std::unique_ptr<CCalculatorEngine> m_pEngine;

signals:
    void TitleChanged();

private:
    QString m_strTitle;
    QString m_strPathName;
};
