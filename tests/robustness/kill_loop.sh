#!/usr/bin/env bash
# Starts the program on an empty folder and kills it hard (SIGKILL) after each of a range of
# delays, so that the creation of the installation is cut at every stage. After each kill the
# headless "orvanto init" must either finish the installation or refuse with a message; a folder
# that carries the completion marker must really be complete.
#
#   kill_loop.sh ORVANTO_P ORVANTO [ROUNDS [DELAY_SECONDS...]]
#
# Defaults: 20 rounds after each of 0.02 0.05 0.1 0.2 0.5 1 seconds. Prints one line per delay
# and exits non-zero when any round ended in a half installation taken for a complete one.
set -u
program=$(realpath "$1")
cli=$(realpath "$2")
rounds=${3:-20}
shift $(($# < 3 ? $# : 3))
delays=("$@")
[ ${#delays[@]} -gt 0 ] || delays=(0.02 0.05 0.1 0.2 0.5 1)

here=$(cd "$(dirname "$0")" && pwd)
municipalities=$(($(grep -c . "$here/../../installation/tables/ags_list.csv") - 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# Why a folder is not a complete installation; empty when it is one.
incomplete() {
    local home=$1
    [ -f "$home/installation.fertig" ] || { echo "no completion marker"; return; }
    [ ! -e "$home/installation.begonnen" ] || { echo "start marker left"; return; }
    local leftover
    leftover=$(find "$home" -name '*.part' | head -1)
    [ -z "$leftover" ] || { echo "piece left: $leftover"; return; }
    for f in svp_help.pdf std_reports/leer.bmp; do
        [ -s "$home/$f" ] || { echo "missing $f"; return; }
    done
    local dbs=(DATEN/daten.s3db SV_UPDATES/update_list.s3db SV_UPDATES/update_net.s3db dat.s3db)
    for stem in NDS/KW/0 NDS/LW/0 LSA/KW/0 LSA/LW/0 BB/KW/0 BB/LW/0 BW/0; do
        for sub in PDF REP/rtf IMPORT EXPORT; do
            [ -d "$home/$stem/$sub" ] || { echo "missing folder $stem/$sub"; return; }
        done
        dbs+=("$stem/DAT/dat.s3db")
    done
    for db in "${dbs[@]}"; do
        [ -s "$home/$db" ] || { echo "missing $db"; return; }
        [ "$(sqlite3 "$home/$db" 'pragma integrity_check' 2>&1)" = ok ] || { echo "damaged $db"; return; }
    done
    [ "$(sqlite3 "$home/dat.s3db" "select count(*) from sqlite_master where name = 'wahlbereich'")" = 1 ] ||
        { echo "dat.s3db without its tables"; return; }
    [ "$(sqlite3 "$home/DATEN/daten.s3db" 'select count(*) from ags_list')" = "$municipalities" ] ||
        { echo "municipality directory incomplete"; return; }
}

failures=0
# A folder must be named; an empty argument must not mean the current folder.
(cd "$work" && "$cli" init "" >"$work/out" 2>&1)
rc=$?
if [ $rc -eq 0 ] || ! grep -q "kein Ordner" "$work/out" || [ -e "$work/DATEN" ]; then
    echo "FAILED: 'orvanto init \"\"' was not refused (exit $rc): $(cat "$work/out")"
    failures=$((failures + 1))
fi

for delay in "${delays[@]}"; do
    before=0 finished=0 created=0 refused=0 bad=0
    for ((i = 1; i <= rounds; i++)); do
        home="$work/home"
        rm -rf "$home"
        "$program" --home "$home" >/dev/null 2>&1 &
        pid=$!
        sleep "$delay"
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        if [ -f "$home/installation.fertig" ]; then
            reason=$(incomplete "$home")
            if [ -n "$reason" ]; then
                echo "FAILED after ${delay}s, round $i: marked complete but $reason"
                bad=$((bad + 1))
                continue
            fi
            before=$((before + 1))
        fi
        out=$("$cli" init "$home" 2>&1)
        rc=$?
        reason=$(incomplete "$home")
        if [ $rc -eq 0 ] || grep -q "bereits eine Installation" <<<"$out"; then
            if [ -n "$reason" ]; then
                echo "FAILED after ${delay}s, round $i: init said \"$out\" but $reason"
                bad=$((bad + 1))
            elif grep -q "fertiggestellt" <<<"$out"; then
                finished=$((finished + 1))
            elif [ $rc -eq 0 ]; then
                created=$((created + 1))
            fi
        else
            echo "after ${delay}s, round $i: init refused: $out"
            refused=$((refused + 1))
        fi
    done
    echo "kill after ${delay}s: $rounds rounds; complete before init $before, finished by init $finished," \
        "created by init $created, refused with a message $refused, half taken for complete $bad"
    failures=$((failures + bad))
done
rm -rf "$work/home"
[ $failures -eq 0 ]
