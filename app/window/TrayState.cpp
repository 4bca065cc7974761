/*
 * Turns an integer into a window state by matching known codes: 12345 gives InTray, 5 gives
 * Initial.
 */
#include "app/window/TrayState.h"

TrayState TrayStateFromCode(int code) {
    switch (static_cast<TrayState>(code)) {
    case TrayState::InTray:
    case TrayState::Hidden:
    case TrayState::Shown:
        return static_cast<TrayState>(code);
    case TrayState::Initial:
        break;
    }
    return TrayState::Initial;
}
