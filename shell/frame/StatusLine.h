#pragma once

#include <QString>

// Status pane 0 of the main frame, as the keypad form sees it.
class IStatusLine
{
public:
    virtual ~IStatusLine() = default;
    virtual void SetPaneText0(const QString& strText) = 0;
    virtual QString GetPaneText0() const = 0;
};
