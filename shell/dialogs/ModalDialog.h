#pragma once

#include <QDialog>

struct DialogTemplate;

// A modal dialog built from a template: fixed size with caption and system
// menu, the dialog font, controls placed in dialog units. OK and Cancel close
// it; Enter presses the default button, or closes the dialog when there is
// none; F1 opens Help Info over it.
class CModalDialog : public QDialog
{
    Q_OBJECT

public:
    CModalDialog(const DialogTemplate& dialogTemplate, QWidget* pParent);

    // The control with that number, nullptr when there is none.
    QWidget* Control(int nId) const;
    // Every text the dialog shows: statics, buttons, group boxes, edits.
    QStringList ControlTexts() const;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate);
};
