#!/usr/bin/env bash
# Fails when a file of a layer includes a header of a layer above its own, or when a layer below
# the window includes a Qt header. The layers, lowest first, as the README's layout table gives
# them; each may include only itself and the layers it lists.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [platform]=""
    [foundation]="platform"
    [analysis]=""
    [jobs]="foundation platform"
    [simulation]="jobs foundation platform"
    [replay]="jobs foundation platform"
    [tally]="replay jobs foundation platform"
    [startup]="foundation platform"
    [record]="simulation replay analysis jobs foundation platform"
    [app]="startup record simulation tally replay analysis jobs foundation platform"
    [cli]="record simulation tally replay analysis jobs foundation platform"
)

failures=0
for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS=: read -r file line text; do
        target="${text#*\"}"
        target="${target%%/*}"
        [ "$target" = "$layer" ] && continue
        [[ " ${allowed[$layer]} " == *" $target "* ]] && continue
        # A quoted include without a folder is not a layer's header.
        [ -d "$target" ] || continue
        echo "$file:$line: $layer/ includes from $target/: $text" >&2
        failures=$((failures + 1))
    done < <(grep -rnE '^\s*#\s*include\s*"[^"/]+/' "$layer" --include='*.h' --include='*.cpp' || true)
    if [ "$layer" != app ]; then
        while IFS= read -r hit; do
            echo "$hit: $layer/ includes a Qt header" >&2
            failures=$((failures + 1))
        done < <(grep -rnE '^\s*#\s*include\s*<Q' "$layer" --include='*.h' --include='*.cpp' || true)
    fi
done
if [ "$failures" -ne 0 ]; then
    echo "layers: $failures include(s) against the layer order" >&2
    exit 1
fi
echo "layers: every include points down"
