#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

// The tooltip the widget shows when the pointer rests on it, asked for as the
// desktop asks: a tooltip event at its centre. The tip is hidden again.
inline QString ShownToolTip(QWidget* pWidget)
{
    const QPoint centre = pWidget->rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, pWidget->mapToGlobal(centre));
    QApplication::sendEvent(pWidget, &event);
    const QString strText = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return strText;
}
