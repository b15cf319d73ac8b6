// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace quorvane {

// What the engine needs from the test window, frmMain. Geometry is the outer frame in twips. The
// lists' data is the engine's own (TestLists); the window shows it.
class TestWindowOperations {
public:
    virtual ~TestWindowOperations() = default;

    virtual float left() const = 0;
    virtual float top() const = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
    virtual void setLeft(float twips) = 0;
    virtual void setTop(float twips) = 0;
    // Setting the height or the width runs the window's resize rule at once.
    virtual void setHeight(float twips) = 0;
    virtual void setWidth(float twips) = 0;

    virtual void show() = 0;
    virtual void setSourceFontSize(std::int16_t points) = 0;
    virtual void setInputFontSize(std::int16_t points) = 0;
    virtual void focusInput() = 0;
    // The 500 ms deadline poll, tmrMain; enabled when the window is loaded.
    virtual void setPollEnabled(bool enabled) = 0;

    // txtInput.
    virtual QString inputText() const = 0;
    virtual void clearInput() = 0;
};

} // namespace quorvane
