// SPDX-License-Identifier: GPL-3.0-or-later
// Destroys an X window outright, as a broken or hostile client may: its owner is
// asked nothing, it only hears that the window is gone.
// usage: vernietig <window id, decimal or 0x...>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vernietig <window id>\n");
        return 2;
    }
    char *eind = nullptr;
    const unsigned long id = std::strtoul(argv[1], &eind, 0);
    if (*argv[1] == '\0' || *eind != '\0' || id == 0 || id > 0xFFFFFFFFul) {
        std::fprintf(stderr, "vernietig: not a window id: %s\n", argv[1]);
        return 2;
    }
    xcb_connection_t *verbinding = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(verbinding)) {
        std::fprintf(stderr, "vernietig: no X server\n");
        xcb_disconnect(verbinding);
        return 1;
    }
    xcb_generic_error_t *fout =
        xcb_request_check(verbinding, xcb_destroy_window_checked(verbinding, xcb_window_t(id)));
    const int code = fout ? 1 : 0;
    if (fout)
        std::fprintf(stderr, "vernietig: X error %d\n", int(fout->error_code));
    std::free(fout);
    xcb_disconnect(verbinding);
    return code;
}
