// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HeldKeys.h"

#include "platform/PageFocus.h"

#include <QGuiApplication>

#include <emscripten/bind.h>
#include <emscripten/em_js.h>

#include <string>

namespace quorvane {
namespace {

using emscripten::val;

// Longer than the splash shows before the main window takes the keys, the longest wait there is
// for a window; a key held longer has no window coming for it, and is dropped.
constexpr qint64 longestHoldMs = 3000;
// Far more than anyone types ahead; a key beyond is dropped.
constexpr std::size_t mostHeldEvents = 128;
// How often the held keys are looked at for one held too long.
constexpr int lookAgainMs = 100;

// The keys the page's microtasks hand on, or none once they are gone.
HeldKeys* holder = nullptr;

void handOnHeldKey() {
    if (holder != nullptr)
        holder->handOnNext();
}

// The JavaScript is the page's, out of the formatter's reach.
// clang-format off
// Dispatches a copy of the key into the element that has the focus inside the program's windows,
// or else into any window's element: Qt hands a key to the window that has the keyboard, whichever
// of its windows' elements it comes through. Gives whether the program has a window. The copy is
// untrusted, which the page's own listener lets pass.
EM_JS(bool, dispatchIntoTheProgram, (emscripten::EM_VAL eventHandle), {
    const held = Emval.toValue(eventHandle);
    let target = document.activeElement;
    if (target && target.closest("#screen")) {
        while (target.shadowRoot && target.shadowRoot.activeElement)
            target = target.shadowRoot.activeElement;
    } else {
        const host = [...document.querySelectorAll("#screen *")].find(element => element.shadowRoot);
        target = host && host.shadowRoot.querySelector(".qt-window");
        if (!target)
            return false;
    }
    target.dispatchEvent(new KeyboardEvent(held.type, {
        key: held.key, code: held.code, location: held.location,
        repeat: held.repeat, ctrlKey: held.ctrlKey, shiftKey: held.shiftKey,
        altKey: held.altKey, metaKey: held.metaKey,
        bubbles: true, cancelable: true, composed: true,
    }));
    return true;
});
// clang-format on

// A dropped key is a fault of the program's, so it is said in the console; its keyup goes with it.
void warnDropped(const val& event, const char* why) {
    if (event["type"].as<std::string>() != "keydown")
        return;
    val::global("console").call<void>("warn", "Quorvane dropped the key " +
                                                  event["key"].as<std::string>() + ": " + why);
}

// Qt hands a key to the window it has given the keyboard, and drops one that comes while there is
// none.
bool qtTakesKeys() {
    return QGuiApplication::focusWindow() != nullptr;
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvane_held_keys) {
    emscripten::function("quorvaneHandOnHeldKey", &handOnHeldKey);
}

HeldKeys::HeldKeys() {
    holder = this;
    lookAgain_.setInterval(lookAgainMs);
    connect(&lookAgain_, &QTimer::timeout, this, &HeldKeys::handOnSoon);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &HeldKeys::handOnSoon);
}

HeldKeys::~HeldKeys() {
    holder = nullptr;
}

bool HeldKeys::holdIfEarly(const val& event) {
    if (keys_.empty() && qtTakesKeys())
        return false;
    handOn(event);
    return true;
}

void HeldKeys::handOn(const val& event) {
    if (keys_.size() == mostHeldEvents) {
        warnDropped(event, "too many keys typed ahead");
        return;
    }
    keys_.push_back({event, {}});
    keys_.back().held.start();
    handOnSoon();
    if (!lookAgain_.isActive())
        lookAgain_.start();
}

void HeldKeys::dropAll() {
    keys_.clear();
    lookAgain_.stop();
}

// From a microtask, once the listener or the code of Qt's that asks has returned: Qt then takes
// the key first on the stack, as any key, so that a message box the key opens can wait for its
// answer. Nothing comes between: the microtask runs before the browser's next event.
void HeldKeys::handOnSoon() {
    if (keys_.empty() || handOnQueued_)
        return;
    handOnQueued_ = true;
    val::global().call<void>("queueMicrotask", val::module_property("quorvaneHandOnHeldKey"));
}

// One key at a time: a key handed on may itself close the window that has the keyboard.
void HeldKeys::handOnNext() {
    handOnQueued_ = false;
    if (!keys_.empty() && qtTakesKeys()) {
        const val event = keys_.front().event;
        keys_.pop_front();
        focusActiveWindowIfLost();
        if (!dispatchIntoTheProgram(event.as_handle()))
            warnDropped(event, "the program has no window");
        handOnSoon();
    } else {
        while (!keys_.empty() && keys_.front().held.hasExpired(longestHoldMs)) {
            warnDropped(keys_.front().event, "no window came to take it");
            keys_.pop_front();
        }
    }
    if (keys_.empty())
        lookAgain_.stop();
}

} // namespace quorvane
