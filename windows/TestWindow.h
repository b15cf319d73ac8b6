// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TestWindowOperations.h"
#include "placement/TestWindowFrame.h"
#include "widgets/KeypadLineEdit.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace quorvane {

class Announcer;
class EntryList;
struct TestLists;

// The test window, frmMain: the source list on the left; the input box, the output list and the
// Results button on the right; the 500 ms deadline poll. It lays itself out by the resize rule,
// shows the engine's lists and reports its events as signals for the coordinator.
class TestWindow final : public QWidget, public TestWindowOperations {
    Q_OBJECT

public:
    explicit TestWindow(const TestLists& lists);

    // Every key typed in the input box goes to `handler`, which gives the verdict on it.
    void setKeyHandler(KeypadLineEdit::KeyHandler handler);

    float left() const override;
    float top() const override;
    float width() const override;
    float height() const override;
    void setLeft(float twips) override;
    void setTop(float twips) override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;

    // In its normal state, as every window: a web page would otherwise fill itself with it.
    void show() override { QWidget::showNormal(); }
    void setSourceFontSize(std::int16_t points) override;
    void setInputFontSize(std::int16_t points) override;
    void focusInput() override;
    void setPollEnabled(bool enabled) override;

    QString inputText() const override;
    void clearInput() override;

signals:
    void resultsRequested();
    void pollDue();
    void outputListClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyResizeRule();
    // Takes in a frame that has become known or changed.
    void followFrame();
    // Lets a screen reader say the number to type next, which the eye finds atop the source list.
    void describeNextNumber();

    EntryList* lstSource_;
    EntryList* lstOutput_;
    KeypadLineEdit* txtInput_;
    QPushButton* cmdExit_;
    QLabel* lblUser_;
    QLabel* lblInput_;
    Announcer* nextNumberNotice_;
    QTimer tmrMain_;
    TestWindowFrame frame_{*this};
};

} // namespace quorvane
