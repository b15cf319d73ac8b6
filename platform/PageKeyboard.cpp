// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PageKeyboard.h"

#include "platform/PageFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <string>

namespace quorvane {
namespace {

using emscripten::val;

// The keeper the page's listeners serve, or none once it is gone.
PageKeyboard* keeper = nullptr;

// Whether the event came from the element that holds the program's windows
// (packaging/web/quorvane.html); from inside Qt's shadow root it comes from its host there.
bool isInsideTheProgram(const val& target) {
    if (!target.instanceof (val::global("Element")))
        return false;
    return !target.call<val>("closest", std::string("#screen")).isNull();
}

template <std::size_t Count>
bool isOneOf(const std::string& key, const std::array<const char*, Count>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&key](const char* each) { return key == each; });
}

// A key that types one character: its name is that character (in JavaScript's reckoning, as the
// browser names it).
bool typesACharacter(const val& event) {
    return event["key"]["length"].as<int>() == 1;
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
        return key == "Alt" || typesACharacter(event);
    if (code.rfind("Numpad", 0) == 0)
        return true;
    static constexpr std::array<const char*, 6> programKeys{"F1",     "F10",       "Enter",
                                                            "Escape", "Backspace", "Tab"};
    return isOneOf(key, programKeys);
}

// What the windows take besides the program's keys, typed ahead as much as those: a key that types
// a character (a digit or sign in a range field, a letter that answers a message box or picks a
// menu entry, Space on a button) and the keys that move through menus and text. With Alt they are
// the browser's (Alt+Left goes back), but for the access keys.
bool typesOrMoves(const val& event) {
    if (event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>() || event["altKey"].as<bool>())
        return false;
    const std::string key = event["key"].as<std::string>();
    static constexpr std::array<const char*, 9> movingKeys{"ArrowDown", "ArrowLeft", "ArrowRight",
                                                           "ArrowUp",   "Delete",    "End",
                                                           "Home",      "PageDown",  "PageUp"};
    return typesACharacter(event) || isOneOf(key, movingKeys);
}

// Alt and Shift themselves: a window must see them come up where it saw them go down, though Alt's
// release says no more that Alt is held.
bool isModifier(const val& event) {
    static constexpr std::array<const char*, 3> modifiers{"Alt", "AltGraph", "Shift"};
    return isOneOf(event["key"].as<std::string>(), modifiers);
}

// Safari on a Mac sends the arrow keys, and the Mac's Clear key, with the keypad's location (WebKit
// bug 299971), which Qt takes for the keypad's keys with Num Lock off, and a Mac has no Num Lock:
// only the keypad's own codes come from the keypad.
bool isMisplacedOnTheKeypad(const val& event) {
    constexpr int keypadLocation = 3;
    return event["location"].as<int>() == keypadLocation &&
           event["code"].as<std::string>().rfind("Numpad", 0) != 0;
}

// Makes the event say it comes from the main block, for Qt and for a copy held, while it goes on as
// the browser's own.
void moveToTheMainBlock(const val& event) {
    val mainBlock = val::object();
    mainBlock.set("value", 0);
    val::global("Object").call<void>("defineProperty", event, std::string("location"), mainBlock);
}

bool isForTheWindows(const val& event) {
    return isProgramKey(event) || typesOrMoves(event) || isModifier(event);
}

// Focus that leaves for nowhere goes back at once, and once more when Qt has had its turn, as the
// window that was active may be the one just hidden.
void focusLeft(val event) {
    if (keeper == nullptr || !event["relatedTarget"].isNull())
        return;
    focusActiveWindowIfLost();
    QTimer::singleShot(0, keeper, &focusActiveWindowIfLost);
}

// Runs first, in the capture phase, before Qt's own listener on the window. A key for the program
// that comes while no window can take it is held until one can. A key for the program that still
// arrives on the page (where a browser moved the focus without a word, as Firefox does when a tool
// tip goes) is handed on to the active window, so that no key is lost.
void keyArrived(val event) {
    // A key handed on passes here once more, on its way into the window.
    if (!event["isTrusted"].as<bool>())
        return;
    if (keeper == nullptr)
        return;
    HeldKeys& heldKeys = keeper->heldKeys();
    if (isMisplacedOnTheKeypad(event))
        moveToTheMainBlock(event);
    if (!isForTheWindows(event))
        return;
    if (heldKeys.holdIfEarly(event)) {
        event.call<void>("preventDefault");
        event.call<void>("stopPropagation");
        return;
    }
    if (isInsideTheProgram(event["target"])) {
        if (isProgramKey(event))
            event.call<void>("preventDefault");
        return;
    }
    event.call<void>("preventDefault");
    event.call<void>("stopPropagation");
    heldKeys.handOn(event);
}

// The page says so once the program has ended (WasmPlatform.cpp): its keys are the page's again,
// "Start Quorvane again" among them, and the keys held have no window to go to.
void programEnded(val /*event*/) {
    if (keeper == nullptr)
        return;
    keeper->heldKeys().dropAll();
    keeper->deleteLater();
    keeper = nullptr;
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
    emscripten::function("quorvaneProgramEnded", &programEnded);
}

PageKeyboard::PageKeyboard(QObject* parent)
    : QObject(parent)
    , document_(val::global("document")) {
    keeper = this;
    qApp->installEventFilter(this);
    for (const char* eventName : listenedEvents)
        document_.call<void>("addEventListener", std::string(eventName), listenerFor(eventName),
                             true);
    val::global("window").call<void>("addEventListener", std::string("quorvane-ended"),
                                     val::module_property("quorvaneProgramEnded"));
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
    val::global("window").call<void>("removeEventListener", std::string("quorvane-ended"),
                                     val::module_property("quorvaneProgramEnded"));
    keeper = nullptr;
}

} // namespace quorvane
