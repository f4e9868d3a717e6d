#!/bin/sh
# Installs the Debian packages the build and the tests need, and only those
# that are missing, so a second run costs almost nothing. With --fuzz, also
# clang and its run-time libraries for the fuzz targets (make fuzz); the
# tests never need them. With --fuzz-compiler, also the reference C compiler
# and its simulator that random C programs are compared with (make
# fuzz-compiler); with --bench, the same for the benchmark's peer compiler.
set -e

PACKAGES="
  g++ make cmake ccache
  libgtest-dev libgmock-dev
  flex bison libpopt-dev
  libfltk1.3-dev xvfb xauth
"
if [ "$1" = "--fuzz" ]; then
  PACKAGES="$PACKAGES clang libclang-rt-dev"
fi
if [ "$1" = "--bench" ] || [ "$1" = "--fuzz-compiler" ]; then
  PACKAGES="$PACKAGES cc65"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
