// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UI Automation's notification call (Windows 10 version 1709 and later), which screen readers
// speak wherever the focus is. Only the Windows build has it.
struct IRawElementProviderSimple;

namespace quorvane::uia {

// How a notification stands to the action that caused it, and how it meets those still queued.
enum class NotificationKind : int { ItemAdded, ItemRemoved, ActionCompleted, ActionAborted, Other };
enum class NotificationProcessing : int {
    ImportantAll,
    ImportantMostRecent,
    All,
    MostRecent,
    CurrentThenMostRecent,
};

// UiaRaiseNotificationEvent; the texts are BSTRs.
using RaiseNotificationEvent = long(__stdcall*)(IRawElementProviderSimple* provider,
                                                NotificationKind kind,
                                                NotificationProcessing processing,
                                                wchar_t* displayString, wchar_t* activityId);

// The call every notification goes through: uiautomationcore.dll's own, looked up on first use,
// or nullptr where the library lacks it (Windows before 1709, Wine 8). A test may put its own in
// its place.
RaiseNotificationEvent& raiseNotificationEvent();

// The activity every announcement belongs to: each replaces the last, so a screen reader drops one
// still queued when the next arrives.
inline constexpr wchar_t announcementActivity[] = L"Quorvane.Announcement";
inline constexpr NotificationKind announcementKind = NotificationKind::ActionCompleted;
inline constexpr NotificationProcessing announcementProcessing =
    NotificationProcessing::ImportantMostRecent;

} // namespace quorvane::uia
