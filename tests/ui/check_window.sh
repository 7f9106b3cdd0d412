#!/usr/bin/env bash
# The program under a real X server (Xvfb): it starts, paints its window and closes
# through "Закрыть программу" (the question answered Yes), saving config.ini on the way.
#   check_window.sh PATH/TO/drevar
set -euo pipefail
drevar=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$(dirname "$drevar")" "$work/app"
rm -f "$work/app/config.ini" "$work/app/Data.db"
# An empty program folder's first start may only lay out the database.
QT_QPA_PLATFORM=offscreen "$work/app/drevar" --startup-time >/dev/null 2>&1 || true
out=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$work/app/drevar" --startup-time 2>"$work/err")
status=$?
echo "$out"
if [ $status -ne 0 ]; then
  echo "exit code $status"; cat "$work/err"; exit 1
fi
grep -q "Первое окно нарисовано через [0-9]* мс" <<<"$out" || { echo "no paint reported"; exit 1; }
grep -q "Вы уверены, что хотите закрыть программу?" "$work/err" || { echo "Quit not asked"; exit 1; }
grep -q "^Version *= *2" "$work/app/config.ini" || { echo "settings not saved"; exit 1; }
grep -q "^Width *= *976" "$work/app/config.ini" || { echo "window size not saved"; exit 1; }
