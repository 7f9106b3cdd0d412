#!/usr/bin/env bash
# The tool modes where there is no screen to open: "drevar --screenshot" with DISPLAY unset and
# with a DISPLAY naming no server, and "drevar-calc --pdf" with such a DISPLAY, even when the X
# platform is asked for; each writes its file and ends with exit code 0. Given "xvfb" (run
# under xvfb-run), the offscreen platform asked for on a real X server draws the window without
# the 3D view, and without that request the screenshot keeps the 3D view. The window itself,
# with no screen, says so and ends with exit code 1.
#   check_tool_modes.sh PATH/TO/drevar PATH/TO/drevar-calc [xvfb]
set -uo pipefail
drevar=$1
calc=$2
mode=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$drevar")" "$work/app"
cp "$calc" "$work/app/" 2>/dev/null || true
rm -f "$work/app/config.ini" "$work/app/Data.db"
app=$work/app
# An empty program folder's first start may only lay out the database.
QT_QPA_PLATFORM=offscreen "$app/drevar" --startup-time >/dev/null 2>&1 || true

# A display number no X server listens on.
free=99
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

failed=0
# run NAME FILE COMMAND...: the command must end with 0 and write FILE.
run() {
  local name=$1 file=$2
  shift 2
  rm -f "$file"
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ $status -ne 0 ] || [ ! -s "$file" ]; then
    echo "FAIL $name: exit code $status, file $( [ -s "$file" ] && echo written || echo missing)"
    tail -n 5 "$work/err"
    failed=1
  else
    echo "ok   $name"
  fi
}
unset WAYLAND_DISPLAY

if [ "$mode" = xvfb ]; then
  # First, on the fresh server: finding the display must not make the server reset under the
  # program's own connection.
  run "screenshot on the X server" "$work/x.png" \
    env -u QT_QPA_PLATFORM "$app/drevar" --screenshot "$work/x.png" --type VIII-1 \
    --page TabSheetPackI4
  if grep -q "Ошибка при инициализации 3D" "$work/err"; then
    echo "FAIL the screenshot on the X server lost the 3D view"; failed=1
  fi
  run "offscreen asked for on an X server" "$work/offscreen.png" \
    env QT_QPA_PLATFORM=offscreen "$app/drevar" --screenshot "$work/offscreen.png" --type I-1
  exit $failed
fi

run "screenshot, DISPLAY unset" "$work/none.png" \
  env -u DISPLAY -u QT_QPA_PLATFORM "$app/drevar" --screenshot "$work/none.png" --type I-1
run "screenshot, DISPLAY=:$free (no server)" "$work/dead.png" \
  env -u QT_QPA_PLATFORM DISPLAY=":$free" "$app/drevar" --screenshot "$work/dead.png" --type II-1
run "drevar-calc --pdf, DISPLAY=:$free (no server)" "$work/sheet.pdf" \
  env -u QT_QPA_PLATFORM DISPLAY=":$free" "$app/drevar-calc" --type I-1 --pdf "$work/sheet.pdf"
run "drevar-calc --pdf, X platform asked for, no server" "$work/sheet2.pdf" \
  env QT_QPA_PLATFORM=xcb DISPLAY=":$free" "$app/drevar-calc" --type I-3 --pdf "$work/sheet2.pdf"
# The window itself needs a screen and says so in words, instead of the platform's abort.
env -u DISPLAY -u QT_QPA_PLATFORM "$app/drevar" >"$work/out" 2>"$work/err"
status=$?
if [ $status -ne 1 ] || ! grep -q "не удалось открыть экран" "$work/err"; then
  echo "FAIL the window without a screen: exit code $status"; cat "$work/err"; failed=1
else
  echo "ok   the window without a screen says so"
fi
exit $failed
