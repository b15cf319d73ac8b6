// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TestWindowOperations.h"
#include "placement/Twips.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace quorvane {

class Announcer;
class EntryList;
class KeypadLineEdit;
class TestEngine;

// The test window, frmMain: the source list on the left; the input box, the output list and the
// Results button on the right; the 500 ms deadline poll. It lays itself out by the resize rule
// and forwards its events to the engine.
class TestWindow final : public QWidget, public TestWindowOperations {
    Q_OBJECT

public:
    explicit TestWindow(TestEngine& engine);

    float left() const override;
    float top() const override;
    float width() const override;
    float height() const override;
    void setLeft(float twips) override;
    void setTop(float twips) override;
    void setHeight(float twips) override;
    void setWidth(float twips) override;

    void show() override { QWidget::show(); }
    void setSourceFontSize(std::int16_t points) override;
    void setInputFontSize(std::int16_t points) override;
    void focusInput() override;
    void setPollEnabled(bool enabled) override;

    QString inputText() const override;
    void clearInput() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize frameExtra() const;
    QSize outerTwips() const;
    // Resizes the window so its outer frame measures `outer` twips, after the minimum.
    void resizeOuter(QSize outer);
    void resizeClientFor(QSize outer);
    void followFrame(bool resizedByUser);
    void updateMinimumSize();
    void applyResizeRule();
    QPoint frameTopLeft() const;
    bool titleBarReachableAt(QPoint frameTopLeft) const;
    void placeFrameAsRequested();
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
    // The outer size in twips last set by the program, and the frame last seen.
    std::optional<QSize> requestedOuter_;
    QSize frameExtraSeen_;
    // The frame position in pixels that a saved geometry asked for, coordinate by coordinate.
    std::optional<int> requestedFrameLeft_;
    std::optional<int> requestedFrameTop_;
    // Twips to pixels for this window, grown to fit its captions in the font it uses.
    TwipsScale scale_;
};

} // namespace quorvane
