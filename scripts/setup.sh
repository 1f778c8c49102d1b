#!/usr/bin/env bash
# Installs from Debian's packages what this machine lacks to build, play and test the game.
# With QB_FUZZ=ON in the environment, also clang 14 and libFuzzer for the clang build and fuzz/.
# With QB_WEB=ON, also Emscripten, npm and Chromium for the browser build and its test (scripts/web.sh).
set -euo pipefail

packages=(
  g++ cmake make pkg-config python3    # compiler, build and the include check
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev                      # window, sound, text
  libasound2-dev                                                     # to quiet ALSA without a sound card
  libfluidsynth-dev timgm6mb-soundfont                               # headless music, MIDI sound font
  libsqlite3-dev libpng-dev libfontconfig-dev                        # save store, screenshots, font lookup
  libsdl2-image-dev                                                  # tests read screenshots back
  fonts-dejavu-core fonts-ipafont-gothic                             # a Latin and a Japanese font
  libgtest-dev libbenchmark-dev                                      # tests and benchmarks
)
if [ "${QB_FUZZ:-OFF}" = "ON" ]; then
  packages+=(clang-14 libfuzzer-14-dev)                              # the clang build, fuzz targets
fi
if [ "${QB_WEB:-OFF}" = "ON" ]; then
  packages+=(emscripten chromium)                                    # the browser build, its test's browser
  command -v npm >/dev/null || packages+=(npm)                       # SQLite's source, the test's driver
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
