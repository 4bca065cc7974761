#!/usr/bin/env bash
# Fails when a file of a layer includes a header of a layer above its own, when a layer below
# the window includes a Qt header, or when a layer above platform/ includes a header of the
# operating system (POSIX, Linux or Windows): only platform/ talks to the system. The layers, lowest first, as the README's layout table gives
# them; each may include only itself and the layers it lists. A layer may lie inside another's
# folder (record/sqlite inside record): its files are its own layer's, not the outer one's.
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
    [record/sqlite]=""
    [record]="record/sqlite simulation replay analysis jobs foundation platform"
    [app]="startup record record/sqlite simulation tally replay analysis jobs foundation platform"
    [cli]="record record/sqlite simulation tally replay analysis jobs foundation platform"
)

# Sets found to the layer that path lies in: the longest listed folder holding it, or else the
# path's first folder.
layer_of() {
    local path="$1" layer
    found="${path%%/*}"
    for layer in "${!allowed[@]}"; do
        if [[ "$path" == "$layer/"* && ${#layer} -gt ${#found} ]]; then
            found="$layer"
        fi
    done
}

failures=0
for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS=: read -r file line text; do
        layer_of "$file"
        [ "$found" = "$layer" ] || continue # checked as the inner layer's
        target="${text#*\"}"
        target="${target%%\"*}"
        layer_of "$target"
        target="$found"
        [ "$target" = "$layer" ] && continue
        [[ " ${allowed[$layer]} " == *" $target "* ]] && continue
        # A quoted include without a folder is not a layer's header.
        [ -d "$target" ] || continue
        echo "$file:$line: $layer/ includes from $target/: $text" >&2
        failures=$((failures + 1))
    done < <(grep -rnE '^\s*#\s*include\s*"[^"/]+/' "$layer" --include='*.h' --include='*.cpp' || true)
    if [ "$layer" != app ]; then
        while IFS=: read -r file line text; do
            layer_of "$file"
            [ "$found" = "$layer" ] || continue
            echo "$file:$line:$text: $layer/ includes a Qt header" >&2
            failures=$((failures + 1))
        done < <(grep -rnE '^\s*#\s*include\s*<Q' "$layer" --include='*.h' --include='*.cpp' || true)
    fi
done
# The system's own headers: POSIX and Linux (unistd.h, sys/..., fcntl.h, ...), io_uring, and
# Windows'. The C and C++ standard headers (<cerrno>, <csignal>, <cstdio>) are not among them.
system_headers='unistd\.h|fcntl\.h|dirent\.h|pwd\.h|grp\.h|poll\.h|termios\.h|dlfcn\.h|'\
'spawn\.h|pthread\.h|semaphore\.h|sched\.h|fnmatch\.h|glob\.h|libgen\.h|netdb\.h|syslog\.h|'\
'strings\.h|utime\.h|aio\.h|mqueue\.h|wordexp\.h|execinfo\.h|ucontext\.h|liburing\.h|'\
'sys/[^>]+|linux/[^>]+|asm/[^>]+|netinet/[^>]+|arpa/[^>]+|'\
'windows\.h|winternl\.h|winbase\.h|winsock2?\.h|ws2tcpip\.h|shlobj\.h|shellapi\.h|'\
'sddl\.h|io\.h|direct\.h|process\.h|conio\.h'
for layer in "${!allowed[@]}"; do
    [ "$layer" = platform ] || [ ! -d "$layer" ] && continue
    while IFS=: read -r file line text; do
        layer_of "$file"
        [ "$found" = "$layer" ] || continue
        echo "$file:$line:$text: $layer/ includes a header of the operating system" >&2
        failures=$((failures + 1))
    done < <(grep -rnE "^\s*#\s*include\s*<($system_headers)>" "$layer" --include='*.h' \
                 --include='*.cpp' || true)
done
if [ "$failures" -ne 0 ]; then
    echo "layers: $failures include(s) against the layer order" >&2
    exit 1
fi
echo "layers: every include points down"
