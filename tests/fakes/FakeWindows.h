// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MainWindowOperations.h"
#include "engine/ProgramWindows.h"
#include "engine/ResultsWindowOperations.h"
#include "engine/TestWindowOperations.h"

#include <QMap>

#include <memory>
#include <vector>

// In-memory windows for driving the engine without a screen. Unloaded windows are kept, marked,
// so a test can see whether the engine touched one after unloading it.
class FakeTestWindow final : public quorvane::TestWindowOperations {
public:
    // The comma operator runs touch() first and then yields the value, so a call on an unloaded
    // window is counted and still answered from the kept fields. Each override in this class goes
    // through touch() the same way; a new one that skipped it would escape the count.
    float left() const override { return touch(), geometry[0]; }
    float top() const override { return touch(), geometry[1]; }
    float width() const override { return touch(), geometry[2]; }
    float height() const override { return touch(), geometry[3]; }
    void setLeft(float twips) override { touch(), geometry[0] = twips; }
    void setTop(float twips) override { touch(), geometry[1] = twips; }
    void setWidth(float twips) override { touch(), geometry[2] = twips; }
    void setHeight(float twips) override { touch(), geometry[3] = twips; }

    void show() override { touch(), shown = true; }
    void setSourceFontSize(std::int16_t points) override { touch(), sourceFontSize = points; }
    void setInputFontSize(std::int16_t points) override { touch(), inputFontSize = points; }
    void focusInput() override { touch(), inputFocused = true; }
    void setPollEnabled(bool enabled) override { touch(), pollEnabled = enabled; }

    QString inputText() const override { return touch(), input; }
    void clearInput() override { touch(), input.clear(); }

    // Outer frame in twips: left, top, width, height.
    float geometry[4] = {};
    bool shown = false;
    bool inputFocused = false;
    bool pollEnabled = true;
    std::int16_t sourceFontSize = 0;
    std::int16_t inputFontSize = 0;
    QString input;

    // Set by FakeWindows::unloadTestWindow(). Reading or writing the fields directly, as a test
    // can, is not counted.
    bool unloaded = false;
    // Mutable because the const getters count their calls too.
    mutable int touchedAfterUnload = 0;

private:
    void touch() const {
        if (unloaded)
            ++touchedAfterUnload;
    }
};

class FakeResultsWindow final : public quorvane::ResultsWindowOperations {
public:
    void focusKeystrokes() override { keystrokesFocused = true; }
    void setCaption(const QString& text) override { caption = text; }
    // A later text for the same box replaces the earlier one; a box never set has no entry in the
    // map.
    void setFigure(quorvane::ResultBox box, const QString& text) override { figures[box] = text; }

    bool keystrokesFocused = false;
    QString caption = QStringLiteral("Results");
    QMap<quorvane::ResultBox, QString> figures;
};

class FakeWindows final : public quorvane::ProgramWindows, public quorvane::MainWindowOperations {
public:
    // The main window's fields, as the design starts them.
    QString minText = QStringLiteral("0");
    QString maxText = QStringLiteral("10000");
    QString countText = QStringLiteral("100");
    bool mainShown = true;
    quorvane::MousePointer pointer = quorvane::MousePointer::Default;

    // Held by pointer so that the references handed out by loadTestWindow() stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<FakeTestWindow>> testWindows;
    std::vector<std::unique_ptr<FakeResultsWindow>> resultsWindows;

    // The test window now loaded, or null.
    FakeTestWindow* testWindow() const {
        // Looks at the newest window alone, and tests for an empty vector before back(). With two
        // loaded and the second unloaded the answer is null, even if the first was never unloaded.
        return testWindows.empty() || testWindows.back()->unloaded ? nullptr
                                                                   : testWindows.back().get();
    }
    FakeResultsWindow* resultsWindow() const {
        // Results windows carry no unloaded mark, so the newest stays reachable once shown.
        return resultsWindows.empty() ? nullptr : resultsWindows.back().get();
    }
    // Sums over every test window ever loaded, not just the current one: counts of 0 and 2 give 2.
    int touchesAfterUnload() const {
        int touches = 0;
        for (const auto& window : testWindows)
            touches += window->touchedAfterUnload;
        return touches;
    }

    quorvane::MainWindowOperations& mainWindow() override { return *this; }
    quorvane::TestWindowOperations& loadTestWindow() override {
        // Loading leaves an earlier window unmarked, but testWindow() no longer reaches it.
        testWindows.push_back(std::make_unique<FakeTestWindow>());
        return *testWindows.back();
    }
    void unloadTestWindow() override {
        // Marks the window without destroying it, so a reference the engine still holds stays
        // valid and its late calls can be counted. With nothing loaded, or on a second unload,
        // this does nothing.
        if (FakeTestWindow* window = testWindow())
            window->unloaded = true;
    }
    quorvane::ResultsWindowOperations& showResultsWindow() override {
        resultsWindows.push_back(std::make_unique<FakeResultsWindow>());
        return *resultsWindows.back();
    }
    void setMousePointer(quorvane::MousePointer newPointer) override { pointer = newPointer; }

    QString txtMin() const override { return minText; }
    QString txtMax() const override { return maxText; }
    QString txtSourceNum() const override { return countText; }
    void hide() override { mainShown = false; }
    void show() override { mainShown = true; }
};
