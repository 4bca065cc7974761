#!/usr/bin/env bash
# Runs the same commands with the Linux build (build/, or the folder given) and the Windows build
# (build-windows/, under Wine) and fails unless each pair of outputs is byte for byte the same
# once the two systems' paths and the elapsed times are written alike (nothing else is changed):
# seeded simulate, challenge and sweep reports, exact reports, the tally's log and sheet of a
# tree with Japanese and Shift-JIS-era names, and the record's JSON of that tree, in text and in
# JSON, with their logs and exit statuses. Every number is compared byte for byte too: the exact
# values come from the program's own math on both systems, not from the C libraries'.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_cli=${1:-build}/cli/quorvane-cli
windows_cli=build-windows/cli/quorvane-cli.exe
. tools/wine-session.sh

work=$(mktemp -d)
drive=w: # the Windows side's name of $work/windows
trap 'stop_wine_session; rm -f "$WINEPREFIX/dosdevices/$drive"; rm -rf "$work"' EXIT
start_wine_session
mkdir -p "$work/linux" "$work/windows" "$work/results"
ln -sfn "$work/windows" "$WINEPREFIX/dosdevices/$drive"

# byte VALUE: one byte of the given value.
byte() {
    printf "\\x$(printf %02x "$1")"
}

# field TEXT: TEXT (printf escapes) padded with zero bytes to a name field's 16 bytes.
field() {
    local bytes
    bytes=$(printf "$1" | wc -c)
    printf "$1"
    head -c $((16 - bytes)) /dev/zero
}

# replay PATH YY MM DD hh mm ss GAMES1 GAMES2 NAME1 NAME2: a replay head (names as printf escapes).
replay() {
    mkdir -p "$(dirname "$1")"
    {
        printf 'SP'
        head -c 6 /dev/zero
        for value in "$2" "$3" "$4" "$5" "$6" "$7"; do byte "$value"; done
        head -c 2 /dev/zero
        byte "$8"
        byte 0
        byte "$9"
        head -c 61 /dev/zero
        field "${10}"
        field "${11}"
    } >"$1"
}

# The tree: folders and files named in Japanese, with the characters a Shift-JIS past leaves in
# names (NEC's circled digits and ㈱, IBM's 髙, half-width kana, the full-width tilde, hyphen,
# parallel and not sign that CP932 gives where JIS has 〜, −, ‖ and ¬), and players named by the
# bytes of a Shift-JIS name (ぷよ, リプ), of Latin-1 (élève), a formula and a control character.
# Replays of one day and the same players lie in several folders, so that the sheet's order of
# those rows is the order of their folders' names.
make_tree() {
    local tree=$1 folder
    # One day, one opponent, one score, in folders whose names differ in width, kana, voicing,
    # the CP932 and JIS forms of a sign, and compatibility characters. (Not the wave dash 〜,
    # which ICU sorts before the tilde and CompareStringEx after it: README, Windows.)
    for folder in 2015年春 Ｒｅｐｌａｙ 対戦①～ｶﾞ 対戦1~カ 髙橋－∥￢㈱ '高橋-‖¬(株)' ぷよ ｶﾞｲﾄﾞ; do
        replay "$tree/$folder/試合.prd" 15 4 1 20 0 0 3 1 'ME' '\x82\xd5\x82\xe6'
    done
    replay "$tree/プヨ/試合2.prd" 15 4 1 20 0 0 3 1 'ME' '\x82\xd5\x82\xe6'
    replay "$tree/ガイド/試合3.prd" 15 4 1 20 0 0 3 1 'ME' '\x82\xd5\x82\xe6'
    replay "$tree/2015年春/ﾘﾌﾟﾚｲ.prd" 15 4 1 20 0 0 2 3 'ME' '\x82\xd5\x82\xe6'
    replay "$tree/対戦①～ｶﾞ/試合〜1.prd" 15 4 1 20 0 0 3 0 'ME' '\x83\x8a\x83\x76'
    replay "$tree/対戦①〜ガ/試合～1.prd" 15 4 1 20 0 0 3 2 'ME' '\x83\x8a\x83\x76'
    replay "$tree/髙橋－∥￢㈱/第２戦.prd" 15 4 1 20 0 0 1 3 'ME' '\xe9l\xe8ve'
    replay "$tree/髙橋－∥￢㈱/ﾀﾞｲ3ｾﾝ.prd" 16 2 29 9 30 5 3 2 '\xe9l\xe8ve' 'ME'
    replay "$tree/ぷよ/ぷよぷよ.prd" 15 4 1 20 0 0 3 1 'ME' '=SUM(A1)'
    replay "$tree/ぷよ/ｐｕｙｏ.prd" 17 12 31 23 59 59 0 3 'ME' '\x01AB'
    printf 'not a replay' >"$tree/Ｒｅｐｌａｙ/壊れた.prd"
    replay "$tree/top.prd" 14 1 1 0 0 0 3 0 'ME' 'XY'
}
make_tree "$work/linux/tree"
cp -a "$work/linux/tree" "$work/windows/tree"

# normal ROOT FILE: FILE with the ASCII path ROOT written as <root>, in UTF-8 and in UTF-16LE
# (the sheet), and each elapsed time of the closing lines as <elapsed>.
normal() {
    perl -0777 -pe '
        BEGIN {
            sub Wide { return join("", map { $_ . "\0" } split(//, $_[0])); }
            $root = shift;
            $tag = "<root>";
        }
        s/\Q$root\E/$tag/g;
        s/\Q@{[Wide($root)]}\E/@{[Wide($tag)]}/g;
        s/(おわったよー！ （)[0-9時間分秒]+(）)/$1<elapsed>$2/g;
    ' "$1" "$2"
}

# shown ROOT FILE: FILE as normal gives it, a UTF-16LE sheet turned into UTF-8 to be read.
shown() {
    if [ "$(head -c 2 "$2" | od -An -tx1 | tr -d ' ')" = fffe ]; then
        normal "$1" "$2" | iconv -f UTF-16LE -t UTF-8
    else
        normal "$1" "$2"
    fi
}

failures=0
# same NAME: compares the Linux and the Windows output NAME of the results folder.
same() {
    local linux="$work/results/$1.linux" windows="$work/results/$1.windows"
    if cmp -s <(normal "$work/linux" "$linux") <(normal "W:" "$windows"); then
        echo "identity: $1 is the same"
    else
        echo "identity: $1 differs between Linux and Windows:" >&2
        diff <(shown "$work/linux" "$linux") <(shown "W:" "$windows") | head -20 >&2 || true
        failures=$((failures + 1))
    fi
}

# both NAME ARGS...: runs the command on both systems (ARGS may name <root>, each system's own
# folder), keeping standard output as NAME and standard error as NAME.log, and compares them.
both() {
    local name=$1 status_linux=0 status_windows=0
    shift
    local linux_args=("${@//<root>/$work/linux}") windows_args=("${@//<root>/W:}")
    QUORVANE_HOME="$work/linux/home" "$linux_cli" "${linux_args[@]}" \
        >"$work/results/$name.linux" 2>"$work/results/$name.log.linux" || status_linux=$?
    QUORVANE_HOME="W:/home" wine_run "$windows_cli" "${windows_args[@]}" \
        >"$work/results/$name.windows" 2>"$work/results/$name.log.windows" || status_windows=$?
    echo "$status_linux" >"$work/results/$name.status.linux"
    echo "$status_windows" >"$work/results/$name.status.windows"
    same "$name"
    same "$name.log"
    same "$name.status"
}

simulate=(simulate --seed 12345 --threads 2 --sets 300 --matches 40 --first-to 7 --win-rate 41.5
          --handicap give --handicap-games 2)
challenge=(challenge --seed 777 --threads 2 --worlds 4000 --weeks 30 --per-week 5 --first-to 5
           --win-rate 30 --name 挑戦者)
sweep=(sweep --seed 99 --threads 2 --from 40 --to 46 --step 3 --first-to-list 3,7 --sets 60
       --matches 20)
both simulate "${simulate[@]}"
both simulate.json "${simulate[@]}" --format json
both challenge "${challenge[@]}"
both challenge.json "${challenge[@]}" --format json
both sweep "${sweep[@]}"
both sweep.json "${sweep[@]}" --format json
both exact exact --win-rate 41.5 --first-to 300 --handicap receive --handicap-games 3 \
    --per-week 5 --weeks 20
both exact.long exact --win-rate 33 --first-to 100000
both exact.json exact --win-rate 41.5 --first-to 300 --handicap receive \
    --handicap-games 3 --per-week 5 --weeks 20 --format json
both exact.long.json exact --win-rate 33 --first-to 100000 --format json
# A long close match: thousands of final scores, each from the saddle-point form of the peak.
both exact.close.json exact --win-rate 49.9 --first-to 100000 --format json

tally=(tally "<root>/tree" --subfolders --min-games 1 --output-folder "<root>/out")
both tally "${tally[@]}"
cp "$work/linux/out/Marel.csv" "$work/results/sheet.linux"
cp "$work/windows/out/Marel.csv" "$work/results/sheet.windows"
same sheet
both tally.json "${tally[@]}" --overwrite --format json
record=(record "<root>/tree" --me ME --subfolders --min-games 1 --format json)
both record.json "${record[@]}"
both record.again.json "${record[@]}"
both record.first-to.json "${record[@]}" --first-to 1000

if [ "$failures" -ne 0 ]; then
    echo "identity: $failures output(s) differ" >&2
    exit 1
fi
echo "identity: every output is the same on Linux and on Windows"
