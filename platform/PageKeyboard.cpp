// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PageKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/em_js.h>

#include <array>
#include <string>

namespace quorvane {
namespace {

using emscripten::val;

// The keeper the page's listeners serve, or none once it is gone.
PageKeyboard* keeper = nullptr;

// The JavaScript is the page's, out of the formatter's reach.
// clang-format off
// Hands a key that arrived on the page on to the element that has the focus now, once the
// listener that calls this has returned: Qt's listener then runs first on the stack, as for any
// key, so that a message box the key opens can wait for its answer. Nothing comes between: the
// microtask runs before the browser's next event.
EM_JS(void, handKeyOnToTheFocus, (emscripten::EM_VAL eventHandle), {
    const arrived = Emval.toValue(eventHandle);
    queueMicrotask(() => {
        // Only into a window of the program: anywhere else the key would come back here.
        const host = document.activeElement;
        if (!host || !host.closest("#screen"))
            return;
        let focused = host;
        while (focused.shadowRoot && focused.shadowRoot.activeElement)
            focused = focused.shadowRoot.activeElement;
        focused.dispatchEvent(new KeyboardEvent(arrived.type, {
            key: arrived.key, code: arrived.code, location: arrived.location,
            repeat: arrived.repeat, ctrlKey: arrived.ctrlKey, shiftKey: arrived.shiftKey,
            altKey: arrived.altKey, metaKey: arrived.metaKey,
            bubbles: true, cancelable: true, composed: true,
        }));
    });
});
// clang-format on

// Whether the event came from the element that holds the program's windows
// (packaging/web/quorvane.html); from inside Qt's shadow root it comes from its host there.
bool isInsideTheProgram(const val& target) {
    if (!target.instanceof (val::global("Element")))
        return false;
    return !target.call<val>("closest", std::string("#screen")).isNull();
}

// The keys the program answers, which the browser would otherwise take for its own: F1 (help),
// F10 and Alt (its menus), Alt with a letter or digit (the access keys), Enter, Escape,
// Backspace, Tab and Shift+Tab inside a window, and every key of the keypad. Keys the program
// leaves alone keep the browser's meaning: Ctrl+T, Ctrl+W, Ctrl+L, F5, F11, zoom, Alt+Left.
bool isProgramKey(const val& event) {
    const std::string key = event["key"].as<std::string>();
    const std::string code = event["code"].as<std::string>();
    const bool control = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
    if (control)
        return false;
    if (event["altKey"].as<bool>())
        return key == "Alt" || key.size() == 1;
    if (code.rfind("Numpad", 0) == 0)
        return true;
    static constexpr std::array<const char*, 6> programKeys{"F1",     "F10",       "Enter",
                                                            "Escape", "Backspace", "Tab"};
    for (const char* programKey : programKeys) {
        if (key == programKey)
            return true;
    }
    return false;
}

bool focusIsOnThePage() {
    const val document = val::global("document");
    const val focused = document["activeElement"];
    return focused.isNull() || focused.strictlyEquals(document["body"]);
}

// Activating a window focuses its canvas, where Qt reads the keys.
void focusActiveWindow() {
    if (QWindow* active = QGuiApplication::focusWindow())
        active->requestActivate();
}

void focusActiveWindowIfLost() {
    if (focusIsOnThePage())
        focusActiveWindow();
}

// Focus that leaves for nowhere goes back at once, and once more when Qt has had its turn, as the
// window that was active may be the one just hidden.
void focusLeft(val event) {
    if (keeper == nullptr || !event["relatedTarget"].isNull())
        return;
    focusActiveWindowIfLost();
    QTimer::singleShot(0, keeper, &focusActiveWindowIfLost);
}

// Runs first, in the capture phase, before Qt's own listener on the window. A key of the program's
// that still arrives on the page (where a browser moved the focus without a word, as Firefox
// does when a tool tip goes) brings the focus back and is handed on to the window, so that no
// key is lost.
void keyArrived(val event) {
    // A key handed on (below) passes here once more, on its way into the window.
    if (!event["isTrusted"].as<bool>())
        return;
    if (keeper == nullptr || QGuiApplication::focusWindow() == nullptr || !isProgramKey(event))
        return;
    event.call<void>("preventDefault");
    if (isInsideTheProgram(event["target"]))
        return;
    event.call<void>("stopPropagation");
    focusActiveWindow();
    handKeyOnToTheFocus(event.as_handle());
}

const std::array<const char*, 3> listenedEvents{"focusout", "keydown", "keyup"};

val listenerFor(const char* eventName) {
    return val::module_property(std::string(eventName) == "focusout" ? "quorvaneFocusLeft"
                                                                     : "quorvaneKeyArrived");
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvane_page_keyboard) {
    emscripten::function("quorvaneFocusLeft", &focusLeft);
    emscripten::function("quorvaneKeyArrived", &keyArrived);
}

PageKeyboard::PageKeyboard(QObject* parent)
    : QObject(parent)
    , document_(val::global("document")) {
    keeper = this;
    qApp->installEventFilter(this);
    for (const char* eventName : listenedEvents)
        document_.call<void>("addEventListener", std::string(eventName), listenerFor(eventName),
                             true);
}

// A desktop activates a tool window as it opens, as the About box; the page leaves it inactive,
// so that its keys would go to the window below.
bool PageKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Show && window != nullptr && window->type() == Qt::Tool &&
        !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
        QTimer::singleShot(0, window, [window] {
            if (window->isVisible())
                window->requestActivate();
        });
    }
    return false;
}

PageKeyboard::~PageKeyboard() {
    for (const char* eventName : listenedEvents)
        document_.call<void>("removeEventListener", std::string(eventName), listenerFor(eventName),
                             true);
    keeper = nullptr;
}

} // namespace quorvane
