#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a throw-away root, runs the
# installed program, checks the desktop entry and the package with the distribution's own
# checkers, and, in CI as root, installs and removes it for real.
# Usage: package_test.sh <build-dir>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/vornix_*.deb)
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

# What the package holds and needs.
dpkg-deb -c "$deb" >"$work/contents"
for f in ./usr/bin/vornix ./usr/share/applications/app.vornix.desktop \
         ./usr/share/icons/hicolor/scalable/apps/vornix.svg ./usr/share/icons/hicolor/48x48/apps/vornix.png \
         ./usr/share/icons/hicolor/256x256/apps/vornix.png ./usr/share/man/man1/vornix.1.gz \
         ./usr/share/bash-completion/completions/vornix ./usr/share/doc/vornix/copyright; do
  grep -q " $f\$" "$work/contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libtbb libsqlite3 libgtk-3-0 libwebkit2gtk-4.1; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

# Unpacked into a throw-away root, the program runs.
root="$work/root"
dpkg-deb -x "$deb" "$root"
export HOME="$work/home"
mkdir -p "$HOME"
"$root/usr/bin/vornix" --version | grep -qx "vornix $(dpkg-deb -f "$deb" Version)" || fail "--version"
"$root/usr/bin/vornix" call get_diagnostics | grep -q '"appVersion"' || fail "call get_diagnostics"
"$root/usr/bin/vornix" call --list | grep -q '^get_diagnostics' || fail "call --list"

# The desktop entry, the manual page and the completion are well-formed.
desktop-file-validate "$root/usr/share/applications/app.vornix.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=vornix' "$root/usr/share/applications/app.vornix.desktop" || fail "Exec"
man_text=$(zcat "$root/usr/share/man/man1/vornix.1.gz" | MANWIDTH=100 man -l - 2>"$work/man.err")
[ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page has warnings"; }
for name in $("$root/usr/bin/vornix" call --list | awk '{print $1}'); do
  [[ $man_text == *"$name"* ]] || fail "the manual page lacks $name"
done
bash -c "source '$root/usr/share/bash-completion/completions/vornix'; complete -p vornix" >/dev/null \
  || fail "the completion does not load"

# The distribution's package checker finds no error.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
  if grep -q '^E:' "$work/lintian"; then cat "$work/lintian"; fail "lintian reports errors"; fi
  grep -E '^[WI]:' "$work/lintian" || true
else
  echo "SKIP lintian: not installed"
fi

# Installed and removed for real where that is allowed: CI's machine, as root, with nothing of
# ours installed already.
if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ] && ! dpkg-query -W vornix >/dev/null 2>&1; then
  dpkg -i "$deb" >/dev/null
  /usr/bin/vornix --version >/dev/null || { dpkg -r vornix >/dev/null; fail "the installed program does not run"; }
  dpkg -r vornix >/dev/null
  [ ! -e /usr/bin/vornix ] || fail "removal left /usr/bin/vornix"
  ! dpkg-query -W -f='${Status}' vornix 2>/dev/null | grep -q "ok installed" || fail "still installed"
  echo "installed and removed with dpkg"
fi
echo "package test passed"
