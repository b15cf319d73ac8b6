// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MainWindowOperations.h"
#include "engine/ProgramWindows.h"
#include "engine/ResultsWindowOperations.h"
#include "engine/TestWindowOperations.h"

#include "engine/RuntimeError.h"

#include <QMap>

#include <memory>
#include <vector>

// Operations of the fake windows made to raise a run-time error, to reach the error prompt of the
// step that calls them: the operation's name and how many more calls fail (-1: every call).
struct Faults {
    QMap<QString, int> remaining;

    void check(const char* operation) {
        const auto failing = remaining.find(QLatin1String(operation));
        if (failing == remaining.end() || *failing == 0)
            return;
        if (*failing > 0)
            --*failing;
        quorvane::raise(quorvane::ErrorNumber::WindowNotLoaded);
    }
};

// In-memory windows for driving the engine without a screen. Unloaded windows are kept, marked,
// so a test can see whether the engine touched one after unloading it.
class FakeTestWindow final : public quorvane::TestWindowOperations {
public:
    float left() const override { return touch("left"), geometry[0]; }
    float top() const override { return touch("top"), geometry[1]; }
    float width() const override { return touch("width"), geometry[2]; }
    float height() const override { return touch("height"), geometry[3]; }
    void setLeft(float twips) override { touch("setLeft"), geometry[0] = twips; }
    void setTop(float twips) override { touch("setTop"), geometry[1] = twips; }
    void setWidth(float twips) override { touch("setWidth"), geometry[2] = twips; }
    void setHeight(float twips) override { touch("setHeight"), geometry[3] = twips; }

    void show() override { touch("show"), shown = true; }
    void setSourceFontSize(std::int16_t points) override {
        touch("setSourceFontSize"), sourceFontSize = points;
    }
    void setInputFontSize(std::int16_t points) override {
        touch("setInputFontSize"), inputFontSize = points;
    }
    void focusInput() override { touch("focusInput"), inputFocused = true; }
    void setPollEnabled(bool enabled) override { touch("setPollEnabled"), pollEnabled = enabled; }

    QString inputText() const override { return touch("inputText"), input; }
    void clearInput() override { touch("clearInput"), input.clear(); }

    // Outer frame in twips: left, top, width, height.
    float geometry[4] = {};
    bool shown = false;
    bool inputFocused = false;
    bool pollEnabled = true;
    std::int16_t sourceFontSize = 0;
    std::int16_t inputFontSize = 0;
    QString input;

    bool unloaded = false;
    mutable int touchedAfterUnload = 0;
    Faults* faults = nullptr;

private:
    void touch(const char* operation) const {
        if (unloaded)
            ++touchedAfterUnload;
        if (faults != nullptr)
            faults->check(operation);
    }
};

class FakeResultsWindow final : public quorvane::ResultsWindowOperations {
public:
    void focusKeystrokes() override { faults->check("focusKeystrokes"), keystrokesFocused = true; }
    void setCaption(const QString& text) override { faults->check("setCaption"), caption = text; }
    void setFigure(quorvane::ResultBox box, const QString& text) override {
        faults->check("setFigure"), figures[box] = text;
    }

    bool keystrokesFocused = false;
    QString caption = QStringLiteral("Results");
    QMap<quorvane::ResultBox, QString> figures;
    Faults* faults = nullptr;
};

class FakeWindows final : public quorvane::ProgramWindows, public quorvane::MainWindowOperations {
public:
    // The main window's fields, as the design starts them.
    QString minText = QStringLiteral("0");
    QString maxText = QStringLiteral("10000");
    QString countText = QStringLiteral("100");
    bool mainShown = true;
    quorvane::MousePointer pointer = quorvane::MousePointer::Default;
    Faults faults;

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
        faults.check("loadTestWindow");
        testWindows.push_back(std::make_unique<FakeTestWindow>());
        testWindows.back()->faults = &faults;
        return *testWindows.back();
    }
    void unloadTestWindow() override {
        if (FakeTestWindow* window = testWindow())
            window->unloaded = true;
    }
    quorvane::ResultsWindowOperations& showResultsWindow() override {
        faults.check("showResultsWindow");
        resultsWindows.push_back(std::make_unique<FakeResultsWindow>());
        resultsWindows.back()->faults = &faults;
        return *resultsWindows.back();
    }
    void setMousePointer(quorvane::MousePointer newPointer) override {
        faults.check("setMousePointer"), pointer = newPointer;
    }

    QString txtMin() const override { return minText; }
    QString txtMax() const override { return maxText; }
    QString txtSourceNum() const override { return countText; }
    void hide() override { faults.check("hide"), mainShown = false; }
    void show() override { faults.check("showMain"), mainShown = true; }
};
