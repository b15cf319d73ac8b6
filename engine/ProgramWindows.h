// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

class MainWindowOperations;
class TestWindowOperations;
class ResultsWindowOperations;

enum class MousePointer { Default = 0, Busy = 11 };

// The windows and the screen as the engine sees them; the windows layer implements this, and
// the tests an in-memory fake.
class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;

    virtual MainWindowOperations& mainWindow() = 0;
    // Creates a fresh, hidden test window with its poll enabled.
    virtual TestWindowOperations& loadTestWindow() = 0;
    // Closes and destroys the test window; the reference loadTestWindow gave is dead after it.
    virtual void unloadTestWindow() = 0;
    // Creates and shows the results window, modeless.
    virtual ResultsWindowOperations& showResultsWindow() = 0;
    // The pointer for the whole screen.
    virtual void setMousePointer(MousePointer pointer) = 0;
};

} // namespace quorvane
