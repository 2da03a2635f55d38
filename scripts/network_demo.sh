#!/usr/bin/env bash
# The networked demo: a local broker with the demo's users and access list (scripts/demo_broker),
# trovane-server keeping its state in BUILD_DIR/network_demo_state.db, and two control dialogs (users
# anna and ben) on one process database. Closing both dialogs stops the server and the broker.
#   scripts/network_demo.sh [BUILD_DIR] [PORT]      (build/test and 1883 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/test}
port=${2:-1883}
server="$build/apps/trovane-server/trovane-server"
dialog="$build/apps/trovane-dialog/trovane-dialog"
for program in "$server" "$dialog"; do
    [ -x "$program" ] || { echo "missing $program: build first (cmake --build $build)"; exit 1; }
done
broker=$(command -v mosquitto || echo /usr/sbin/mosquitto)
[ -x "$broker" ] || { echo "mosquitto is not installed (scripts/deps.sh installs it)"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

passwd=$(dirname "$broker")/../bin/mosquitto_passwd
[ -x "$passwd" ] || passwd=$(command -v mosquitto_passwd)
cp scripts/demo_broker/passwords "$work/passwords"
"$passwd" -U "$work/passwords"
{
    echo "user $(id -un)"
    sed -e "s|@PORT@|$port|" -e "s|@WORK@|$work|" -e "s|@DIR@|$PWD/scripts/demo_broker|" \
        scripts/demo_broker/broker.conf
} > "$work/broker.conf"
"$broker" -c "$work/broker.conf" > "$work/broker.log" 2>&1 &
pids+=($!)
sleep 0.5
"$server" --broker "mqtt://trovane-server:server-secret@127.0.0.1:$port" --state "$build/network_demo_state.db" &
pids+=($!)
sleep 0.5
"$dialog" --server "mqtt://anna:anna-secret@127.0.0.1:$port" --user anna &
first=$!
"$dialog" --server "mqtt://ben:ben-secret@127.0.0.1:$port" --user ben &
second=$!
wait "$first" "$second"
