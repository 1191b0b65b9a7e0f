// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints, in milliseconds, the time from just before its
// exec to the moment the X server reports that the program mapped its first
// top-level window; then ends the program.
//
//   mapwachter <program> [arguments...]
//
// Runs on a display without a window manager (Xvfb), where every top-level
// window is a child of the root, so SubstructureNotify on the root sees its
// MapNotify. Nothing else may map windows on that display meanwhile.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double nu()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void beeindig(pid_t pid)
{
    kill(pid, SIGTERM);
    const double begin = nu();
    while (nu() - begin < 3000) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwachter <program> [arguments...]\n");
        return 2;
    }
    int schermNr = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &schermNr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "mapwachter: no X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < schermNr; ++i)
        xcb_screen_next(&it);
    const xcb_window_t wortel = it.data->root;

    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *fout = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, wortel, XCB_CW_EVENT_MASK, &masker))) {
        std::fprintf(stderr, "mapwachter: cannot watch the root window (error %d)\n", fout->error_code);
        std::free(fout);
        return 2;
    }
    // Leftovers of an earlier program are not ours.
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        std::free(e);

    const double begin = nu();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("mapwachter: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("mapwachter: exec");
        _exit(127);
    }

    const int fd = xcb_get_file_descriptor(c);
    double gemapt = -1;
    while (gemapt < 0 && nu() - begin < 30000) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && gemapt < 0)
                gemapt = nu() - begin;
            std::free(e);
        }
        if (gemapt >= 0 || xcb_connection_has_error(c))
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "mapwachter: %s ended before it mapped a window\n", argv[1]);
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    beeindig(pid);
    xcb_disconnect(c);
    if (gemapt < 0) {
        std::fprintf(stderr, "mapwachter: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", gemapt);
    return 0;
}
