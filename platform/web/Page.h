// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page's functions (page.js) as the module calls them.

extern "C" {
int dg_create(int tag, int parent, const char* text);
void dg_destroy(int id);
void dg_set_id(int id, const char* name);
void dg_set_geometry(int id, int left, int top, int width, int height);
int dg_fit_text(int id);
void dg_set_visible(int id, int visible);
void dg_set_font(int id, int pixels, int points, int bold);
void dg_set_tooltip(int id, const char* text);
char* dg_get_text(int id);
void dg_set_text(int id, const char* text);
int dg_get_enabled(int id);
void dg_set_enabled(int id, int enabled);
int dg_get_checked(int id);
void dg_set_checked(int id, int checked);
int dg_get_value(int id);
void dg_set_value(int id, int value);
void dg_set_range(int id, int minimum, int maximum, int vertical);
void dg_set_inverted(int id, int inverted);
void dg_set_caption(int id, const char* text);
void dg_set_background(int id, int rgb);
void dg_set_tab_order(int form, const int* ids, int count);
// A field's hint (empty: none) and its focus with a selection.
void dg_set_hint(int id, const char* text);
void dg_focus_field(int id, int from, int count);
void dg_put_image(int id, const unsigned char* data, int width, int height, int stride);
void dg_draw_text(unsigned char* data, int width, int height, int stride, int x, int y,
                  const char* text, int font, int background);
void dg_timer_start(int id, int ms, int periodic);
void dg_timer_stop(int id);
int dg_next_event(int* out);  // kind, id, a, b, c
char* dg_event_text();
int dg_pending();
void dg_wait(int ms);
char* dg_translate(const char* context, const char* text);
double dg_now_ms();
int dg_refresh_ms();
void dg_error_open(const char* caption, const char* text);
int dg_error_is_open();
void dg_ready();
void dg_run_done(int run, const char* output);
void dg_leave_page();
// The picture commands (page.js, their block).
void dg_picture_menu(int form, int image, const char* captions);
double dg_device_pixel_ratio();
void dg_keep_image(int id, const unsigned char* data, int width, int height, int stride);
void dg_put_zoomed(int id, const unsigned char* data, int width, int height, int stride,
                   int left, int top, int right, int bottom);
void dg_draw_text_sized(unsigned char* data, int width, int height, int stride, int x, int y,
                        const char* text, int font, int background, double points);
// `offer` says why a download is offered as a link to tap (the engine refused
// the script's own), `refused` that the clipboard was refused.
void dg_download_png(const char* name, const unsigned char* data, int width, int height,
                     int stride, const char* offer);
void dg_download_text(const char* name, const char* text, const char* type, const char* offer);
void dg_copy_png(const unsigned char* data, int width, int height, int stride,
                 const char* refused);
void dg_print_picture(const char* svg, const char* title);
// The page's layout: the share of its actual size that the picture of a
// canvas takes on the page (at most 1), and a form's client scale (zoom).
double dg_image_fit(int id);
void dg_client_scale(int id, double k);
}

namespace platform::page {

// Kinds of the queue's events (page.js's DG.CLICK and the rest).
enum EventKind {
  kClick = 1,
  kLeave = 2,
  kEnter = 3,
  kClose = 4,
  kDrag = 5,
  kWheel = 6,
  kKey = 7,
  kTurnEnd = 8,
  kTimer = 9,
  kRun = 10,
  kWake = 11,
  kCommand = 12,  // a command of a form's menu: a is its number
  kRefit = 13,    // the page fitted a canvas's picture to another size
};

}  // namespace platform::page
