#pragma once
// Where the main window is after a minimise: shown, hidden with an icon in the notification area,
// or hidden with none. Kept as codes so a stray value can be told apart.
enum class TrayState : int {
    Initial = 0,    // shown, no icon, never hidden yet
    InTray = 12345, // hidden, icon present
    Hidden = 97531, // hidden, no icon
    Shown = 67890,  // shown again after InTray or Hidden, no icon
};

// Any code other than the four reads as Initial.
TrayState TrayStateFromCode(int code);
