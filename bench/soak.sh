#!/bin/sh
# Plays the game scene's soak for a million seeded random taps (the CI test plays 20,000)
# and prints its progress every 10,000 taps with the taps per second.
#
#   bench/soak.sh [BUILD_DIR] [--taps N] [--seed S]      (default build folder: build)
set -e
build=build
case "$1" in
  --*|"") ;;
  *) build=$1; shift ;;
esac
program="$build/bench/brickmoor_soak"
if [ ! -x "$program" ]; then
  echo "No $program: build it first (cmake --build $build --target brickmoor_soak)" >&2
  exit 1
fi
SDL_AUDIODRIVER=dummy BRICKMOOR_OFFLINE=1 exec "$program" --taps 1000000 "$@"
