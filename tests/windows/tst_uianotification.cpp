// SPDX-License-Identifier: GPL-3.0-or-later
// After each Enter, UI Automation is told the next number on the test window, with the text
// AT-SPI hears on Linux; where the system lacks the call, the test goes on as before.
#include "platform/UiaNotification.h"
#include "tests/fakes/ProgramUnderTest.h"
#include "tests/windows/UiaTreeReader.h"

#include <QAccessible>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

using namespace quorvane;

namespace {

constexpr PROPERTYID nativeWindowHandleProperty = 30020;

struct Notification {
    HWND window;
    QString text;
    uia::NotificationKind kind;
    uia::NotificationProcessing processing;
    QString activity;
};

QList<Notification>& notifications() {
    static QList<Notification> raised;
    return raised;
}

// The names of the objects that appeared to screen readers, in order.
QStringList& appeared() {
    static QStringList names;
    return names;
}

void recordAppearing(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ObjectShow)
        appeared().append(event->accessibleInterface()->text(QAccessible::Name));
}

QString fromBstr(const wchar_t* text) {
    return QString::fromWCharArray(text,
                                   static_cast<qsizetype>(SysStringLen(const_cast<BSTR>(text))));
}

// Stands where uiautomationcore.dll's call would, and reads the window back from the provider
// it is given, as a screen reader would.
long __stdcall recordNotification(IRawElementProviderSimple* provider, uia::NotificationKind kind,
                                  uia::NotificationProcessing processing, wchar_t* displayString,
                                  wchar_t* activityId) {
    VARIANT handle;
    VariantInit(&handle);
    const bool named = SUCCEEDED(provider->GetPropertyValue(nativeWindowHandleProperty, &handle)) &&
                       V_VT(&handle) == VT_I4;
    notifications().append({named ? static_cast<HWND>(LongToHandle(V_I4(&handle))) : nullptr,
                            fromBstr(displayString), kind, processing, fromBstr(activityId)});
    VariantClear(&handle);
    return S_OK;
}

} // namespace

class TestUiaNotification : public QObject {
    Q_OBJECT

private slots:
    // The handler takes accessibility events in place of Qt's UI Automation bridge.
    void initTestCase() { QAccessible::installUpdateHandler(recordAppearing); }
    void init() { systemCall_ = uia::raiseNotificationEvent(); }
    void cleanup() { uia::raiseNotificationEvent() = systemCall_; }

    void enterTellsTheNextNumber_data() {
        QTest::addColumn<bool>("callExists");
        QTest::addColumn<int>("entries");
        QTest::newRow("a number follows") << true << 3;
        QTest::newRow("the last number") << true << 1;
        QTest::newRow("no call, a number follows") << false << 3;
        QTest::newRow("no call, the last number") << false << 1;
    }
    void enterTellsTheNextNumber() {
        QFETCH(bool, callExists);
        QFETCH(int, entries);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        uia::raiseNotificationEvent() = callExists ? recordNotification : nullptr;
        ProgramUnderTest p;
        p.startToMainWindow();
        p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtSourceNum")
            ->setText(QString::number(entries - 1));
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QStringList sources = p.sourceList();
        QCOMPARE(sources.size(), entries);
        // Qt passes accessibility events on only once a screen reader has asked for a window.
        const HWND testWindow = reinterpret_cast<HWND>(p.testWindow()->winId());
        QVERIFY(std::holds_alternative<UiaElement>(UiaTreeReader().read(testWindow, 0)));
        QVERIFY(QAccessible::isActive());

        notifications().clear();
        appeared().clear();
        p.enterNumber(sources.takeFirst());

        const QString next =
            sources.isEmpty() ? QStringLiteral("No numbers left") : "Next: " + sources.first();
        // The notification widget appears once, as on Linux, whether or not the call exists.
        QCOMPARE(appeared(), QStringList{next});
        QCOMPARE(p.outputList().size(), 1);
        if (!callExists)
            return;
        QCOMPARE(notifications().size(), 1);
        const Notification& told = notifications().first();
        QCOMPARE(told.window, testWindow);
        QCOMPARE(told.text, next);
        QCOMPARE(told.kind, uia::announcementKind);
        QCOMPARE(told.processing, uia::NotificationProcessing::ImportantMostRecent);
        QCOMPARE(told.activity, QString::fromWCharArray(uia::announcementActivity));
    }

private:
    uia::RaiseNotificationEvent systemCall_ = nullptr;
};

QTEST_MAIN(TestUiaNotification)
#include "tst_uianotification.moc"
