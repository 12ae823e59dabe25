#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on a data folder
# (default: a fresh one under /tmp; pass a folder to keep the data).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build-release" --target lanlu-store
data="${1:-$(mktemp -d /tmp/lanlu-store-XXXXXX)}"
# What the program makes is for the owner alone.
umask 077
mkdir -p "$data"
data="$(cd "$data" && pwd)"
# A fresh folder backs up into a folder of its own, not into one that every data folder shares.
if [ ! -e "$data/store.ini" ]; then
    printf '[General]\nbackupFolder=%s\n' "$data/备份数据" > "$data/store.ini"
fi
echo "data folder: $data"
STORE_DATA_DIR="$data" exec "$here/build-release/src/lanlu-store"
