#!/usr/bin/env bash
# Fails when a file of corvane/ includes a header of a higher layer (or a form, .ui,
# places a widget whose header is there). The layers are the
# folders of corvane/, in the order of CORVANE_LAYERS in corvane/CMakeLists.txt (bottom
# first); a file may include headers of its own folder and of the folders below it.
# An upward include is allowed only when scripts/layers-allowed.txt lists it, as
#   include <including file> <included header>      (paths from corvane/)
# The same file names each hook through which a lower folder reaches a higher folder's
# window, as
#   hook <lower folder> <higher folder> <hook> <installing file>
# and the check makes sure the installing file still installs that hook.
# Usage: check-layers.sh [source root]   (default: this checkout)
set -euo pipefail
top="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
allowed="$top/scripts/layers-allowed.txt"
root="$top/corvane"
layers=$(sed -n 's/^set(CORVANE_LAYERS \(.*\))$/\1/p' "$root/CMakeLists.txt")
if [ -z "$layers" ]; then
  echo "layers: no set(CORVANE_LAYERS ...) line in corvane/CMakeLists.txt"
  exit 1
fi
declare -A rank
i=0
for folder in $layers; do
  rank[$folder]=$i
  i=$((i + 1))
done

declare -A exception
if [ -f "$allowed" ]; then
  while read -r kind a b _; do
    [ "$kind" = include ] && exception["$a $b"]=1
  done < <(grep -v '^\s*\(#\|$\)' "$allowed")
fi

bad=0
checked=0
cd "$root"
for folder in $layers; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    header=$(sed -E 's/^[^:]*:[0-9]+:\s*#\s*include\s+"([^"]+)".*/\1/' <<<"$hit")
    target=${header%%/*}
    [ -n "${rank[$target]+x}" ] || continue
    checked=$((checked + 1))
    if [ "${rank[$target]}" -gt "${rank[$folder]}" ] && [ -z "${exception["$file $header"]+x}" ]; then
      echo "layers: $file includes $header, a header of the higher layer $target (order: $layers)"
      bad=$((bad + 1))
    fi
  done < <(grep -rnE '^\s*#\s*include\s+"[^"/]+/' --include='*.h' --include='*.cpp' "$folder" || true)
  # The headers of the widgets a form (.ui) places: its generated code includes them.
  while IFS= read -r hit; do
    file=${hit%%:*}
    header=$(sed -E 's/^[^:]*:[0-9]+:.*<header>([^<]+)<\/header>.*/\1/' <<<"$hit")
    target=${header%%/*}
    [ -n "${rank[$target]+x}" ] || continue
    checked=$((checked + 1))
    if [ "${rank[$target]}" -gt "${rank[$folder]}" ] && [ -z "${exception["$file $header"]+x}" ]; then
      echo "layers: $file places a widget of $header, a header of the higher layer $target (order: $layers)"
      bad=$((bad + 1))
    fi
  done < <(grep -rnE '<header>[^<"/]+/[^<]*</header>' --include='*.ui' "$folder" || true)
done

# Every listed hook is still installed where the file says.
if [ -f "$allowed" ]; then
  while read -r kind lower higher hook installer _; do
    [ "$kind" = hook ] || continue
    if [ -z "${rank[$lower]+x}" ] || [ -z "${rank[$higher]+x}" ] || [ "${rank[$lower]}" -ge "${rank[$higher]}" ]; then
      echo "layers: hook $hook: $lower is not a layer below $higher"
      bad=$((bad + 1))
    elif [ ! -f "$installer" ] || ! grep -q "\b$hook\b" "$installer"; then
      echo "layers: hook $hook from $lower to $higher: $installer does not install it"
      bad=$((bad + 1))
    fi
  done < <(grep -v '^\s*\(#\|$\)' "$allowed")
fi

if [ "$bad" -ne 0 ]; then
  echo "layers: $bad include(s) or hook(s) against the layer order (exceptions: scripts/layers-allowed.txt)"
  exit 1
fi
echo "layers: $checked includes between the folders of corvane/ follow the order $layers"
