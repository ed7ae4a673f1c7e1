#!/usr/bin/env bash
# blinkora --help in the locale's language: German under de_DE, or where LANGUAGE puts German first, English under C
# (whatever LANGUAGE says) and en_US, where it reads exactly as the program writes it.
set -euo pipefail
program="$1"
english="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$program" --help)"
status=0
expect() {
    local what="$1" text="$2" pattern="$3"
    if ! grep -qF -- "$pattern" <<<"$text"; then
        echo "$what: no \"$pattern\" in:"
        echo "$text"
        status=1
    fi
}
expect "LANG=C" "$english" "Displays this help and exits."
expect "LANG=C" "$english" "Usage: "
[ "$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$program" --help)" = "$english" ] ||
    { echo "LANG=en_US.UTF-8 does not print the same help as LANG=C"; status=1; }
# LANGUAGE counts only under a locale other than C, as with gettext.
[ "$(env -u LC_ALL -u LC_MESSAGES LANG=C LANGUAGE=de_DE:de "$program" --help)" = "$english" ] ||
    { echo "LANG=C LANGUAGE=de_DE:de does not print the English help"; status=1; }
for setting in "LANG=de_DE.UTF-8" "LANG=en_US.UTF-8 LANGUAGE=de:en"; do
    german="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES $setting "$program" --help)"
    expect "$setting" "$german" "Aufruf: "
    if grep -qF "Displays this help" <<<"$german"; then
        echo "$setting: the help is still English:"
        echo "$german"
        status=1
    fi
done
errors="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$program" extra 2>&1 >/dev/null || true)"
if grep -qF "Unexpected argument" <<<"$errors"; then
    echo "LANG=de_DE.UTF-8: the error is still English: $errors"
    status=1
fi
exit "$status"
