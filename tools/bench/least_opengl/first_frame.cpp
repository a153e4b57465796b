// The least an OpenGL program does to its first frame, for the benchmark to
// hold the game's launch to: open the display, choose a visual as the game's
// window asks for one (double-buffered RGBA, a 24-bit depth buffer), make a
// window and a context, clear, swap. Run by quorvane_bench as
//   quorvane_least_opengl WIDTH HEIGHT LAUNCH
// where LAUNCH is the CLOCK_MONOTONIC second the benchmark spawned it at; it
// writes "first-frame MS" on standard error once the frame is drawn.
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int fail(const char* what) {
    std::fprintf(stderr, "quorvane_least_opengl: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return fail("usage: quorvane_least_opengl WIDTH HEIGHT LAUNCH");
    }
    const auto width = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const auto height = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    const double launch = std::strtod(argv[3], nullptr);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return fail("no display");
    }
    int attributes[] = {
        GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8,   GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE,
        8,        GLX_DEPTH_SIZE,   24,           None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (visual == nullptr) {
        return fail("no visual with a 24-bit depth buffer");
    }
    const Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes set{};
    set.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    set.event_mask = ExposureMask | StructureNotifyMask;
    const Window window =
        XCreateWindow(display, root, 0, 0, width, height, 0, visual->depth, InputOutput,
                      visual->visual, CWColormap | CWEventMask, &set);
    XMapWindow(display, window);
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    if (context == nullptr || !glXMakeCurrent(display, window, context)) {
        return fail("no OpenGL context");
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glXSwapBuffers(display, window);
    glFinish();
    std::fprintf(stderr, "first-frame %.1f\n", (now() - launch) * 1000.0);
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XFree(visual);
    XCloseDisplay(display);
    return 0;
}
