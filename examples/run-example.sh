#!/bin/sh
# Takes the bundled sample through every tool that is built so far.
# Usage: run-example.sh <directory of the built tools>
set -e
mkdir -p "${1:-build/bin}"
BIN=$(cd "${1:-build/bin}" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
OUT="$HERE/../build/example"
rm -rf "$OUT"
mkdir -p "$OUT"
cp "$HERE"/sample/* "$OUT"/
cd "$OUT"

echo "Tools built so far:"
for tool in prennik tolvec ostrelwin varnis _bandor bandor sevrat pellam; do
  if [ -x "$BIN/$tool" ]; then echo "  $tool"; else echo "  $tool (not built yet)"; fi
done

have() { [ -x "$BIN/$1" ]; }
step() { echo "\$ $*"; "$@"; }

# Each stage runs once its tool can do its part of the work.
if have prennik; then
  step "$BIN/prennik" -o blink.i blink.c
fi

if have ostrelwin; then
  # An absolute program straight to a hex file.
  step "$BIN/ostrelwin" blink.asm /q /x
  # Two relocatable objects: the program and a routine for the library.
  step "$BIN/ostrelwin" blinkr.asm /o /q
  step "$BIN/ostrelwin" delay.asm /o /q
fi

if have varnis; then
  step "$BIN/varnis" /q /c delay.lib delay.O
  step "$BIN/varnis" /t delay.lib
fi

# Link under the command file, then the COD file, listing and hex file.
if have bandor && have _bandor && have sevrat && have pellam; then
  step "$BIN/bandor" blink.lkr blinkr.O delay.lib /l . /m program.map /o program.out /a INHX8M
  echo "Linked hex file program.hex:"
  cat program.hex
fi

echo "Outputs in $OUT:"
ls "$OUT"

# The enhanced core: two modules and a library routine for the DRN104, linked
# under its command file (with a software stack) into a hex file.
if have ostrelwin && have varnis && have bandor && have _bandor && have sevrat && have pellam; then
  mkdir -p "$OUT/durnx"
  cp "$HERE"/durnx/* "$OUT/durnx/"
  cd "$OUT/durnx"
  echo "DURNX sample:"
  step "$BIN/ostrelwin" main.asm /o /q
  step "$BIN/ostrelwin" show.asm /o /q
  step "$BIN/ostrelwin" bump.asm /o /q
  step "$BIN/varnis" /q /c bump.lib bump.O
  step "$BIN/varnis" /t bump.lib
  step "$BIN/bandor" drn104.lkr main.O show.O bump.lib /l . /m durnx.map /o durnx.out
  echo "Linked hex file durnx.hex:"
  cat durnx.hex
  echo "Outputs in $OUT/durnx:"
  ls "$OUT/durnx"
fi

# The same program with bump compiled from C.
if have tolvec && have prennik && have ostrelwin && have varnis && have bandor && have _bandor \
   && have sevrat && have pellam; then
  cd "$OUT/durnx"
  echo "DURNX sample with bump in C:"
  step "$BIN/tolvec" -p DRN104 -fo=bumpc.o bump.c
  step "$BIN/varnis" /q /c bumpc.lib bumpc.o
  step "$BIN/bandor" drn104.lkr main.O show.O bumpc.lib /l . /m durnxc.map /o durnxc.out
  echo "Linked hex file durnxc.hex:"
  cat durnxc.hex
fi

# A whole C program for the DRN104: compiled, linked with what a compiled
# unit needs from outside the compiler (the start-up, the device's register
# symbols and the math routines it calls, each in assembly), and taken to a
# COD file, listing and hex file.
if have tolvec && have ostrelwin && have bandor && have _bandor && have sevrat && have pellam; then
  mkdir -p "$OUT/durnx"
  cp "$HERE"/durnx/* "$OUT/durnx/"
  cd "$OUT/durnx"
  echo "DURNX C program:"
  step "$BIN/tolvec" -p DRN104 -fo=lights.o lights.c
  step "$BIN/ostrelwin" startup.asm /o /q
  step "$BIN/ostrelwin" drn104regs.asm /o /q
  step "$BIN/ostrelwin" math16.asm /o /q
  step "$BIN/bandor" drn104.lkr lights.o startup.O drn104regs.O math16.O /m lights.map /o lights.out
  echo "Linked hex file lights.hex:"
  cat lights.hex
  echo "Outputs of the C program in $OUT/durnx:"
  ls lights.*
fi
