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
  step "$BIN/ostrelwin" blink.asm /q
fi

echo "Outputs in $OUT:"
ls "$OUT"
