// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <windows.h>

#include <variant>
#include <vector>

// What a UI Automation client finds under a window: each element's control type and name, and
// its children in the order a screen reader walks them.
struct UiaElement {
    long controlType = 0;
    QString name;
    std::vector<UiaElement> children;

    // The first element, this one or below, of that type and name; nullptr if there is none.
    const UiaElement* find(long type, const QString& wanted) const;
    QStringList childNames() const;
};

// The call that failed, what it answered, and whether the system lacks it altogether (not
// exported, or not implemented).
struct UiaFailure {
    QString call;
    HRESULT result;
    bool missing;
};

// A small UI Automation client on the calls of uiautomationcore.dll that IUIAutomation is built
// on (UiaNodeFromHandle, UiaFind, UiaGetPropertyValue), which Windows and Wine both implement.
class UiaTreeReader {
public:
    UiaTreeReader();
    ~UiaTreeReader();
    UiaTreeReader(const UiaTreeReader&) = delete;
    UiaTreeReader& operator=(const UiaTreeReader&) = delete;

    // The window's element and its descendants down to that many levels below it.
    std::variant<UiaElement, UiaFailure> read(HWND window, int levels) const;

    static constexpr long buttonType = 50000;
    static constexpr long editType = 50004;
    static constexpr long listItemType = 50007;
    static constexpr long listType = 50008;
    static constexpr long windowType = 50032;

private:
    std::variant<UiaElement, UiaFailure> readHere(HWND window, int levels) const;

    HMODULE library_;
};
