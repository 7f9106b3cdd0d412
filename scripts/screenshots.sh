#!/usr/bin/env bash
# Regenerates the README's pictures from the program itself: the gallery, a calculated box on
# "Экономическая часть" and two input pages, each at the window's minimum size. Runs without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target drevar drevar-calc >/dev/null
# A scratch copy of the program folder: the pictures show a fresh installation and the
# user's own config.ini and database stay untouched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r build/app "$work/app"
rm -f "$work/app/config.ini" "$work/app/Data.db"
export QT_QPA_PLATFORM=offscreen
# The very first start of an empty program folder may only lay out the database.
"$work/app/drevar" --screenshot "$work/first.png" >/dev/null 2>&1 || true
"$work/app/drevar" --screenshot docs/gallery.png
"$work/app/drevar" --screenshot docs/calculation.png --type I-1
"$work/app/drevar" --screenshot docs/page-i1.png --type I-1 --page TabSheetPackI1
"$work/app/drevar" --screenshot docs/page-viii1.png --type VIII-1 --page TabSheetPackI4
# Two print sheets as the customer receives them: the PDF of drevar-calc, drawn by poppler.
"$work/app/drevar-calc" --type I-1 --set "Costumer=ООО Ромашка" --pdf "$work/i1.pdf" >/dev/null
"$work/app/drevar-calc" --type VIII-1 --set "Costumer=ООО Ромашка" --pdf "$work/viii1.pdf" >/dev/null
pdftoppm -r 80 -png -singlefile "$work/i1.pdf" docs/sheet-i1
pdftoppm -r 80 -png -singlefile -f 1 -l 1 "$work/viii1.pdf" docs/sheet-viii1
echo "docs/gallery.png docs/calculation.png docs/page-i1.png docs/page-viii1.png"
echo "docs/sheet-i1.png docs/sheet-viii1.png"
