/*
 * Passes each polled event on unchanged, and after a focus gain, resize or expose marks the
 * window's picture as possibly lost, so the next frame is redrawn.
 */
#include "shell/window_events.h"

#include "platform/window_backend.h"
#include "shell/input.h"
#include "shell/window.h"

bool nextWindowEvent(WindowEvent& event) {
    const bool got = pollWindowEvent(event);
    if (got &&
        (event.type == WindowEvent::Type::gainedFocus || event.type == WindowEvent::Type::resized ||
         event.type == WindowEvent::Type::exposed)) {
        noteWindowPictureMayBeLost();
    }
    return got;
}
