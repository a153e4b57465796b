/* frame_watch <window id>: prints a line for every picture put into an X
 * window, as the soak test measures the game's frame gaps from outside.
 * Software GL puts each presented frame into the window, which damages it;
 * the DAMAGE extension reports that. Lines, with CLOCK_MONOTONIC seconds:
 *   ready T    watching has begun
 *   frame T    the window was drawn into (once per damage report)
 *   tick T     nothing came for TICK seconds: the watcher itself ran, so
 *              a frame gap with ticks all through it is the game's own,
 *              and a silence of the ticks is the machine's
 *   asked T    no frame came for ASK seconds, so the watcher asked for the
 *              window's picture (an Expose, which the game answers with a
 *              frame): a waiting screen keeps its frame, and only a game
 *              that runs answers
 *   gone T     the window was destroyed
 * The display comes from DISPLAY. Exit status 0 once the window is gone,
 * 1 on an X failure, 2 on bad arguments. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define TICK_MS 100
#define ASK_SECONDS 1.0

static int windowGone = 0;

static int onXError(Display* display, XErrorEvent* error) {
    (void)display;
    /* The window may go between two requests: that is its end, not ours. */
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        windowGone = 1;
    return 0;
}

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* An Expose of the whole window, to the clients that watch for one. */
static void askForPicture(Display* display, Window window) {
    XEvent expose = {0};
    expose.type = Expose;
    expose.xexpose.display = display;
    expose.xexpose.window = window;
    expose.xexpose.width = 1;
    expose.xexpose.height = 1;
    XSendEvent(display, window, False, ExposureMask, &expose);
    XFlush(display);
}

static void say(const char* what) {
    printf("%s %.3f\n", what, now());
    fflush(stdout);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: frame_watch <window id>\n");
        return 2;
    }
    char* end = NULL;
    errno = 0;
    unsigned long id = strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
        fprintf(stderr, "frame_watch: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "frame_watch: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        fprintf(stderr, "frame_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(onXError);
    Window window = (Window)id;
    XSelectInput(display, window, StructureNotifyMask);
    Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);
    if (windowGone) {
        say("gone");
        return 0;
    }
    say("ready");
    double lastFrameOrAsk = now();
    for (;;) {
        if (XPending(display) == 0) {
            struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            if (poll(&connection, 1, TICK_MS) == 0) {
                say("tick");
                if (now() - lastFrameOrAsk >= ASK_SECONDS) {
                    askForPicture(display, window);
                    lastFrameOrAsk = now();
                    say("asked");
                }
                continue;
            }
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase + XDamageNotify) {
            lastFrameOrAsk = now();
            say("frame");
            /* Empty again, so that the next drawing reports anew. */
            XDamageSubtract(display, damage, None, None);
            XSync(display, False);
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
            windowGone = 1;
        }
        if (windowGone) {
            say("gone");
            XCloseDisplay(display);
            return 0;
        }
    }
}
