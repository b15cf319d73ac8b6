// SPDX-License-Identifier: GPL-3.0-or-later
// After each Enter, the test window hands UI Automation a notification with the next number, the
// text AT-SPI hears on Linux, through Qt's own announcement event. Wine 10 passes no notification
// on to a client: its UiaRaiseNotificationEvent is a stub that only logs the call. So the test
// stands where Wine is reached: at the entry of uiautomationcore.dll's UiaRaiseNotificationEvent,
// which sees what leaves the program for UI Automation.
#include "tests/fakes/ProgramUnderTest.h"
#include "tests/windows/UiaTreeReader.h"

#include <QAccessible>

#include <windows.h>

#include <oleauto.h>
#include <uiautomation.h>
#include <wrl/client.h>

#include <array>
#include <cstdint>
#include <cstring>

using namespace quorvane;
using Microsoft::WRL::ComPtr;

namespace {

struct Notification {
    HWND window;
    QString providerName;
    QString text;
    NotificationKind kind;
    NotificationProcessing processing;
};

QList<Notification>& notifications() {
    static QList<Notification> raised;
    return raised;
}

QString fromBstr(BSTR text) {
    return QString::fromWCharArray(text, static_cast<qsizetype>(SysStringLen(text)));
}

QVariant propertyOf(IRawElementProviderSimple* provider, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    QVariant read;
    if (SUCCEEDED(provider->GetPropertyValue(property, &value))) {
        if (V_VT(&value) == VT_BSTR)
            read = fromBstr(V_BSTR(&value));
        else if (V_VT(&value) == VT_I4)
            read = static_cast<qlonglong>(V_I4(&value));
    }
    VariantClear(&value);
    return read;
}

// The window a provider belongs to, as a client finds it: the native handle of its fragment's
// root, which Windows' own provider for that window gives.
HWND windowOf(IRawElementProviderSimple* provider) {
    ComPtr<IRawElementProviderFragment> fragment;
    ComPtr<IRawElementProviderFragmentRoot> root;
    ComPtr<IRawElementProviderSimple> rootElement;
    ComPtr<IRawElementProviderSimple> host;
    if (FAILED(provider->QueryInterface(IID_PPV_ARGS(&fragment))) ||
        FAILED(fragment->get_FragmentRoot(&root)) || root == nullptr ||
        FAILED(root.As(&rootElement)) || FAILED(rootElement->get_HostRawElementProvider(&host)) ||
        host == nullptr)
        return nullptr;
    const QVariant handle = propertyOf(host.Get(), UIA_NativeWindowHandlePropertyId);
    return handle.isValid()
               ? static_cast<HWND>(LongToHandle(static_cast<LONG>(handle.toLongLong())))
               : nullptr;
}

HRESULT WINAPI recordNotification(IRawElementProviderSimple* provider, NotificationKind kind,
                                  NotificationProcessing processing, BSTR displayString,
                                  BSTR /*activityId*/) {
    notifications().append({windowOf(provider), propertyOf(provider, UIA_NamePropertyId).toString(),
                            fromBstr(displayString), kind, processing});
    return S_OK;
}

// While it lives, every call of a function goes to another one: a jump written over the
// function's first bytes. Qt looks the system call up for itself, so no import can be swapped.
class Diversion {
public:
    Diversion(void* from, const void* to)
        : from_(static_cast<unsigned char*>(from)) {
        Code jump{0x48, 0xB8}; // mov rax, to
        const auto target = reinterpret_cast<std::uintptr_t>(to);
        std::memcpy(jump.data() + 2, &target, sizeof target);
        jump[10] = 0xFF; // jmp rax
        jump[11] = 0xE0;
        std::memcpy(saved_.data(), from_, saved_.size());
        write(jump);
    }
    ~Diversion() { write(saved_); }
    Diversion(const Diversion&) = delete;
    Diversion& operator=(const Diversion&) = delete;

private:
    using Code = std::array<unsigned char, 12>;

    void write(const Code& code) {
        DWORD protection = 0;
        VirtualProtect(from_, code.size(), PAGE_EXECUTE_READWRITE, &protection);
        std::memcpy(from_, code.data(), code.size());
        VirtualProtect(from_, code.size(), protection, &protection);
        FlushInstructionCache(GetCurrentProcess(), from_, code.size());
    }

    unsigned char* from_;
    Code saved_{};
};

// The system's own call, from the system folder, as Qt loads it.
void* systemRaiseNotificationEvent() {
    const HMODULE core =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return core != nullptr
               ? reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent"))
               : nullptr;
}

} // namespace

class TestUiaNotification : public QObject {
    Q_OBJECT

private slots:
    void enterTellsTheNextNumber_data() {
        QTest::addColumn<int>("entries");
        QTest::newRow("a number follows") << 3;
        QTest::newRow("the last number") << 1;
    }
    void enterTellsTheNextNumber() {
        QFETCH(int, entries);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        void* const systemCall = systemRaiseNotificationEvent();
        QVERIFY2(systemCall != nullptr, "uiautomationcore.dll has no UiaRaiseNotificationEvent");
        const Diversion toRecorder(systemCall, reinterpret_cast<const void*>(recordNotification));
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
        p.enterNumber(sources.takeFirst());

        const QString next =
            sources.isEmpty() ? QStringLiteral("No numbers left") : "Next: " + sources.first();
        QCOMPARE(p.outputList().size(), 1);
        QCOMPARE(notifications().size(), 1);
        const Notification& told = notifications().first();
        QCOMPARE(told.window, testWindow);
        QCOMPARE(told.providerName, next);
        QCOMPARE(told.text, next);
        // Assertive, as the announcer asks: important, spoken even while the user goes on typing.
        QCOMPARE(told.processing, NotificationProcessing_ImportantAll);
        QCOMPARE(told.kind, NotificationKind_Other);
    }
};

QTEST_MAIN(TestUiaNotification)
#include "tst_uianotification.moc"
