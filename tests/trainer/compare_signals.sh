#!/usr/bin/env bash
# The program's table of signals (trainer/signals.tsv) against the Code's tables in a Markdown file: the single-letter
# signals and the procedure signals for flashing light, row by row, and the notes under the procedure signals (rows
# "note"), character for character. Prints the difference
# and fails when there is one; skipped (77) when the Markdown file is not there.
# Usage: compare_signals.sh CODE_MARKDOWN SIGNALS_TSV
set -euo pipefail
markdown="$1"
table="$2"
if [[ ! -f "$markdown" ]]; then
    echo "no $markdown to compare with: skipped"
    exit 77
fi

from_markdown() {
    awk '
        /^## / {
            section = ""
            if ($0 == "## Single-letter signals (there is no R)") section = "letter"
            if ($0 == "## Procedure signals for flashing light") section = "procedure"
            next
        }
        section == "procedure" && /^[^|]/ {
            printf "note\t\t%s\n", $0
            next
        }
        section != "" && /^\| / && !/^\| (letter|signal) \|/ && !/^\|---/ {
            row = substr($0, 3, length($0) - 4)
            split(row, cells, / \| /)
            printf "%s\t%s\t%s\n", section, cells[1], cells[2]
        }
    ' "$markdown"
}

rows="$(grep -v '^#' "$table")"
if [[ -z "$rows" ]]; then
    echo "$table holds no signals"
    exit 1
fi
if ! diff <(from_markdown) <(printf '%s\n' "$rows"); then
    echo "the signals in $table differ from $markdown (< the Code's, > the program's)"
    exit 1
fi
echo "$(printf '%s\n' "$rows" | wc -l) signals, the same in both"
