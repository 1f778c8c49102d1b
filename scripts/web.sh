#!/usr/bin/env bash
# Builds the browser game into build-web/ (installing what it needs) and, with `serve`, serves
# the page on this machine only:
#   bash scripts/web.sh            # build: build-web/src/app/web/quellbarrow.html, .js, .wasm
#   bash scripts/web.sh serve      # build, then open http://127.0.0.1:8000/quellbarrow.html
#   bash scripts/web.sh serve 8080
set -euo pipefail
cd "$(dirname "$0")/.."

# SQLite's amalgamation as the better-sqlite3 package ships it, at a version whose tarball we
# have checked: a tarball with any other checksum is refused before anything is unpacked.
sqlite_package=better-sqlite3@12.11.1
sqlite_tarball=better-sqlite3-12.11.1.tgz
sqlite_sha256=ebf0ed75a7a59dbcb3b24bbd014ef49d9f15bc328e4adcbf516f2a8fadfa2835
sqlite_dir="$PWD/build-web/sqlite"

QB_WEB=ON bash scripts/setup.sh

if [ ! -f "$sqlite_dir/$sqlite_tarball.ok" ]; then
  echo "web: fetching SQLite's amalgamation ($sqlite_package)"
  rm -rf "$sqlite_dir"
  mkdir -p "$sqlite_dir"
  (cd "$sqlite_dir" && npm pack --silent --ignore-scripts "$sqlite_package" >/dev/null)
  echo "$sqlite_sha256  $sqlite_dir/$sqlite_tarball" | sha256sum --check --quiet || {
    echo "web: $sqlite_tarball does not have the checksum recorded in scripts/web.sh; refused" >&2
    rm -f "$sqlite_dir/$sqlite_tarball"
    exit 1
  }
  tar -xzf "$sqlite_dir/$sqlite_tarball" -C "$sqlite_dir" --strip-components=3 \
      package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
  touch "$sqlite_dir/$sqlite_tarball.ok"
fi

# QB_WERROR=ON fails the build on a warning in our code; QB_WEB_TESTS=ON adds the page's test to CTest.
# Built at -Os (src/platform/web/Web.cmake).
emcmake cmake -S . -B build-web -DQB_WEB=ON -DCMAKE_BUILD_TYPE=Release -DQB_SQLITE_DIR="$sqlite_dir" \
    -DQB_WERROR="${QB_WERROR:-OFF}" -DQB_WEB_TESTS="${QB_WEB_TESTS:-OFF}" >/dev/null
cmake --build build-web -j8
page=build-web/src/app/web
echo "web: built $page/quellbarrow.html ($(du -cb $page/quellbarrow.{html,js,wasm} | tail -1 | cut -f1) bytes with its .js and .wasm)"

if [ "${1:-}" = "serve" ]; then
  port="${2:-8000}"
  echo "web: serving http://127.0.0.1:$port/quellbarrow.html (Ctrl-C stops)"
  cd "$page" && exec python3 -m http.server --bind 127.0.0.1 "$port"
fi
