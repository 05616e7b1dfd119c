# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The private X server of the checks in real windows (the smoke test, the
# package check, the start-up benchmark), for sh scripts to source:
#   . tests/support/xvfb.sh
#   xvfb_start [FRAMEBUFFER_DIR] || exit 1
#   trap xvfb_stop EXIT           (or call xvfb_stop from the script's clean-up)
#   id=$(wait_window TITLE)       a visible window with exactly that title
#   n=$(count_windows PATTERN)    how many visible windows have a matching title
# xvfb_start starts Xvfb on a free display, exports DISPLAY and
# QT_QPA_PLATFORM=xcb and returns when the server answers; with
# FRAMEBUFFER_DIR, Xvfb keeps its screen there as Xvfb_screen0 (XWD).
# Needs xvfb, x11-utils and xdotool.

xvfb_pid=""

xvfb_start() {
  _xvfb_file=$(mktemp)
  # Xvfb picks a free display itself and writes its number to fd 3. Without
  # -noreset it resets when its last client goes, and a program that starts
  # just then cannot connect ("could not connect to display"): the package
  # check starts one program after another.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 ${1:+-fbdir "$1"} -nolisten tcp 3>"$_xvfb_file" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  _xvfb_i=0
  while [ ! -s "$_xvfb_file" ] && [ $_xvfb_i -lt 100 ]; do
    sleep 0.1
    _xvfb_i=$((_xvfb_i + 1))
  done
  _xvfb_display=$(cat "$_xvfb_file")
  rm -f "$_xvfb_file"
  if [ -z "$_xvfb_display" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$_xvfb_display"
  QT_QPA_PLATFORM=xcb
  export DISPLAY QT_QPA_PLATFORM
  # The server answers before anything starts.
  _xvfb_i=0
  until xdpyinfo >/dev/null 2>&1 || [ $_xvfb_i -ge 100 ]; do
    sleep 0.1
    _xvfb_i=$((_xvfb_i + 1))
  done
}

xvfb_stop() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

# wait_window TITLE: the id of a visible window with exactly that title, within 15 s.
wait_window() {
  _xvfb_i=0
  while [ $_xvfb_i -lt 150 ]; do
    _xvfb_id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$_xvfb_id" ] && { echo "$_xvfb_id"; return 0; }
    sleep 0.1
    _xvfb_i=$((_xvfb_i + 1))
  done
  return 1
}

# count_windows PATTERN: how many visible windows have a title matching the
# regular expression, in one search.
count_windows() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}
