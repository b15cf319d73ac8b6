// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HeldKeys.h"

#include "platform/PageFocus.h"

#include <QGuiApplication>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/em_js.h>

namespace quorvane {
namespace {

using emscripten::val;

// Longer than the splash shows before the main window takes the keys, the longest wait there is
// for a window, with room for a slow machine; keys held that long with no window taking one and
// none coming have no window coming for them, and are dropped.
constexpr qint64 longestWaitMs = 5000;
// Far more than anyone types ahead; a press beyond is dropped.
constexpr std::size_t mostHeldEvents = 128;
// How often the windows are looked at again while keys are held: a window hidden and shown again
// keeps the keyboard, and Qt tells nobody when it can take keys once more. A timeout of the page's,
// not a timer of Qt's: one of those running keeps Qt from finishing a window it has just shown
// until it fires.
constexpr int lookAgainMs = 10;

// The keys the page's timeouts hand on, or none once they are gone.
HeldKeys* holder = nullptr;

void handOnHeldKeys() {
    if (holder != nullptr)
        holder->handOnHeld();
}

// The JavaScript is the page's, out of the formatter's reach.
// clang-format off
// Dispatches a copy of the key into the element of the window with this id, where Qt listens for
// its keys (Qt's wasm platform names it so). Gives whether the window has one. The copy is
// untrusted, which the page's own listener lets pass.
EM_JS(bool, dispatchIntoWindow, (emscripten::EM_VAL eventHandle, double windowId), {
    const held = Emval.toValue(eventHandle);
    const host = [...document.querySelectorAll("#screen *")].find(element => element.shadowRoot);
    const target = host && host.shadowRoot.getElementById("qt-window-" + windowId);
    if (!target)
        return false;
    target.dispatchEvent(new KeyboardEvent(held.type, {
        key: held.key, code: held.code, location: held.location,
        repeat: held.repeat, ctrlKey: held.ctrlKey, shiftKey: held.shiftKey,
        altKey: held.altKey, metaKey: held.metaKey,
        bubbles: true, cancelable: true, composed: true,
    }));
    return true;
});
// clang-format on

bool isRelease(const val& event) {
    return event["type"].as<std::string>() == "keyup";
}

// A dropped key is a fault of the program's, so it is said in the console, once for its press.
void warnDropped(const val& event, const char* why) {
    if (isRelease(event))
        return;
    val::global("console").call<void>("warn", "Quorvane dropped the key " +
                                                  event["key"].as<std::string>() + ": " + why);
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvane_held_keys) {
    emscripten::function("quorvaneHandOnHeldKeys", &handOnHeldKeys);
}

HeldKeys::HeldKeys() {
    holder = this;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        sinceProgress_.restart();
        handOnSoon();
    });
}

HeldKeys::~HeldKeys() {
    holder = nullptr;
}

bool HeldKeys::holdIfEarly(const val& event) {
    const std::string code = event["code"].as<std::string>();
    if (isRelease(event) && pressedInAWindow_.erase(code) > 0)
        return false;
    if (keys_.empty() && aWindowTakesKeys()) {
        if (!isRelease(event))
            pressedInAWindow_.insert(code);
        return false;
    }
    // A key held down while no window takes it counts once, as a person who waits for the window
    // before holding a key down would have it.
    if (!isRelease(event) && event["repeat"].as<bool>() && !aWindowTakesKeys())
        return true;
    if (!isRelease(event))
        pressedInAWindow_.erase(code);
    hold(event);
    return true;
}

// Qt hands a key to the window it has given the keyboard: with none it drops the key, one hidden
// is on its way out, the splash takes none, and one behind a message box gets none.
bool HeldKeys::aWindowTakesKeys() const {
    const QWindow* focus = QGuiApplication::focusWindow();
    const QWindow* modal = QGuiApplication::modalWindow();
    return focus != nullptr && focus->isVisible() && focus->type() != Qt::SplashScreen &&
           (modal == nullptr || modal == focus);
}

void HeldKeys::handOn(const val& event) {
    enqueue(event);
}

void HeldKeys::hold(const val& event) {
    if (!isRelease(event) && keys_.size() >= mostHeldEvents) {
        warnDropped(event, "too many keys typed ahead");
        return;
    }
    enqueue(event);
}

void HeldKeys::enqueue(const val& event) {
    if (keys_.empty())
        sinceProgress_.restart();
    keys_.push_back(event);
    handOnSoon();
}

void HeldKeys::dropAll() {
    keys_.clear();
    pressedInAWindow_.clear();
}

// A key goes on in a turn of the page's own, once the listener or the code of Qt's that asks has
// returned: Qt then takes the key first on the stack, as any key, so that a message box the key
// opens can wait for its answer; and Qt has done its turn's work for the window that takes it, as
// before a key typed then.
void HeldKeys::handOnSoon(int delayMs) {
    if (keys_.empty() || handOnQueued_)
        return;
    handOnQueued_ = true;
    val::global().call<void>("setTimeout", val::module_property("quorvaneHandOnHeldKeys"), delayMs);
}

// One key at a time: a key handed on may itself send a window on its way, and then the keys after
// it wait for that one.
void HeldKeys::handOnHeld() {
    handOnQueued_ = false;
    if (keys_.empty())
        return;
    if (aWindowTakesKeys()) {
        const val event = keys_.front();
        keys_.pop_front();
        sinceProgress_.restart();
        focusActiveWindowIfLost();
        const auto windowId = static_cast<double>(QGuiApplication::focusWindow()->winId());
        if (!dispatchIntoWindow(event.as_handle(), windowId))
            warnDropped(event, "its window has no element in the page");
        handOnSoon();
        return;
    }
    if (sinceProgress_.hasExpired(longestWaitMs)) {
        for (const val& event : keys_)
            warnDropped(event, "no window came to take it");
        keys_.clear();
        return;
    }
    handOnSoon(lookAgainMs);
}

} // namespace quorvane
