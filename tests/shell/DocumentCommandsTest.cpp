// The document keys Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P, pressed on the frame,
// with Qt's own file dialogs driven as a user would. On Windows the program
// asks for the system's dialogs, which no widget test can drive: there the
// tests have Qt's own shown in their place (tests/windows drives the
// system's under Wine).

#include "MemoryProfile.h"
#include "ModalDriver.h"

#include "engine/CalculatorEngine.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorDoc.h"
#include "shell/form/CalculatorForm.h"
#include "shell/frame/MainFrame.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace
{
QByteArray FileContents(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void WriteFile(const QString& strPath, const QByteArray& contents)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// A handler that names a file in a file dialog and accepts it.
CModalDriver::Handler ChooseFile(const QString& strPath, QString* pCaption = nullptr)
{
    return [strPath, pCaption](QWidget* pModal) {
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        QVERIFY2(pDialog, "expected a file dialog");
#if defined(Q_OS_WIN)
        QVERIFY2(!pDialog->testOption(QFileDialog::DontUseNativeDialog), "Qt's own file dialog asked for on Windows");
#else
        QVERIFY2(pDialog->testOption(QFileDialog::DontUseNativeDialog), "the desktop's file dialog asked for");
#endif
        if (pCaption)
            *pCaption = pDialog->windowTitle();
        // Typed into the file name field, as a user would.
        auto* pFileName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(pFileName);
        pFileName->setText(strPath);
        static_cast<QDialog*>(pDialog)->accept();
    };
}

CModalDriver::Handler Cancel()
{
    return [](QWidget* pModal) {
        auto* pDialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(pDialog);
        pDialog->reject();
    };
}

CModalDriver::Handler Answer(QMessageBox::StandardButton button, QString* pText)
{
    return [button, pText](QWidget* pModal) {
        auto* pBox = qobject_cast<QMessageBox*>(pModal);
        QVERIFY2(pBox, "expected a confirmation");
        *pText = pBox->text();
        pBox->button(button)->click();
    };
}
} // namespace

class DocumentCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newDocumentKeepsTheEngineAndStartsTheFormAgain();
    void openReadsNothingAndNamesTheCaption();
    void cancelledOpenChangesNothing();
    void saveAsksOnceThenWritesTheSameEmptyFile();
    void saveConfirmsBeforeReplacingAFile();
    void saveAfterOpenAsksAndNeverEmptiesTheOpenedFile();
    void printShowsThePrintDialogAndPrintsAnEmptyPage();
    void fileThatIsNotARegularFileCannotBeUsed_data();
    void fileThatIsNotARegularFileCannotBeUsed();

private:
    void Press(int nKey);

    CMemoryProfile m_profile;
    std::unique_ptr<CCalculatorApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void DocumentCommandsTest::initTestCase()
{
#if defined(Q_OS_WIN)
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#endif
}

void DocumentCommandsTest::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
    m_pApp = std::make_unique<CCalculatorApp>(m_profile);
    QVERIFY(m_pApp->InitInstance());
    m_pFrame = m_pApp->MainFrame();
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
}

void DocumentCommandsTest::cleanup()
{
    m_pApp.reset();
    m_pDir.reset();
}

// Ctrl and a letter, typed on the keypad form. The offscreen platform has no
// window manager to give the frame back its activation after a dialog.
void DocumentCommandsTest::Press(int nKey)
{
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
    QTest::keyClick(&m_pFrame->Form(), static_cast<Qt::Key>(nKey), Qt::ControlModifier);
}

void DocumentCommandsTest::newDocumentKeepsTheEngineAndStartsTheFormAgain()
{
    CCalculatorView& view = m_pFrame->Form().View();
    CCalculatorEngine* pEngine = m_pApp->Document()->m_pEngine.get();
    view.On7();
    view.OnMemoryStore();
    view.OnAdd();
    view.On5();
    m_pApp->Document()->SetTitle(QStringLiteral("old.calc"));
    const CCalculatorEngine before = *pEngine;

    Press(Qt::Key_N);

    QCOMPARE(m_pApp->Document()->m_pEngine.get(), pEngine);
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), QStringLiteral("0"));
    QCOMPARE(g_bOperatorLast, 0);
    // Entry, pending operation and memory are all still there.
    QCOMPARE(pEngine->m_strEntry, before.m_strEntry);
    QCOMPARE(pEngine->m_nOperator[0][0], before.m_nOperator[0][0]);
    QCOMPARE(pEngine->m_nOperator[0][1], before.m_nOperator[0][1]);
    QCOMPARE(pEngine->m_dOperand[0][1], before.m_dOperand[0][1]);
    QCOMPARE(pEngine->m_dMemory, 7.0);
}

void DocumentCommandsTest::openReadsNothingAndNamesTheCaption()
{
    const QString strPath = m_pDir->filePath(QStringLiteral("numbers.txt"));
    WriteFile(strPath, "1 + 2 =\n");
    m_pFrame->Form().SetDisplayText("42");
    const CCalculatorEngine before = *m_pApp->Document()->m_pEngine;

    CModalDriver driver;
    QString strCaption;
    driver.Then(ChooseFile(strPath, &strCaption));
    Press(Qt::Key_O);

    QVERIFY(driver.Done());
    QCOMPARE(strCaption, QStringLiteral("Open"));
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral("numbers.txt - Quibbo Scientific"));
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), QStringLiteral("0"));
    QCOMPARE(FileContents(strPath), QByteArray("1 + 2 =\n"));
    QCOMPARE(m_pApp->Document()->m_pEngine->m_strEntry, before.m_strEntry);
    QCOMPARE(m_pApp->Document()->m_pEngine->m_nPrecision, before.m_nPrecision);
}

void DocumentCommandsTest::cancelledOpenChangesNothing()
{
    m_pFrame->Form().SetDisplayText("42");
    CModalDriver driver;
    driver.Then(Cancel());
    Press(Qt::Key_O);
    QVERIFY(driver.Done());
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), QStringLiteral("42"));
}

void DocumentCommandsTest::saveAsksOnceThenWritesTheSameEmptyFile()
{
    const QString strPath = m_pDir->filePath(QStringLiteral("sum.calc"));
    {
        CModalDriver driver;
        QString strCaption;
        driver.Then(ChooseFile(strPath, &strCaption));
        Press(Qt::Key_S);
        QVERIFY(driver.Done());
        QCOMPARE(strCaption, QStringLiteral("Save As"));
    }
    QCOMPARE(FileContents(strPath), QByteArray());
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral("sum.calc - Quibbo Scientific"));

    // The next save asks nothing and writes the empty file again.
    WriteFile(strPath, "written by someone else");
    {
        CModalDriver driver;
        driver.Then(Cancel());
        Press(Qt::Key_S);
        QCOMPARE(driver.Seen(), 0);
    }
    QCOMPARE(FileContents(strPath), QByteArray());
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral("sum.calc - Quibbo Scientific"));

    // A new document has no file: the next save asks again.
    Press(Qt::Key_N);
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
    {
        CModalDriver driver;
        driver.Then(Cancel());
        Press(Qt::Key_S);
        QVERIFY(driver.Done());
    }
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
}

void DocumentCommandsTest::saveConfirmsBeforeReplacingAFile()
{
    const QString strPath = m_pDir->filePath(QStringLiteral("keep.txt"));
    WriteFile(strPath, "precious");
    QString strQuestion;

    // No: the file stays as it was, and the dialog is cancelled after.
    {
        CModalDriver driver;
        driver.Then(ChooseFile(strPath)).Then(Answer(QMessageBox::No, &strQuestion)).Then(Cancel());
        Press(Qt::Key_S);
        QVERIFY(driver.Done());
    }
    QVERIFY2(strQuestion.contains(QStringLiteral("keep.txt")), qPrintable(strQuestion));
    QCOMPARE(FileContents(strPath), QByteArray("precious"));
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));

    // Yes: replaced by the empty file.
    {
        CModalDriver driver;
        driver.Then(ChooseFile(strPath)).Then(Answer(QMessageBox::Yes, &strQuestion));
        Press(Qt::Key_S);
        QVERIFY(driver.Done());
    }
    QCOMPARE(FileContents(strPath), QByteArray());
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral("keep.txt - Quibbo Scientific"));
}

// Opening names the document but does not make the opened file the one a
// save writes without asking: saving never empties a file the user only
// opened.
void DocumentCommandsTest::saveAfterOpenAsksAndNeverEmptiesTheOpenedFile()
{
    const QString strPath = m_pDir->filePath(QStringLiteral("notes.txt"));
    WriteFile(strPath, "my notes");
    {
        CModalDriver driver;
        driver.Then(ChooseFile(strPath));
        Press(Qt::Key_O);
        QVERIFY(driver.Done());
    }
    {
        CModalDriver driver;
        driver.Then(Cancel());
        Press(Qt::Key_S);
        QVERIFY2(driver.Done(), "save after open must ask for a file");
    }
    QCOMPARE(FileContents(strPath), QByteArray("my notes"));
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral("notes.txt - Quibbo Scientific"));
}

void DocumentCommandsTest::printShowsThePrintDialogAndPrintsAnEmptyPage()
{
#if defined(Q_OS_WIN)
    // Qt's print dialog on Windows is the system's own (PrintDlgEx), a
    // window of no widget the test could drive. Without a printer (Wine has
    // none) it cannot open at all, and the user is told why.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("the print dialog on Windows is the system's own");
    QString strMessage;
    {
        CModalDriver driver;
        driver.Then([&strMessage](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            QVERIFY2(pBox, pModal->metaObject()->className());
            QCOMPARE(pBox->windowTitle(), QStringLiteral("Quibbo Scientific"));
            strMessage = pBox->text();
            pBox->accept();
        });
        Press(Qt::Key_P);
        QVERIFY2(driver.Done(), "Ctrl+P without a printer showed nothing");
    }
    QCOMPARE(strMessage,
             QStringLiteral("No printer is installed. Add a printer in the system's settings and try again."));
    return;
#endif
    // Cancelled: no job.
    {
        CModalDriver driver;
        driver.Then([](QWidget* pModal) {
            QVERIFY2(qobject_cast<QPrintDialog*>(pModal), "expected the print dialog");
            qobject_cast<QDialog*>(pModal)->reject();
        });
        Press(Qt::Key_P);
        QVERIFY(driver.Done());
    }

    // Printed to a PDF file: one page, nothing on it.
    const QString strPdf = m_pDir->filePath(QStringLiteral("job.pdf"));
    {
        CModalDriver driver;
        driver.Then([strPdf](QWidget* pModal) {
            auto* pDialog = qobject_cast<QPrintDialog*>(pModal);
            QVERIFY(pDialog);
            auto* pFileName = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY2(pFileName, "the print dialog offers no file to print to");
            pFileName->setText(strPdf);
            pDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            pDialog->printer()->setOutputFileName(strPdf);
            static_cast<QDialog*>(pDialog)->accept();
        });
        Press(Qt::Key_P);
        QVERIFY(driver.Done());
    }
    const QByteArray pdf = FileContents(strPdf);
    QVERIFY2(pdf.startsWith("%PDF"), pdf.left(16).constData());
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
}

void DocumentCommandsTest::fileThatIsNotARegularFileCannotBeUsed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("kind");

    // Opening a FIFO for either reading or writing waits for the other end.
    QTest::newRow("open a FIFO") << int(Qt::Key_O) << QStringLiteral("fifo");
    QTest::newRow("save to a FIFO") << int(Qt::Key_S) << QStringLiteral("fifo");
    QTest::newRow("open a device") << int(Qt::Key_O) << QStringLiteral("/dev/zero");
    QTest::newRow("save to a device") << int(Qt::Key_S) << QStringLiteral("/dev/null");
}

// Refused at once, with a message that says why; the caption and the display
// stay as they were.
void DocumentCommandsTest::fileThatIsNotARegularFileCannotBeUsed()
{
    QFETCH(int, key);
    QFETCH(QString, kind);

    const QString strPath = m_pDir->filePath(QStringLiteral("pipe"));
#if defined(Q_OS_UNIX)
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(strPath).constData(), 0600) == 0);
    else
        QVERIFY(QFile::link(kind, strPath));
#else
    QSKIP("FIFOs and device files are Unix ones");
#endif
    m_pFrame->Form().SetDisplayText("42");

    QString strMessage;
    // The message, once it comes. The file dialog may show up again as the
    // active one while it closes; that is left alone.
    const auto takeMessage = [&strMessage](QWidget* pModal) {
        if (qobject_cast<QFileDialog*>(pModal))
            return;
        auto* pBox = qobject_cast<QMessageBox*>(pModal);
        QVERIFY2(pBox, pModal->metaObject()->className());
        strMessage = pBox->text();
        pBox->accept();
    };
    CModalDriver driver;
    driver.Then(ChooseFile(strPath));
    // Saving over an existing name asks first.
    if (key == Qt::Key_S)
        driver.Then(Answer(QMessageBox::Yes, &strMessage));
    driver.Then(takeMessage).Then(takeMessage);
    Press(key);

    QCOMPARE(strMessage, QStringLiteral("pipe cannot be used: it is not a regular file."));
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), QStringLiteral("42"));
    QVERIFY(m_pApp->Document()->GetPathName().isEmpty());
    QVERIFY(!QFileInfo(strPath).isFile());
}

QTEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
