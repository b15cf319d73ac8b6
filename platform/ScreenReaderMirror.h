// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>

#include <emscripten/val.h>

#include <map>
#include <vector>

class QWidget;

namespace quorvane {

class EntryList;

// The program's own bridge to screen readers in a web page. Each shown window is mirrored by
// plain HTML elements with the names and roles its accessible interfaces give the desktop's
// screen readers, out of sight, each marked with its control's place; the mirror follows text
// boxes, ticks in menus, the entry lists and the window's place as they change, and says
// announcements in an assertive live region. A screen reader's press on a mirrored button or menu
// item presses the control. The page holds the two elements it fills: "screen-reader-view" and
// "announcement".
class ScreenReaderMirror : public QObject {
public:
    explicit ScreenReaderMirror(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PlacedElement {
        emscripten::val element;
        QAccessible::Id control;
    };
    struct WindowMirror {
        emscripten::val element;
        // Owns the connections that keep the mirror up to date; deleted with the mirror.
        QObject* followers;
        std::vector<PlacedElement> placed;
    };

    void mirror(QWidget* window);
    void forget(QWidget* window);
    void mirrorChildren(QAccessibleInterface* control, const emscripten::val& parent,
                        WindowMirror& window);
    void mirrorControl(QAccessibleInterface* control, const emscripten::val& parent,
                       WindowMirror& window);
    emscripten::val newElement(QAccessibleInterface* control, WindowMirror& window);
    void follow(QAccessibleInterface* control, emscripten::val element, WindowMirror& window);
    void followList(const EntryList& list, emscripten::val element, WindowMirror& window);
    void place(const WindowMirror& window) const;
    void say(const QString& message);

    emscripten::val document_;
    emscripten::val view_;
    emscripten::val announcement_;
    std::map<QWidget*, WindowMirror> windows_;
};

} // namespace quorvane
