#!/usr/bin/env bash
# End-to-end run of the installed program: install into a temporary prefix, start `vantrel` from /, wait for its
# window, open the first LGA of the registry with the keyboard and take a picture of the window; do the same with
# an installation whose database was removed. The pictures differ only if the installed database was loaded.
# Then close the window with the quit keys and expect exit status 0 within a few seconds. Then start it with a FIFO,
# a link to /dev/zero and a damaged copy in place of each file it reads at start: its window must still show.
# The installation keeps vantrel.ini among its configuration (<prefix>/etc/vantrel), where the program looks first.
# The print module is installed where the program looks for it, and the program itself does not link Qt's print
# support. Last, the Debian package: vantrel.ini in /etc/vantrel as a conffile, the print module, and lintian
# without errors or warnings.
# Usage: installed_program.sh <build-dir> <resource_probe> <print_probe>
#        (needs an X display: the test script runs it under Xvfb)
set -euo pipefail
build=$(cd "$1" && pwd)
probe=$2
print_probe=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/full" >/dev/null
cp -a "$work/full" "$work/nodb"
rm "$work/nodb/share/vantrel/lagos_data.json"

# Presses the quit keys in the focused window, then waits for the program to end with status 0; `context` ends the
# failure lines.
quit_and_wait() {
  local pid=$1 context=$2
  xdotool key ctrl+q
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.2
    waited=$((waited + 1))
    [ "$waited" -le 25 ] || fail "vantrel did not end within 5 seconds of the quit keys $context"
  done
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "vantrel ended with status $status $context"
}

# Starts the program of a prefix from /, opens the first LGA, prints a digest of the window's picture, quits.
run_and_picture() {
  local prefix=$1
  (cd / && exec env QT_QPA_PLATFORM=xcb "$prefix/bin/vantrel") &
  local pid=$!
  pids+=("$pid")
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1) ||
    fail "no window named Vantrel appeared ($prefix)"
  sleep 1
  xdotool windowfocus --sync "$wid"
  xdotool key --delay 150 Down Right
  sleep 1
  xwd -id "$wid" -silent | md5sum | cut -d' ' -f1
  quit_and_wait "$pid" "($prefix)"
}

with_db=$(run_and_picture "$work/full")
without_db=$(run_and_picture "$work/nodb")
[ "$with_db" != "$without_db" ] || fail "the installed program shows the same registry with and without its database"

# Each file read at start replaced by a FIFO, a link to /dev/zero or a damaged copy: the program still shows its
# window within the time limit (the empty registry, no key, no seats, and a line saying why) and quits with status 0,
# instead of waiting for ever on the pipe or reading the device until the memory is gone.
start_and_quit() {
  local prefix=$1 what=$2
  (cd / && exec env QT_QPA_PLATFORM=xcb "$prefix/bin/vantrel") &
  local pid=$!
  pids+=("$pid")
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1) ||
    fail "no window within 20 seconds with $what"
  xdotool windowfocus --sync "$wid"
  quit_and_wait "$pid" "with $what"
}
# vantrel.ini is read from the configuration folder when a regular file is there, else from the resource folder:
# the hostile file takes both places.
for file in share/vantrel/lagos_data.json share/vantrel/wards.tsv etc/vantrel/vantrel.ini; do
  for kind in fifo zero damaged; do
    prefix="$work/hostile-$kind-$(basename "$file")"
    cp -a "$work/full" "$prefix"
    places=("$prefix/$file")
    [ "$(basename "$file")" != vantrel.ini ] || places+=("$prefix/share/vantrel/vantrel.ini")
    for place in "${places[@]}"; do
      case $kind in
        fifo) rm -f "$place" && mkfifo "$place" ;;
        zero) rm -f "$place" && ln -s /dev/zero "$place" ;;
        damaged)
          # Bytes of the program for vantrel.ini; the first half of the others, cut inside a record or a line.
          if [ "$(basename "$file")" = vantrel.ini ]; then
            head -c 65536 "$prefix/bin/vantrel" >"$place"
          else
            head -c "$(($(stat -c %s "$place") / 2))" "$place" >"$place.cut" && mv "$place.cut" "$place"
          fi ;;
      esac
    done
    start_and_quit "$prefix" "$kind in place of $file"
    rm -rf "$prefix"
  done
done

# The configuration folder comes first for the key, the resource folder for everything else and as the fallback.
cp "$probe" "$work/full/bin/resource_probe"
found=$("$work/full/bin/resource_probe" vantrel.ini lagos_data.json)
expected="$work/full/etc/vantrel/vantrel.ini
$work/full/share/vantrel/lagos_data.json"
[ "$found" = "$expected" ] || fail "the installed program looks for its files in: $found"
[ ! -e "$work/full/share/vantrel/vantrel.ini" ] || fail "vantrel.ini is installed in the resource folder as well"
rm "$work/full/etc/vantrel/vantrel.ini"
found=$("$work/full/bin/resource_probe" vantrel.ini)
[ "$found" = "$work/full/share/vantrel/vantrel.ini" ] || fail "without /etc/vantrel/vantrel.ini it looks in: $found"

# Print... loads the print module from beside the installed program; only the module links Qt's print support.
cp "$print_probe" "$work/full/bin/print_probe"
"$work/full/bin/print_probe" >/dev/null || fail "the installed print module does not load: $("$work/full/bin/print_probe")"
needed=$(readelf -d "$work/full/bin/vantrel")
if grep -q 'libQt6PrintSupport' <<<"$needed"; then fail "the program links Qt's print support"; fi

# The Debian package, built apart from the build tree's own.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/vantrel_*.deb)
contents=$(dpkg-deb -c "$deb")
grep -q ' \./etc/vantrel/vantrel\.ini$' <<<"$contents" || fail "the package has no /etc/vantrel/vantrel.ini"
for file in lagos_data.json wards.tsv elections.tsv occupiers.tsv; do
  grep -q " \./usr/share/vantrel/$file\$" <<<"$contents" || fail "the package has no /usr/share/vantrel/$file"
done
grep -qE ' \./usr/lib/([^/]+/)?vantrel/libvantrel_print\.so$' <<<"$contents" || fail "the package has no print module"
[ "$(dpkg-deb -f "$deb" Package)" = vantrel ] || fail "the package is not named vantrel"
dpkg-deb -I "$deb" conffiles | grep -qx '/etc/vantrel/vantrel.ini' || fail "vantrel.ini is not a conffile"
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if echo "$report" | grep -qE '^[EW]: '; then
  echo "$report" >&2
  fail "lintian reports errors or warnings on the package"
fi
echo "PASS: installed vantrel started from /, loaded its database and quit with status 0; it starts and quits as well"
echo "      with a FIFO, a link to /dev/zero or a damaged copy in place of each file it reads at start; it reads"
echo "      vantrel.ini from its configuration folder first; its print module loads; lintian accepts its package"
