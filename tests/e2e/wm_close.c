/* wm_close <window id>: asks an X window to close the way a window manager
 * does, with a WM_PROTOCOLS / WM_DELETE_WINDOW client message. The window is
 * never destroyed: what the close request does is the program's business.
 * The display comes from DISPLAY. Exit status 0 when the message was sent. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int badWindow = 0;

static int onXError(Display* display, XErrorEvent* error) {
    (void)display;
    if (error->error_code == BadWindow)
        badWindow = 1;
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: wm_close <window id>\n");
        return 2;
    }
    char* end = NULL;
    errno = 0;
    unsigned long id = strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
        fprintf(stderr, "wm_close: not a window id: %s\n", argv[1]);
        return 2;
    }

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "wm_close: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(onXError);

    Window window = (Window)id;
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    /* A window that does not take part in the protocol would ignore the
     * message; say so instead of pretending it was asked. */
    Atom* supported = NULL;
    int count = 0;
    int takesPart = 0;
    if (XGetWMProtocols(display, window, &supported, &count)) {
        for (int i = 0; i < count; ++i)
            if (supported[i] == deleteWindow)
                takesPart = 1;
        XFree(supported);
    }
    XSync(display, False);
    if (badWindow) {
        fprintf(stderr, "wm_close: no such window: 0x%lx\n", id);
        XCloseDisplay(display);
        return 1;
    }
    if (!takesPart) {
        fprintf(stderr, "wm_close: window 0x%lx does not accept WM_DELETE_WINDOW\n", id);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)deleteWindow;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    int failed = badWindow;
    XCloseDisplay(display);
    if (failed) {
        fprintf(stderr, "wm_close: no such window: 0x%lx\n", id);
        return 1;
    }
    return 0;
}
