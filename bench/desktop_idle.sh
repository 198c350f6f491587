#!/usr/bin/env bash
# What the desktop program costs at rest, per process (the program, its web and network
# processes): CPU over a window of seconds, and proportional (PSS) and resident (RSS) memory from
# /proc/<pid>/smaps_rollup at its end. Three states, one after another:
#   (a) the Overview shown (the start view), nothing else happening;
#   (b) the main window closed to the menu bar (hidden), the menu-bar label still updating;
#   (c) the main window back, showing the Disk Map of a home with 5,000 items on the map.
# The program runs under Xvfb with its own session bus on a fresh home. For (c) the home is a
# file system whose every file takes 64 MiB (ext4 with 64 MiB clusters, on a sparse image, in a
# private mount namespace), so 5,000 one-byte files are 5,000 items above the map's 50 MB floor;
# without the rights to mount it, (c) is skipped.
#
#   bench/desktop_idle.sh [build-dir] [seconds per state]      # defaults: build, 60
#   VORNIX_IDLE_SHOTS=DIR bench/desktop_idle.sh ...            # also saves what each state shows
# Beside each window's total it prints the CPU of every 10 s slice of it and their median.
set -euo pipefail

build=$(realpath "${1:-build}")
secs=${2:-60}
bin="$build/vornix"
[ -x "$bin" ] || { echo "desktop_idle: no $bin (build first)" >&2; exit 1; }
for tool in Xvfb dbus-daemon xdotool xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "desktop_idle: $tool is missing (scripts/setup)" >&2; exit 1; }
done

# A private mount namespace, so the bench's file system is seen by nothing else on the machine.
if [ "$(id -u)" = 0 ] && [ -z "${VORNIX_IDLE_NS:-}" ] && command -v unshare >/dev/null; then
  VORNIX_IDLE_NS=1 exec unshare -m --propagation private "$0" "$@"
fi

work=$(mktemp -d /tmp/vornix-idle-XXXXXX)
home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  # Lazily: the web processes may take a moment longer to go.
  if mountpoint -q "$home"; then umount -l "$home" || true; fi
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

tiles=0
if [ -n "${VORNIX_IDLE_NS:-}" ] && truncate -s 1T "$work/disk.img" &&
  mkfs.ext4 -q -F -O bigalloc -C 67108864 -N 20000 -E lazy_itable_init=1,lazy_journal_init=1 "$work/disk.img" &&
  mount -o loop "$work/disk.img" "$home" 2>/dev/null; then
  for i in $(seq -w 1 5000); do printf x >"$home/item-$i"; done
  tiles=5000
fi

export HOME="$home" XDG_RUNTIME_DIR="$work/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME WAYLAND_DISPLAY

# The display and the session bus.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | head -n1)
pids+=("$(echo "$bus" | tail -n1)")

"$bin" >"$work/vornix.log" 2>&1 &
app=$!
pids+=("$app")
# At start the only window shown is the main window (the panel is hidden).
main=$(timeout 120 xdotool search --sync --onlyvisible --name "^Vornix$" | head -n1)
[ -n "$main" ] || { echo "desktop_idle: the main window did not appear" >&2; exit 1; }

# The program and every process it started (web, network, any helper).
family() {
  local all=("$app") i=0 child
  while [ $i -lt ${#all[@]} ]; do
    for child in $(pgrep -P "${all[$i]}" || true); do all+=("$child"); done
    i=$((i + 1))
  done
  echo "${all[@]}"
}
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
family_ticks() {
  local p sum=0
  for p in $1; do sum=$((sum + $(ticks "$p"))); done
  echo "$sum"
}
rollup() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }

measure() {
  local title=$1 hz procs p
  hz=$(getconf CLK_TCK)
  procs=$(family)
  declare -A t0
  for p in $procs; do t0[$p]=$(ticks "$p"); done
  # The window is also read in 10 s slices: on a shared machine one slow stretch moves the whole
  # window's figure, the median slice much less.
  local slices=() n=$((secs / 10)) i before after
  [ "$n" -ge 1 ] || n=1
  before=$(family_ticks "$procs")
  for i in $(seq "$n"); do
    sleep $((secs / n))
    after=$(family_ticks "$procs")
    slices+=("$(awk -v a="$before" -v b="$after" -v hz="$hz" -v s=$((secs / n)) 'BEGIN { printf "%.2f", (b - a) * 100 / hz / s }')")
    before=$after
  done
  sleep $((secs - n * (secs / n)))
  printf '\n%s (%s s)\n' "$title" "$secs"
  printf '%-18s %8s %10s %10s %10s\n' process pid "CPU %" "PSS MB" "RSS MB"
  local cpu_all=0 pss_all=0 rss_all=0 cpu pss rss name
  for p in $procs; do
    [ -r "/proc/$p/stat" ] || continue
    name=$(cat "/proc/$p/comm")
    cpu=$(awk -v a="${t0[$p]}" -v b="$(ticks "$p")" -v hz="$hz" -v s="$secs" 'BEGIN { printf "%.2f", (b - a) * 100 / hz / s }')
    pss=$(rollup "$p" Pss)
    rss=$(rollup "$p" Rss)
    printf '%-18s %8s %10s %10.1f %10.1f\n' "$name" "$p" "$cpu" "$(echo "$pss / 1024" | bc -l)" "$(echo "$rss / 1024" | bc -l)"
    cpu_all=$(echo "$cpu_all + $cpu" | bc -l)
    pss_all=$((pss_all + pss))
    rss_all=$((rss_all + rss))
  done
  printf '%-18s %8s %10.2f %10.1f %10.1f\n' "all" "" "$cpu_all" "$(echo "$pss_all / 1024" | bc -l)" "$(echo "$rss_all / 1024" | bc -l)"
  printf 'all, %s slices of %s s: %s %%; median %s %%\n' "$n" $((secs / n)) "${slices[*]}" \
    "$(printf '%s\n' "${slices[@]}" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m }')"
}

# Asks the window to close, as its close button does (the program hides it).
close_window() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
w = int(sys.argv[1])
ev = ClientMessage(type=33, window=w, format=32)  # 33: ClientMessage
ev.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, w, 0, 0, ctypes.byref(ev))
x.XFlush(d)
EOF
}
shot() {
  [ -n "${VORNIX_IDLE_SHOTS:-}" ] || return 0
  mkdir -p "$VORNIX_IDLE_SHOTS"
  import -window root "$VORNIX_IDLE_SHOTS/$1.png" 2>/dev/null || true
}
mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

echo "desktop_idle: $bin, display $DISPLAY, home $home ($tiles items on the map)"
# The page loads, the first disk breakdown is measured, the menu-bar text is announced.
sleep 30
shot overview
measure "(a) Overview shown"

close_window "$main"
for _ in $(seq 100); do mapped "$main" || break; sleep 0.1; done
mapped "$main" && { echo "desktop_idle: the main window did not hide" >&2; exit 1; }
sleep 5
measure "(b) main window hidden, menu-bar label updating"

[ "$tiles" -gt 0 ] || { echo; echo "(c) skipped: the 5,000-item home needs a private mount (run as root)"; exit 0; }
# A second launch brings the window back; the command palette opens the Disk Map, whose scan
# button maps the home folder.
"$bin" >/dev/null 2>&1 || true
for _ in $(seq 100); do mapped "$main" && break; sleep 0.1; done
sleep 2
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --window "$main" ctrl+k
sleep 1
xdotool type --window "$main" --delay 50 "Disk Map"
sleep 0.5
xdotool key --window "$main" Return
sleep 2
# The header's scan button, at the top right of the view (window coordinates).
eval "$(xdotool getwindowgeometry --shell "$main")"
# (The pointer rests a moment first: a click while the palette's closing still holds the pointer
# would be lost.)
xdotool mousemove --window "$main" $((WIDTH - 60)) 99
sleep 1
xdotool click 1
sleep 30
shot disk-map
measure "(c) Disk Map with $tiles items"
