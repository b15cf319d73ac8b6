// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/AnnouncementEvent.h"

#include <QAccessible>
#if QUORVANE_HAS_ANNOUNCEMENT_EVENT
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleBridgePlugin>
#include <QHash>
#include <QStringList>

#include <memory>

// An accessibility bridge that stands where a screen reader's connection (AT-SPI on Linux) would:
// the toolkit hands it every accessibility event, on any platform, offscreen too. While
// recording, it keeps the events that tell of content changing or appearing, with what each names
// at the moment it is sent (an announcement names the message it carries). Listening, it reads
// every event as such a bridge does, keeping none, so a benchmark can time that work.
class RecordingBridge : public QAccessibleBridge {
public:
    struct Event {
        QAccessible::Event type;
        QAccessibleInterface* interface;
        QString name;
        QString description;
        int firstRow;
        int lastRow;
    };

    static void startRecording() {
        events().clear();
        mode() = Mode::recording;
    }
    static void startListening() { mode() = Mode::listening; }
    static void stop() { mode() = Mode::off; }
    static void clear() { events().clear(); }
    static const QList<Event>& recorded() { return events(); }

    // The events as short texts, "type name" (with the rows for a table change), in order.
    static QStringList describe() {
        QStringList texts;
        for (const Event& event : events()) {
            texts.append(
                event.type == QAccessible::TableModelChanged
                    ? QStringLiteral("TableModelChanged rows %1-%2")
                          .arg(event.firstRow)
                          .arg(event.lastRow)
                    : QStringLiteral("%1 %2").arg(typeNames().value(event.type), event.name));
        }
        return texts;
    }

    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (mode() == Mode::listening)
            read(event);
        else if (mode() == Mode::recording && typeNames().contains(event->type()))
            events().append(read(event));
    }

private:
    enum class Mode { off, recording, listening };

    static Event read(QAccessibleEvent* event) {
        QAccessibleInterface* interface = event->accessibleInterface();
        Event seen{event->type(), interface, {}, {}, -1, -1};
        if (interface != nullptr && interface->isValid()) {
            seen.name = interface->text(QAccessible::Name);
            seen.description = interface->text(QAccessible::Description);
        }
#if QUORVANE_HAS_ANNOUNCEMENT_EVENT
        if (event->type() == QAccessible::Announcement)
            seen.name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        if (event->type() == QAccessible::TableModelChanged) {
            const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
            seen.firstRow = change->firstRow();
            seen.lastRow = change->lastRow();
        }
        return seen;
    }
    static const QHash<QAccessible::Event, QString>& typeNames() {
        static const QHash<QAccessible::Event, QString> names = [] {
            QHash<QAccessible::Event, QString> known{
                {QAccessible::ObjectCreated, QStringLiteral("ObjectCreated")},
                {QAccessible::ObjectDestroyed, QStringLiteral("ObjectDestroyed")},
                {QAccessible::DescriptionChanged, QStringLiteral("DescriptionChanged")},
                {QAccessible::ObjectShow, QStringLiteral("ObjectShow")},
                {QAccessible::TableModelChanged, QStringLiteral("TableModelChanged")},
                {QAccessible::Focus, QStringLiteral("Focus")},
            };
#if QUORVANE_HAS_ANNOUNCEMENT_EVENT
            known.insert(QAccessible::Announcement, QStringLiteral("Announcement"));
#endif
            return known;
        }();
        return names;
    }
    static QList<Event>& events() {
        static QList<Event> recorded;
        return recorded;
    }
    static Mode& mode() {
        static Mode current = Mode::off;
        return current;
    }
};

// Built into a test program as a static plugin; the toolkit loads it with its other bridges.
class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "RecordingBridge.json")

public:
    // The toolkit never deletes its bridges; the plugin, which lives as long as the program,
    // holds this one.
    QAccessibleBridge* create(const QString&) override {
        bridge_ = std::make_unique<RecordingBridge>();
        return bridge_.get();
    }

private:
    std::unique_ptr<RecordingBridge> bridge_;
};
