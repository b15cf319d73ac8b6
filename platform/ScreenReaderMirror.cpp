// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenReaderMirror.h"

#include "widgets/Announcer.h"
#include "widgets/EntryList.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/em_js.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

using emscripten::val;

// The JavaScript is the page's, out of the formatter's reach.
// clang-format off
// Appends one list item a line: a list of 32,767 entries is filled in one call. Each is named by
// a label as well as by its text: Firefox reads no text of the mirror, which is out of view and
// not rendered, but it reads labels.
EM_JS(void, appendListItems, (const char* listId, const char* lines), {
    const list = document.getElementById(UTF8ToString(listId));
    if (!list)
        return;
    const items = document.createDocumentFragment();
    for (const line of UTF8ToString(lines).split("\n")) {
        const item = document.createElement("li");
        item.textContent = line;
        item.setAttribute("aria-label", line);
        items.appendChild(item);
    }
    list.appendChild(items);
});

// Removes the list item at `index`, found by walking from the first: the test window takes its
// entries from the top, and Chromium looks up an item of a list's `children` in time that grows
// with the list (0.3 ms an Enter at 30,000 entries).
EM_JS(void, removeListItem, (const char* listId, int index), {
    const list = document.getElementById(UTF8ToString(listId));
    let item = list ? list.firstElementChild : null;
    for (let i = 0; item && i < index; ++i)
        item = item.nextElementSibling;
    if (item)
        item.remove();
});

// Qt's own bridge mirrors the windows again, in a form screen readers read less well, once its
// hidden "Enable Screen Reader" button is pressed; the button is taken out of sight and out of
// the accessibility tree, and left where Qt removes it.
EM_JS(void, hideQtScreenReaderButtons, (), {
    for (const host of document.querySelectorAll("*")) {
        for (const button of host.shadowRoot ? host.shadowRoot.querySelectorAll("button") : []) {
            if (button.textContent === "Enable Screen Reader") {
                button.style.display = "none";
                button.setAttribute("aria-hidden", "true");
            }
        }
    }
});
// clang-format on

std::string utf8(const QString& text) {
    return text.toStdString();
}

struct ElementShape {
    const char* tag;
    const char* role; // nullptr: the tag's own
    bool nameAsText;  // the name is the element's text as well as its label
    bool pressable;
};

// The controls the program's windows hold; any other interface is passed through to its
// children, and a scroll bar, separator or announcer has no element. None can take the focus: the
// keys go to the program's windows, which a focused element of the page would keep them from.
// A screen reader still presses a button or menu item, with a click.
std::optional<ElementShape> shapeOf(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
        return ElementShape{"div", "button", true, true};
    case QAccessible::MenuItem:
        return ElementShape{"div", "menuitem", true, true};
    case QAccessible::MenuBar:
        return ElementShape{"div", "menubar", false, false};
    case QAccessible::PopupMenu:
        return ElementShape{"div", "menu", false, false};
    case QAccessible::EditableText:
        return ElementShape{"div", "textbox", false, false};
    case QAccessible::StaticText:
        return ElementShape{"div", nullptr, true, false};
    case QAccessible::Grouping:
        return ElementShape{"div", "group", false, false};
    case QAccessible::List:
        return ElementShape{"ul", nullptr, false, false};
    case QAccessible::ListItem:
        return ElementShape{"li", nullptr, true, false};
    default:
        return std::nullopt;
    }
}

// A font size or a number of decimals, chosen in a menu: which one is ticked is heard.
const char* elementRole(QAccessibleInterface* control, const ElementShape& shape) {
    if (control->role() != QAccessible::MenuItem || !control->state().checkable)
        return shape.role;
    const auto* action = qobject_cast<const QAction*>(control->object());
    const bool oneOfGroup = action && action->actionGroup() && action->actionGroup()->isExclusive();
    return oneOfGroup ? "menuitemradio" : "menuitemcheckbox";
}

const char* windowRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Dialog:
        return "dialog";
    case QAccessible::AlertMessage:
        return "alertdialog";
    case QAccessible::PopupMenu:
        return "menu";
    default:
        return "region";
    }
}

void showChecked(const val& element, bool checked) {
    element.call<void>("setAttribute", std::string("aria-checked"),
                       std::string(checked ? "true" : "false"));
}

bool hasNoElement(QAccessibleInterface* control) {
    const QAccessible::Role role = control->role();
    return control->state().invisible || role == QAccessible::ScrollBar ||
           role == QAccessible::Separator || role == QAccessible::Notification;
}

// What a screen reader reads of a message box or dialog as it opens: its texts, in order.
QStringList textsOf(QAccessibleInterface* control) {
    QStringList texts;
    for (int i = 0; i < control->childCount(); ++i) {
        QAccessibleInterface* child = control->child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        if (child->role() == QAccessible::StaticText)
            texts.append(child->text(QAccessible::Name));
        texts.append(textsOf(child));
    }
    return texts;
}

// Run from Qt's event loop, not inside the page's click handler: a press may open a modal box,
// which waits for the browser only from there.
void pressMirrored(val clickEvent) {
    const auto control =
        static_cast<QAccessible::Id>(clickEvent["currentTarget"]["quorvaneControl"].as<double>());
    QTimer::singleShot(0, qApp, [control] {
        QAccessibleInterface* pressed = QAccessible::accessibleInterface(control);
        QAccessibleActionInterface* actions = pressed ? pressed->actionInterface() : nullptr;
        if (actions == nullptr)
            return;
        const QStringList names = actions->actionNames();
        for (const QString& action : {QAccessibleActionInterface::pressAction(),
                                      QAccessibleActionInterface::showMenuAction()}) {
            if (names.contains(action)) {
                actions->doAction(action);
                return;
            }
        }
    });
}

EMSCRIPTEN_BINDINGS(quorvane_screen_reader_mirror) {
    emscripten::function("quorvanePressMirrored", &pressMirrored);
}

void appendEntries(const EntryList& list, const std::string& listId, qsizetype first,
                   qsizetype last) {
    if (first > last)
        return;
    QStringList entries;
    entries.reserve(last - first + 1);
    for (qsizetype index = first; index <= last; ++index)
        entries.append(list.at(index));
    appendListItems(listId.c_str(), entries.join(u'\n').toStdString().c_str());
}

} // namespace

ScreenReaderMirror::ScreenReaderMirror(QObject* parent)
    : QObject(parent)
    , document_(val::global("document"))
    , view_(document_.call<val>("getElementById", std::string("screen-reader-view")))
    , announcement_(document_.call<val>("getElementById", std::string("announcement"))) {
    if (!view_.isNull() && !announcement_.isNull())
        qApp->installEventFilter(this);
}

bool ScreenReaderMirror::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move &&
        type != QEvent::Resize)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || !window->isWindow() || window->windowType() == Qt::ToolTip)
        return false;
    if (type == QEvent::Hide) {
        forget(window);
    } else if (type == QEvent::Show) {
        // Once the window's controls are laid out and shown with it.
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(window)] {
            if (window && window->isVisible())
                mirror(window);
        });
    } else if (const auto known = windows_.find(window); known != windows_.end()) {
        place(known->second);
    }
    return false;
}

void ScreenReaderMirror::mirror(QWidget* window) {
    forget(window);
    hideQtScreenReaderButtons();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    if (accessible == nullptr)
        return;
    WindowMirror& mirrored = windows_[window];
    mirrored.followers = new QObject(this);
    connect(window, &QObject::destroyed, mirrored.followers, [this, window] { forget(window); });
    mirrored.element = document_.call<val>("createElement", std::string("section"));
    mirrored.element.call<void>("setAttribute", std::string("role"),
                                std::string(windowRole(accessible->role())));
    mirrored.element.call<void>("setAttribute", std::string("aria-label"),
                                utf8(accessible->text(QAccessible::Name)));
    mirrored.placed.push_back({mirrored.element, QAccessible::uniqueId(accessible)});
    // In the page first: an entry list's items are added by its element's id.
    view_.call<void>("appendChild", mirrored.element);
    mirrorChildren(accessible, mirrored.element, mirrored);
    place(mirrored);
    const QAccessible::Role role = accessible->role();
    if (role == QAccessible::AlertMessage || role == QAccessible::Dialog)
        say(textsOf(accessible).join(u' '));
}

void ScreenReaderMirror::forget(QWidget* window) {
    const auto known = windows_.find(window);
    if (known == windows_.end())
        return;
    delete known->second.followers;
    known->second.element.call<void>("remove");
    windows_.erase(known);
}

void ScreenReaderMirror::mirrorChildren(QAccessibleInterface* control, const val& parent,
                                        WindowMirror& window) {
    for (int i = 0; i < control->childCount(); ++i) {
        if (QAccessibleInterface* child = control->child(i))
            mirrorControl(child, parent, window);
    }
}

void ScreenReaderMirror::mirrorControl(QAccessibleInterface* control, const val& parent,
                                       WindowMirror& window) {
    if (auto* announcer = qobject_cast<Announcer*>(control->object())) {
        connect(announcer, &Announcer::announced, window.followers,
                [this](const QString& message) { say(message); });
        if (!announcer->message().isEmpty())
            say(announcer->message());
        return;
    }
    if (hasNoElement(control))
        return;
    if (!shapeOf(control->role())) {
        mirrorChildren(control, parent, window);
        return;
    }
    const val element = newElement(control, window);
    parent.call<void>("appendChild", element);
    follow(control, element, window);
    // An entry list's items are its entries, added in one go; its interface would make one
    // interface an entry.
    if (qobject_cast<EntryList*>(control->object()) == nullptr)
        mirrorChildren(control, element, window);
}

val ScreenReaderMirror::newElement(QAccessibleInterface* control, WindowMirror& window) {
    const ElementShape shape = *shapeOf(control->role());
    val element = document_.call<val>("createElement", std::string(shape.tag));
    if (const char* role = elementRole(control, shape))
        element.call<void>("setAttribute", std::string("role"), std::string(role));
    if (control->state().checkable)
        showChecked(element, control->state().checked);
    const std::string name = utf8(control->text(QAccessible::Name));
    if (shape.nameAsText)
        element.set("textContent", name);
    // Named by its label as well as by its text: Firefox names a control from its text only where
    // the text is rendered, which the mirror out of view is not.
    if (!name.empty())
        element.call<void>("setAttribute", std::string("aria-label"), name);
    if (control->role() == QAccessible::EditableText) {
        element.set("textContent", utf8(control->text(QAccessible::Value)));
        if (control->state().readOnly)
            element.call<void>("setAttribute", std::string("aria-readonly"), std::string("true"));
    }
    // For the page's tests, which find a control as a person does, by where it is.
    if (const QObject* object = control->object(); object && !object->objectName().isEmpty())
        element["dataset"].set("objectName", utf8(object->objectName()));
    const QAccessible::Id id = QAccessible::uniqueId(control);
    if (shape.pressable) {
        element.set("quorvaneControl", static_cast<double>(id));
        element.call<void>("addEventListener", std::string("click"),
                           val::module_property("quorvanePressMirrored"));
    }
    if (control->role() != QAccessible::ListItem)
        window.placed.push_back({element, id});
    return element;
}

// Text boxes, ticks in menus and entry lists change while shown; the rest is set before a window
// shows.
void ScreenReaderMirror::follow(QAccessibleInterface* control, val element, WindowMirror& window) {
    QObject* object = control->object();
    const QAccessible::Id id = QAccessible::uniqueId(control);
    const auto showValue = [element, id]() mutable {
        if (QAccessibleInterface* box = QAccessible::accessibleInterface(id))
            element.set("textContent", utf8(box->text(QAccessible::Value)));
    };
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        connect(edit, &QLineEdit::textChanged, window.followers, showValue);
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(object)) {
        connect(textEdit, &QTextEdit::textChanged, window.followers, showValue);
    } else if (auto* action = qobject_cast<QAction*>(object); action && action->isCheckable()) {
        connect(action, &QAction::toggled, window.followers,
                [element](bool checked) { showChecked(element, checked); });
    } else if (auto* list = qobject_cast<EntryList*>(object)) {
        followList(*list, element, window);
    }
}

void ScreenReaderMirror::followList(const EntryList& list, val element, WindowMirror& window) {
    static int lists = 0;
    const std::string listId = "screen-reader-list-" + std::to_string(++lists);
    element.set("id", listId);
    appendEntries(list, listId, 0, list.count() - 1);
    connect(&list, &EntryList::entriesAppended, window.followers,
            [&list, listId](qsizetype first, qsizetype last) {
                appendEntries(list, listId, first, last);
            });
    connect(&list, &EntryList::entryAboutToBeRemoved, window.followers,
            [listId](qsizetype index) { removeListItem(listId.c_str(), static_cast<int>(index)); });
    connect(&list, &EntryList::aboutToBeCleared, window.followers,
            [element] { element.call<void>("replaceChildren"); });
}

// Where each control is, in the page's pixels (which are Qt's), for tools that find a control by
// its place as a person does.
void ScreenReaderMirror::place(const WindowMirror& window) const {
    for (const PlacedElement& placed : window.placed) {
        QAccessibleInterface* control = QAccessible::accessibleInterface(placed.control);
        if (control == nullptr)
            continue;
        const QRect rect = control->rect();
        placed.element["dataset"].set("rect", QStringLiteral("%1 %2 %3 %4")
                                                  .arg(rect.x())
                                                  .arg(rect.y())
                                                  .arg(rect.width())
                                                  .arg(rect.height())
                                                  .toStdString());
    }
}

// Each message goes in as a new text node, even one the same as the last (two equal numbers
// running): live regions tell of added nodes.
void ScreenReaderMirror::say(const QString& message) {
    announcement_.set("textContent", utf8(message));
}

} // namespace quorvane
