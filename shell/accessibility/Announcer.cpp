#include "shell/accessibility/Announcer.h"

#include <QAccessible>
#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

bool Announcer::Listening() { return QAccessible::isActive(); }

void Announcer::Announce(QWidget* pSource, const QString& strText)
{
    if (!Listening() || strText.isEmpty() || !pSource)
        return;
    QAccessibleAnnouncementEvent event(pSource, strText);
    QAccessible::updateAccessibility(&event);
}

#else

#include <QAccessibleWidget>

namespace
{
// The invisible notification: no size, so nothing is drawn; inside the status
// bar, so that screen readers say the text alone and not a role name first.
class CNotification : public QWidget
{
    Q_OBJECT

public:
    explicit CNotification(QWidget* pParent) : QWidget(pParent)
    {
        setObjectName(QStringLiteral("announcement"));
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
};

class CAccessibleNotification : public QAccessibleWidget
{
public:
    explicit CAccessibleNotification(QWidget* pWidget) : QAccessibleWidget(pWidget, QAccessible::Notification) {}
};

QAccessibleInterface* NotificationFactory(const QString& strClassName, QObject* pObject)
{
    if (strClassName == QLatin1String("CNotification") && pObject && pObject->isWidgetType())
        return new CAccessibleNotification(static_cast<QWidget*>(pObject));
    return nullptr;
}

// The window whose status bar speaks for pSource: its own, or that of the
// window a dialog belongs to.
QMainWindow* SpeakingWindow(QWidget* pSource)
{
    for (QWidget* pWindow = pSource ? pSource->window() : nullptr; pWindow;
         pWindow = pWindow->parentWidget() ? pWindow->parentWidget()->window() : nullptr)
        if (auto* pMainWindow = qobject_cast<QMainWindow*>(pWindow))
            return pMainWindow;
    return nullptr;
}

CNotification* Notification(QMainWindow& window)
{
    QStatusBar* pStatusBar = window.statusBar();
    if (auto* pNotification = pStatusBar->findChild<CNotification*>(QString(), Qt::FindDirectChildrenOnly))
        return pNotification;
    // Made at the first announcement, so that a program nobody listens to
    // never pays for it.
    static const bool bFactoryInstalled = [] {
        QAccessible::installFactory(NotificationFactory);
        return true;
    }();
    Q_UNUSED(bFactoryInstalled);
    auto* pNotification = new CNotification(pStatusBar);
    pNotification->hide();
    return pNotification;
}
} // namespace

bool Announcer::Listening() { return QAccessible::isActive(); }

void Announcer::Announce(QWidget* pSource, const QString& strText)
{
    if (!Listening() || strText.isEmpty())
        return;
    QMainWindow* pWindow = SpeakingWindow(pSource);
    if (!pWindow)
        return;
    CNotification* pNotification = Notification(*pWindow);
    // Hidden and shown again, the same text is spoken again.
    pNotification->hide();
    pNotification->setAccessibleName(strText);
    pNotification->show();
}

#include "Announcer.moc"

#endif
