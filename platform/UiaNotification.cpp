// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: each announcement is also raised as a UI Automation notification, on the window's own
// provider, through the call looked up at run time, so the program starts where it is missing.
#include "platform/UiaNotification.h"

#include "platform/Platform.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <iterator>
#include <memory>

namespace quorvane {
namespace {

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);

// Looked up in the system folder only, never beside the program.
HMODULE automationCore() {
    static const HMODULE module =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module;
}

template <typename Call> Call resolved(const char* name) {
    const HMODULE module = automationCore();
    return module != nullptr
               ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)))
               : nullptr;
}

struct BstrFree {
    void operator()(BSTR text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<OLECHAR, BstrFree>;

Bstr bstr(const wchar_t* text, qsizetype length) {
    return Bstr(SysAllocStringLen(text, static_cast<UINT>(length)));
}

} // namespace

uia::RaiseNotificationEvent& uia::raiseNotificationEvent() {
    static RaiseNotificationEvent call =
        resolved<RaiseNotificationEvent>("UiaRaiseNotificationEvent");
    return call;
}

// Only Qt's own Windows platform gives windows a handle; offscreen ones have none to name.
void notifyScreenReaders(QWidget* window, const QString& message) {
    const uia::RaiseNotificationEvent raise = uia::raiseNotificationEvent();
    if (raise == nullptr || QGuiApplication::platformName() != QStringLiteral("windows"))
        return;
    static const auto hostProvider = resolved<HostProviderFromHwnd>("UiaHostProviderFromHwnd");
    IRawElementProviderSimple* provider = nullptr;
    if (hostProvider == nullptr ||
        FAILED(hostProvider(reinterpret_cast<HWND>(window->winId()), &provider)))
        return;
    const Bstr text = bstr(reinterpret_cast<const wchar_t*>(message.utf16()), message.size());
    const Bstr activity = bstr(uia::announcementActivity, std::size(uia::announcementActivity) - 1);
    if (text && activity)
        raise(provider, uia::announcementKind, uia::announcementProcessing, text.get(),
              activity.get());
    provider->Release();
}

} // namespace quorvane
