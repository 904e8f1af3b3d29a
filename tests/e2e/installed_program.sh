#!/usr/bin/env bash
# End-to-end run of the installed program: install into a temporary prefix, start `vantrel` from /, wait for its
# window, open the first LGA of the registry with the keyboard and take a picture of the window; do the same with
# an installation whose database was removed. The pictures differ only if the installed database was loaded.
# Then close the window with the quit keys and expect exit status 0 within a few seconds. Then start it with a FIFO,
# a link to /dev/zero and a damaged copy in place of each file it reads at start: its window must still show.
# The installation keeps vantrel.ini among its configuration (<prefix>/etc/vantrel), where the program looks first.
# The print module is installed where the program looks for it, and the program itself does not link Qt's print
# support. A data update made with scripts/make-update and the development key (which the installed vantrel.ini
# trusts) moves the second election day: `vantrel --check-update` accepts it and says so, refuses a copy with one
# byte changed, and with the update in the user's update folder the window shows a unit's ballot otherwise than
# without it. Last, the Debian package: vantrel.ini in /etc/vantrel as a conffile, the print module, the desktop entry
# and MIME type of update files, and lintian without errors or warnings.
# Usage: installed_program.sh <build-dir> <resource_probe> <print_probe>
#        (needs an X display: the test script runs it under Xvfb)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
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
# No update installed for the user who runs the test is seen; the runs that want one say so.
export XDG_DATA_HOME="$work/data-home"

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

# A data update as a publisher makes it: elections.tsv with the second day a week later.
mkdir -p "$work/update" "$work/update-home/vantrel/updates"
sed 's/\t2027-02-06\t/\t2027-02-13\t/' "$root/resources/elections.tsv" >"$work/update/elections.tsv"
if cmp -s "$root/resources/elections.tsv" "$work/update/elections.tsv"; then fail "elections.tsv has no 2027-02-06 to move"; fi
"$root/scripts/make-update" -k "$root/tests/support/update_key/minisign.key" -p "Test publisher" -a 2027-01-20 -s 1 \
  -o "$work/update-home/vantrel/updates/week-later.vantrel" "$work/update/elections.tsv" >/dev/null
good="$work/update-home/vantrel/updates/week-later.vantrel"
status=0
report=$(cd / && "$work/full/bin/vantrel" --check-update "$good" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "--check-update refused the update (status $status): $report"
grep -qF 'Saturday 6 February 2027 becomes Saturday 13 February 2027' <<<"$report" ||
  fail "--check-update does not say the day moves: $report"
# The same update with one byte of elections.tsv changed (2027-02-13 becomes 2027-02-12), in a plain tar whose
# headers still hold: only the signed hash can tell.
gzip -dc "$good" >"$work/changed.vantrel"
offset=$(grep -obUaF '2027-02-13' "$work/changed.vantrel" | head -n 1 | cut -d: -f1)
printf '2' | dd of="$work/changed.vantrel" bs=1 seek=$((offset + 9)) conv=notrunc status=none
status=0
report=$(cd / && "$work/full/bin/vantrel" --check-update "$work/changed.vantrel" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "--check-update ended with status $status on a changed update: $report"
grep -qF 'changed since it was signed (elections.tsv' <<<"$report" ||
  fail "--check-update does not say the changed update was changed: $report"

# The window, with the update installed for the user and without: find unit 24/17/01/001 (Ctrl+F, its code,
# Return), whose ballot shows the second day, and take a picture.
unit_picture() {
  local data_home=$1
  (cd / && exec env QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$data_home" "$work/full/bin/vantrel") &
  local pid=$!
  pids+=("$pid")
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1) ||
    fail "no window named Vantrel appeared (data home $data_home)"
  sleep 1
  xdotool windowfocus --sync "$wid"
  xdotool key ctrl+f
  xdotool type --delay 20 24/17/01/001
  sleep 0.3
  xdotool key Return
  sleep 1
  xwd -id "$wid" -silent | md5sum | cut -d' ' -f1
  quit_and_wait "$pid" "(data home $data_home)"
}
with_update=$(unit_picture "$work/update-home")
without_update=$(unit_picture "$XDG_DATA_HOME")
[ "$with_update" != "$without_update" ] || fail "the unit's ballot looks the same with the update installed and without"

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
# Update files open with the program: its desktop entry takes a file and names their type, which the package's
# shared-mime-info file gives to *.vantrel.
desktop-file-validate "$work/full/share/applications/vantrel.desktop" || fail "the desktop entry is not valid"
grep -qx 'MimeType=application/x-vantrel-data;' "$work/full/share/applications/vantrel.desktop" ||
  fail "the desktop entry does not open update files"
grep -q ' \./usr/share/mime/packages/vantrel\.xml$' <<<"$contents" || fail "the package has no MIME type for updates"
update-mime-database "$work/full/share/mime" 2>/dev/null
grep -qx 'application/x-vantrel-data:\*\.vantrel' <(cut -d: -f2- "$work/full/share/mime/globs2") ||
  fail "*.vantrel is not application/x-vantrel-data"
dpkg-deb -I "$deb" conffiles | grep -qx '/etc/vantrel/vantrel.ini' || fail "vantrel.ini is not a conffile"
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if echo "$report" | grep -qE '^[EW]: '; then
  echo "$report" >&2
  fail "lintian reports errors or warnings on the package"
fi
echo "PASS: installed vantrel started from /, loaded its database and quit with status 0; it starts and quits as well"
echo "      with a FIFO, a link to /dev/zero or a damaged copy in place of each file it reads at start; it reads"
echo "      vantrel.ini from its configuration folder first; its print module loads; a signed data update is"
echo "      checked, a changed one refused, and an installed one shown; update files have their type; lintian"
echo "      accepts its package"
