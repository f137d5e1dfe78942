/* Start-up to the first painted frame, seen at the X connection: loaded with
 * LD_PRELOAD into any Qt program on xcb, it notes the first map of a window
 * and writes the CLOCK_MONOTONIC time of the first image sent to the X server
 * after it ("first-frame NANOSECONDS") to standard error, then ends the
 * process when PARUBO_PROBE_EXIT is set. The first map alone is no fair
 * clock: a bare window measures no text before it, a real one lays out its
 * controls first and paints them after. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static int window_mapped;
static int frame_reported;

/* The library's own function, found in the library itself: Qt's xcb plugin
 * loads libxcb-shm privately, where RTLD_NEXT does not look. */
static void *real(const char *library, const char *name) {
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void *function = handle ? dlsym(handle, name) : NULL;
    if (!function) {
        static const char message[] = "first_frame_probe: a function of libxcb was not found\n";
        if (write(STDERR_FILENO, message, sizeof message - 1) < 0) _exit(3);
        _exit(3);
    }
    return function;
}

/* POSIX's way of taking a function pointer from dlsym. */
#define REAL(pointer, library, name) (*(void **)&(pointer) = real(library, name))

static void report_first_frame(xcb_connection_t *c) {
    if (!window_mapped || frame_reported) return;
    frame_reported = 1;
    xcb_flush(c); /* the image is on its way to the server, not in a buffer */
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int n = snprintf(line, sizeof line, "first-frame %lld\n",
                           (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(STDERR_FILENO, line, (size_t)n) < 0) _exit(3);
    if (getenv("PARUBO_PROBE_EXIT")) _exit(0);
}

xcb_void_cookie_t xcb_map_window(xcb_connection_t *c, xcb_window_t window) {
    xcb_void_cookie_t (*map)(xcb_connection_t *, xcb_window_t);
    REAL(map, "libxcb.so.1", "xcb_map_window");
    window_mapped = 1;
    return map(c, window);
}

xcb_void_cookie_t xcb_map_window_checked(xcb_connection_t *c, xcb_window_t window) {
    xcb_void_cookie_t (*map)(xcb_connection_t *, xcb_window_t);
    REAL(map, "libxcb.so.1", "xcb_map_window_checked");
    window_mapped = 1;
    return map(c, window);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad,
                                uint8_t depth, uint32_t data_len, const uint8_t *data) {
    xcb_void_cookie_t (*put)(xcb_connection_t *, uint8_t, xcb_drawable_t, xcb_gcontext_t, uint16_t, uint16_t, int16_t,
                             int16_t, uint8_t, uint8_t, uint32_t, const uint8_t *);
    REAL(put, "libxcb.so.1", "xcb_put_image");
    const xcb_void_cookie_t cookie =
        put(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    report_first_frame(c);
    return cookie;
}

/* MIT-SHM, which Qt uses where the server offers it (libxcb-shm). */
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                                    uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                                    uint32_t offset) {
    xcb_void_cookie_t (*put)(xcb_connection_t *, xcb_drawable_t, xcb_gcontext_t, uint16_t, uint16_t, uint16_t,
                             uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t,
                             uint32_t);
    REAL(put, "libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie = put(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                                         src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
    report_first_frame(c);
    return cookie;
}
