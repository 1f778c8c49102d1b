#!/usr/bin/env bash
# Plays the game in a real window on a virtual X screen (Xvfb) and checks what a desktop player
# relies on: Esc pauses and resumes, Space swaps, a held Right moves the heroes, losing the focus
# pauses, a resized, closed and reopened window comes back at its size with the game's icon, and
# the run played replays without a desync.
# Installs Xvfb, xdotool and the X utilities it needs (this check alone uses them).
# Usage: bash scripts/window-check.sh [path/to/quellbarrow]   (default: build/src/app/quellbarrow)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/src/app/quellbarrow}"
[ -x "$game" ] || { echo "window-check: build the game first ($game is missing)"; exit 2; }

need=()
for p in xvfb xdotool x11-utils imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 > "$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
unset SDL_VIDEODRIVER
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

failures=0
check() {   # check WHAT CONDITION...
  local what="$1"; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# A save that goes straight into a run on the first stage, with heroes strong enough to stand
# through the check.
printf '%s\n' 'set TitleManager.FirstLogin true' 'set GameManager.PlayCountTotal 0' 'set GameManager.StageNum 0' \
  'set PlayerStatus.FrontATK [40, 40]' 'set PlayerStatus.BackATK [40, 40]' \
  'set PlayerStatus.FrontShotSpeed [20, 20]' 'set PlayerStatus.BackShotSpeed [20, 20]' \
  'save FirstLogin PlayCountTotal FrontATK BackATK FrontShotSpeed BackShotSpeed' |
  "$game" --headless --data "$work/data" --script - > /dev/null

start() {
  "$game" --data "$work/data" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --name '^Quellbarrow$' 2> /dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "window-check: no window appeared"; cat "$work/game.log"; exit 1; }
  xdotool windowfocus --sync "$window"
}
stop() {   # as the player closes it: the game is asked to quit and keeps its place
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=""
}
shot() { import -window "$window" "$work/$1.png"; }
# Mean red, green and blue of a box given in fractions of the picture: SHOT LEFT TOP WIDTH HEIGHT.
mean() {
  convert "$work/$1.png" -crop "$(convert "$work/$1.png" -format "%[fx:int($4*w)]x%[fx:int($5*h)]+%[fx:int($2*w)]+%[fx:int($3*h)]" info:)" \
    -format "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]" info:
}
# The pause window's navy over the field's green: blue above green in the middle of the screen.
paused() {
  shot "$1"
  read -r _ g b <<< "$(mean "$1" 0.3 0.4 0.4 0.2)"
  awk -v g="$g" -v b="$b" 'BEGIN { exit !(b > g) }'
}
running() { ! paused "$1"; }
# The front hero's red coat: the mean x, as a fraction of the width, of strongly red pixels in
# the front row's band (canvas y -600, 72% down the picture), where monsters rarely are.
hero_x() {
  shot "$1"
  convert "$work/$1.png" -depth 8 txt:- |
    awk -F'[,:() ]+' -v w="$(identify -format %w "$work/$1.png")" -v h="$(identify -format %h "$work/$1.png")" \
      '/^[0-9]/ && $2 > 0.69 * h && $2 < 0.76 * h { if ($3 > 150 && $4 < 80 && $5 < 80) { sx += $1; n++ } }
       END { printf "%.2f\n", (n ? sx / n / w : -1) }'
}
size_of() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

start
sleep 5   # the title's cover, then the first run's battle tutorial: Enter reads its three pages
for _ in 1 2 3; do xdotool key Return; sleep 0.4; done
sleep 4   # "Ready..." and "START"
xdotool windowfocus --sync "$window"; sleep 0.3
check "the run plays" running p0
# The moves and the swap come first, while the first monsters are still far off: a hero who falls
# to them would leave the checks nothing to see.
# A slow virtual screen may draw fewer frames than the game's longest frame step allows (0.1 s),
# so the distance is checked by direction, not by the full speed.
xdotool keydown Left; sleep 0.8; xdotool keyup Left; sleep 0.2
left="$(hero_x m0)"
xdotool keydown Right; sleep 0.8; xdotool keyup Right; sleep 0.2
right="$(hero_x m1)"
check "held Left and Right move the heroes from side to side ($left -> $right of the width)" \
  awk -v l="$left" -v r="$right" 'BEGIN { exit !(l >= 0 && l < 0.35 && r > l + 0.15) }'

swap_before="$(mean m1 0.85 0.62 0.1 0.06 | awk '{ print $1 + $2 + $3 }')"
xdotool key space; sleep 0.2
shot s1
swap_after="$(mean s1 0.85 0.62 0.1 0.06 | awk '{ print $1 + $2 + $3 }')"
check "Space swaps: the swap button darkens for its cooldown" awk -v a="$swap_before" -v b="$swap_after" 'BEGIN { exit !(b < a - 0.05) }'

xdotool key Escape; sleep 0.4
check "Esc pauses" paused p1
xdotool key Escape; sleep 0.4
check "Esc resumes" running p2
xdotool key p; sleep 0.4
check "P pauses" paused p3
xdotool key Return; sleep 0.4
check "Enter presses the pause window's resume" running p4

# Another window takes the focus: the run pauses as the pause button would.
root="$(xwininfo -root | awk '/Window id:/ { print $4 }')"
xdotool windowfocus "$root"; sleep 0.4
check "losing the focus pauses" paused f1
xdotool windowfocus --sync "$window"; sleep 0.4
check "regaining the focus stays paused" paused f2
xdotool key Escape; sleep 0.3

check "the window has the game's icon" bash -c "xprop -id '$window' _NET_WM_ICON | grep -q 'CARDINAL) ='"

xdotool windowsize --sync "$window" 500 1000; sleep 0.5
check "resized to 500x1000" test "$(size_of)" = "500x1000"
xdotool windowsize --sync "$window" 100 100; sleep 0.5
check "no smaller than the minimum 310x672 ($(size_of))" bash -c "[ \$(echo '$(size_of)' | cut -dx -f1) -ge 310 ] && [ \$(echo '$(size_of)' | cut -dx -f2) -ge 672 ]"
xdotool windowsize --sync "$window" 500 1000; sleep 0.5
stop
check "the place is kept ($(cat "$work/data/window.txt" 2> /dev/null))" grep -q ' 500 1000$' "$work/data/window.txt"
cp "$work/data/replays/last-stage0.qbr" "$work/played.qbr" 2> /dev/null || true
check "the run played is kept as a replay that plays back headless without a desync" \
  "$game" --headless --replay "$work/played.qbr"
check "and in a window" timeout 120 "$game" --data "$work/replay-data" --replay "$work/played.qbr"
start
sleep 1
check "reopened at its size ($(size_of))" test "$(size_of)" = "500x1000"
stop

check "a quiet console: nothing but the game's own one line about sound" \
  bash -c "! grep -v '^quellbarrow: no audio' '$work/game.log' | grep -q ."

if [ "$failures" -gt 0 ]; then
  echo "window-check: $failures check(s) failed"
  exit 1
fi
echo "window-check: every check passed"
