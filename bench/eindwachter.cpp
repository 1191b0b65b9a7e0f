// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, in milliseconds, the time from the moment the X server reports that a
// window was unmapped (or destroyed) to the moment a process has ended: how long
// a program lives on once its last window has gone.
//
//   eindwachter <window id> <process id>
//
// The process need not be a child: it has ended when /proc no longer lists it
// or lists it as a zombie.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {
double nu()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

bool leeft(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string regel;
    if (!std::getline(stat, regel))
        return false;
    // The state follows the parenthesised name, which may hold anything.
    const auto haakje = regel.rfind(')');
    return haakje != std::string::npos && haakje + 2 < regel.size() && regel[haakje + 2] != 'Z';
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: eindwachter <window id> <process id>\n");
        return 2;
    }
    const auto venster = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const long pid = std::strtol(argv[2], nullptr, 10);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "eindwachter: no X display\n");
        return 2;
    }
    const uint32_t masker = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    if (xcb_generic_error_t *fout =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, venster, XCB_CW_EVENT_MASK, &masker))) {
        std::fprintf(stderr, "eindwachter: window %s is not there (error %d)\n", argv[1], fout->error_code);
        std::free(fout);
        return 1;
    }

    const double begin = nu();
    double weg = -1;
    const int fd = xcb_get_file_descriptor(c);
    while (weg < 0 && nu() - begin < 30000) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const int soort = e->response_type & 0x7f;
            if (weg < 0 && (soort == XCB_UNMAP_NOTIFY || soort == XCB_DESTROY_NOTIFY))
                weg = nu();
            std::free(e);
        }
        // A connection closed by the server: the window went with its program.
        if (weg < 0 && xcb_connection_has_error(c))
            weg = nu();
        if (weg >= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
    }
    if (weg < 0) {
        std::fprintf(stderr, "eindwachter: the window stayed for 30 s\n");
        return 1;
    }
    while (leeft(pid) && nu() - weg < 30000)
        usleep(500);
    const double einde = nu();
    xcb_disconnect(c);
    if (leeft(pid)) {
        std::fprintf(stderr, "eindwachter: the process lived on for 30 s after its window\n");
        return 1;
    }
    std::printf("%.1f\n", einde - weg);
    return 0;
}
