#pragma once

#include <QObject>

#include <memory>

// The keyboard's Caps Lock, Num Lock and Scroll Lock states, for the status
// bar's indicators. On X11 the XKB extension reports every change, whichever
// window has the focus; on Windows the key state is read after each key. Where
// the platform cannot tell (native Wayland and the offscreen platform), every
// state reads off and the indicators stay blank.
class CLockKeys : public QObject
{
    Q_OBJECT

public:
    explicit CLockKeys(QObject* pParent = nullptr);
    ~CLockKeys() override;

    bool CapsLock() const { return m_bCapsLock; }
    bool NumLock() const { return m_bNumLock; }
    bool ScrollLock() const { return m_bScrollLock; }

signals:
    void Changed();

#if defined(Q_OS_WIN)
protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
#endif

private:
    // Reads the states anew and tells of a change.
    void Refresh();

    struct Source;
    std::unique_ptr<Source> m_pSource;
    bool m_bCapsLock = false;
    bool m_bNumLock = false;
    bool m_bScrollLock = false;
};
