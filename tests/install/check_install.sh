#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and checks what a desktop finds there: the program, its click
# sound, a valid menu entry that starts the installed program, its icon, and the software centres' entry for this
# version; nothing else is installed.
# usage: check_install.sh CMAKE BUILD_DIR PREFIX VERSION WITH_PNG(ON/OFF) APPSTREAM_ID
set -euo pipefail
cmake="$1" build="$2" prefix="$3" version="$4" with_png="$5" appstream_id="$6"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/blinkora
    share/applications/blinkora.desktop
    share/blinkora/click.wav
    share/icons/hicolor/scalable/apps/blinkora.svg
    share/man/man1/blinkora.1
    "share/metainfo/$appstream_id.metainfo.xml"
)
case "$with_png" in ON | on | TRUE | true | 1) expected+=(share/icons/hicolor/256x256/apps/blinkora.png) ;; esac
installed="$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)"
wanted="$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)"
[ "$installed" = "$wanted" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$installed") || true)"

# The program runs from the prefix without a display for --version.
[ -x "$prefix/bin/blinkora" ] || fail "bin/blinkora is not executable"
output="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/blinkora" --version 2>&1)" ||
    fail "blinkora --version exited with $?: $output"
[ "$output" = "blinkora $version" ] || fail "blinkora --version printed '$output', not 'blinkora $version'"

# The click sound: the generated RIFF WAVE file, byte for byte.
sound="$prefix/share/blinkora/click.wav"
[ "$(head -c 4 "$sound" 2>/dev/null)" = RIFF ] || fail "click.wav is not a RIFF file"
cmp -s "$sound" "$build/app/click.wav" || fail "installed click.wav differs from the one the build made"

# The menu entry: valid, in the Education menu, starting the program by the name installed in bin/ and showing
# the installed icon.
desktop="$prefix/share/applications/blinkora.desktop"
if ! validation="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$validation" ]; then
    fail "desktop-file-validate: ${validation:-not found or failed}"
fi
key() { sed -n "s/^$1=//p" "$desktop"; }
[[ ";$(key Categories)" == *";Education;"* ]] || fail "Categories lacks Education: $(key Categories)"
[[ "$(key Comment)" == *Morse* ]] || fail "Comment does not say what it trains: $(key Comment)"
exec_name="$(key Exec | cut -d' ' -f1)"
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not the installed program"
icon="$(key Icon)"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable icon"

# The icons: an SVG document, and a 256 x 256 PNG (width and height from its IHDR chunk).
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/blinkora.svg" || fail "blinkora.svg is not SVG"
png="$prefix/share/icons/hicolor/256x256/apps/blinkora.png"
if [ -f "$png" ]; then
    size="$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "blinkora.png is not a PNG"
    [ "$size" = "0 0 1 0 0 0 1 0" ] || fail "blinkora.png is not 256 x 256 (IHDR: $size)"
fi

# The manual page: the program's own name, section and version, its options from --help, and roff that groff reads
# without a warning.
manual="$prefix/share/man/man1/blinkora.1"
head -1 "$manual" | grep -q "^\.TH BLINKORA 1 .*\"blinkora $version\"" || fail "blinkora.1 has no title line for $version"
grep -q '\\-\\-help' "$manual" || fail "blinkora.1 does not list --help"
grep -q '^\.SH GETTING STARTED' "$manual" || fail "blinkora.1 has no Getting started section"
warnings="$(groff -man -ww -z "$manual" 2>&1)" || fail "groff failed on blinkora.1"
[ -z "$warnings" ] || fail "groff warns on blinkora.1: $warnings"

# The software centres' entry: valid without the network, launching the installed menu entry, for this version, and
# its screenshots, in each language, are files of the repository.
metainfo="$prefix/share/metainfo/$appstream_id.metainfo.xml"
validation="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate: $validation"
grep -q "<id>$appstream_id</id>" "$metainfo" || fail "the metainfo's id is not $appstream_id"
grep -q '<launchable type="desktop-id">blinkora.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch blinkora.desktop"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" "$metainfo" ||
    fail "the metainfo has no release $version with its date"
source_root="$(dirname "$0")/../.."
for image in $(sed -n 's|.*<image[^>]*>.*/raw/main/\(.*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$source_root/$image" ] || fail "screenshot $image is not in the repository"
done
[ "$(grep -c '<image>' "$metainfo")" -ge 2 ] || fail "the metainfo shows fewer than two screenshots"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "installed into $prefix: ${#expected[@]} files checked"
