/*
 * Turns a dialog template into live Qt widgets and gives the dialog its keyboard behaviour. The
 * constructor sets the font, then CreateControls makes one widget per template entry, lets wrapped
 * texts claim more height, and only then fixes the window size and the positions. Control numbers
 * live on as object names, by which Control finds a widget again. Enter is decided in
 * keyPressEvent, while F1 goes through a shortcut to the parent main window.
 */
#include "shell/dialogs/ModalDialog.h"

#include "keypad/CommandTable.h"
#include "shell/ProgramInfo.h"
#include "shell/dialogs/DialogLayout.h"
#include "shell/dialogs/DialogTemplate.h"
#include "shell/dialogs/DialogUnits.h"
#include "shell/faces/FaceTable.h"
#include "shell/form/FormFont.h"
#include "shell/form/KeySequences.h"
#include "shell/frame/MainFrame.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <utility>
#include <vector>

namespace
{
// Number 5 becomes "control5". CreateControls writes these names and Control searches for them, so
// both must build them here.
QString ControlName(int nId) { return QStringLiteral("control%1").arg(nId); }

QString ControlText(const char* pszContext, const DialogControl& control)
{
    QString strText = QCoreApplication::translate(pszContext, control.pszText);
    // The address is appended after the lookup, so translators never see it and it reads the same
    // in every language.
    if (control.bMakerAddress)
        strText += QString::fromLatin1(szMakerAddress);
    return strText;
}
} // namespace

CModalDialog::CModalDialog(const DialogTemplate& dialogTemplate, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QCoreApplication::translate(dialogTemplate.pszContext, dialogTemplate.pszCaption));
    // The font must be set before the controls are made: dialog units are computed from it, and
    // the labels inherit it when their wrapped height is measured.
    setFont(FormFont());
    CreateControls(dialogTemplate);

    // Help Info's key (F1) reaches the main window from inside the dialog, as
    // it does from the main window itself.
    auto* pHelp = new QShortcut(this);
    pHelp->setKeys(KeySequences(FindCommand(ID_HELP_INFO)->pszKeys));
    // Without a CMainFrame as parent the key does nothing.
    connect(pHelp, &QShortcut::activated, this, [this] {
        if (auto* pFrame = qobject_cast<CMainFrame*>(parentWidget()))
            pFrame->OnCommand(ID_HELP_INFO);
    });
}

// Works in two passes: the loop creates the widgets and collects their rectangles, and the
// geometry is applied once the final layout is known.
void CModalDialog::CreateControls(const DialogTemplate& dialogTemplate)
{
    const CDialogUnits units(font());
    DialogPlacement placement;
    placement.size = units.Size(dialogTemplate.cx, dialogTemplate.cy);
    std::vector<QWidget*> widgets;
    QList<QWidget*> groupBoxes;
    for (const DialogControl& control : dialogTemplate.controls)
    {
        QRect rect = units.Rect(control.x, control.y, control.cx, control.cy);
        QWidget* pWidget = nullptr;
        // Stays 0 for every kind but static text, the only one whose height is measured.
        int nNeededHeight = 0;
        switch (control.kind)
        {
        case DialogControlKind::Icon:
        {
            // An icon control takes the size of its icon.
            auto* pLabel = new QLabel(this);
            pLabel->setPixmap(FaceIcon(control.nIcon).pixmap(32, 32));
            rect.setSize(QSize(32, 32));
            pWidget = pLabel;
            break;
        }
        case DialogControlKind::Static:
        {
            auto* pLabel = new QLabel(ControlText(dialogTemplate.pszContext, control), this);
            pLabel->setTextFormat(Qt::PlainText);
            pLabel->setWordWrap(true);
            pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Measured after word wrap is switched on, since otherwise the height would be that of
            // the unwrapped text.
            nNeededHeight = pLabel->heightForWidth(rect.width());
            pWidget = pLabel;
            break;
        }
        case DialogControlKind::PushButton:
        case DialogControlKind::DefPushButton:
        {
            auto* pButton = new QPushButton(ControlText(dialogTemplate.pszContext, control), this);
            // An auto-default button becomes the default while it has the focus, so Enter then
            // presses it instead of the template's default button.
            pButton->setAutoDefault(true);
            pButton->setDefault(control.kind == DialogControlKind::DefPushButton);
            // Other buttons get no action here; whoever needs one has to connect it, finding the
            // button by its number.
            if (control.nId == IDC_OK)
                connect(pButton, &QPushButton::clicked, this, &QDialog::accept);
            else if (control.nId == IDC_CANCEL)
                connect(pButton, &QPushButton::clicked, this, &QDialog::reject);
            pWidget = pButton;
            break;
        }
        case DialogControlKind::GroupBox:
        {
            auto* pGroupBox = new QGroupBox(ControlText(dialogTemplate.pszContext, control), this);
            groupBoxes.append(pGroupBox);
            pWidget = pGroupBox;
            break;
        }
        case DialogControlKind::ReadOnlyEdit:
        {
            auto* pEdit = new QPlainTextEdit(ControlText(dialogTemplate.pszContext, control), this);
            pEdit->setReadOnly(true);
            pEdit->setFrameShape(QFrame::NoFrame);
            pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Read-only text sits on whatever lies beneath it.
            QPalette palette = pEdit->palette();
            palette.setColor(QPalette::Base, Qt::transparent);
            pEdit->setPalette(palette);
            pEdit->viewport()->setAutoFillBackground(false);
            // Qt's usual document margin would shift the text inwards from the edge of its
            // rectangle.
            pEdit->document()->setDocumentMargin(0);
            pWidget = pEdit;
            break;
        }
        }
        // IDC_STATIC marks controls that are not looked up by number, so they stay unnamed and
        // Control(IDC_STATIC) finds nothing.
        if (control.nId != IDC_STATIC)
            pWidget->setObjectName(ControlName(control.nId));
        // The four lists grow together: index n means the same control in each of them, which the
        // geometry loop below relies on.
        widgets.push_back(pWidget);
        placement.controls.push_back(rect);
        placement.neededHeights.push_back(nNeededHeight);
        placement.frames.push_back(control.kind == DialogControlKind::GroupBox);
    }

    // Where the font needs more lines than a static text's box has, the
    // controls below make room rather than the last line being cut off or
    // drawn over the next text.
    placement = MakeRoomForTexts(std::move(placement));
    // The size is taken from the adjusted placement, as making room can change it from the
    // template's.
    setFixedSize(placement.size);
    for (size_t n = 0; n < widgets.size(); ++n)
        widgets[n]->setGeometry(placement.controls[n]);

    // A group box only frames the controls inside it; it must not cover them.
    for (QWidget* pGroupBox : groupBoxes)
        pGroupBox->lower();
}

QWidget* CModalDialog::Control(int nId) const
{
    return findChild<QWidget*>(ControlName(nId), Qt::FindDirectChildrenOnly);
}

// The texts follow Qt's child order, not strictly the template's: lower() moves a group box to the
// front of that list, so group titles come first. An icon's label adds an empty string, and the F1
// shortcut, also a child, is passed over.
QStringList CModalDialog::ControlTexts() const
{
    QStringList texts;
    for (QObject* pChild : children())
    {
        if (auto* pLabel = qobject_cast<QLabel*>(pChild))
            texts.append(pLabel->text());
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pChild))
            texts.append(pButton->text());
        else if (auto* pGroupBox = qobject_cast<QGroupBox*>(pChild))
            texts.append(pGroupBox->title());
        else if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pChild))
            texts.append(pEdit->toPlainText());
    }
    return texts;
}

void CModalDialog::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, which is masked out so that both Enter
    // keys act alike. Ctrl+Enter keeps its modifier and goes to QDialog.
    if (bEnter && (pEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
    {
        for (QPushButton* pButton : findChildren<QPushButton*>())
        {
            // A default button that is visible but disabled still counts, so Enter is left to
            // QDialog and does not close the dialog as OK.
            if (pButton->isDefault() && pButton->isVisible())
            {
                QDialog::keyPressEvent(pEvent);
                return;
            }
        }
        // No push button is the default: Enter means OK.
        accept();
        return;
    }
    // The remaining keys keep QDialog's handling, such as Escape rejecting the dialog.
    QDialog::keyPressEvent(pEvent);
}
