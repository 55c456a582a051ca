#!/usr/bin/env bash
# The layer check over small made-up trees: an include of a higher layer fails, one of a
# lower layer passes, a listed exception passes, a hook whose installer no longer
# installs it fails; and the real tree passes.
set -uo pipefail
check="$1/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

tree() {
  rm -rf "$work/t" && mkdir -p "$work/t/corvane/device" "$work/t/corvane/shell" "$work/t/scripts"
  echo 'set(CORVANE_LAYERS device shell)' >"$work/t/corvane/CMakeLists.txt"
  echo '#pragma once' >"$work/t/corvane/shell/Window.h"
  echo '#pragma once' >"$work/t/corvane/device/Model.h"
  : >"$work/t/scripts/layers-allowed.txt"
}

expect() { # expect <pass|fail> <case> [text the output must hold]
  local want=$1 name=$2 text=${3:-}
  local out rc
  out=$(bash "$check" "$work/t" 2>&1)
  rc=$?
  if { [ "$want" = pass ] && [ $rc -eq 0 ]; } || { [ "$want" = fail ] && [ $rc -ne 0 ]; }; then
    if [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; then
      echo "FAIL $name: output lacks \"$text\": $out"
      failures=$((failures + 1))
      return
    fi
    echo "PASS $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name: wanted $want, exit $rc: $out"
    failures=$((failures + 1))
  fi
}

tree
printf '#include "shell/Window.h"\n' >"$work/t/corvane/device/Model.cpp"
expect fail upward_include "device/Model.cpp includes shell/Window.h"

tree
printf '#include "device/Model.h"\n' >"$work/t/corvane/shell/Window.cpp"
expect pass downward_include

tree
printf '<ui><customwidgets><customwidget><class>Window</class><header>shell/Window.h</header></customwidget></customwidgets></ui>\n' >"$work/t/corvane/device/Form.ui"
expect fail upward_form_widget "device/Form.ui places a widget of shell/Window.h"

tree
printf '  #  include "shell/Window.h" // spaced\n' >"$work/t/corvane/device/Model.h"
expect fail upward_include_spaced "device/Model.h includes shell/Window.h"

tree
printf '#include "shell/Window.h"\n' >"$work/t/corvane/device/Model.cpp"
echo 'include device/Model.cpp shell/Window.h' >"$work/t/scripts/layers-allowed.txt"
expect pass listed_exception

tree
printf '#include "shell/Window.h"\n' >"$work/t/corvane/device/Other.cpp"
echo 'include device/Model.cpp shell/Window.h' >"$work/t/scripts/layers-allowed.txt"
expect fail exception_for_another_file "device/Other.cpp includes shell/Window.h"

tree
echo 'void install() { hooks.openWindow = nullptr; }' >"$work/t/corvane/shell/Window.cpp"
echo 'hook device shell openWindow shell/Window.cpp' >"$work/t/scripts/layers-allowed.txt"
expect pass hook_installed
echo 'void install() {}' >"$work/t/corvane/shell/Window.cpp"
expect fail hook_no_longer_installed "does not install it"
echo 'hook shell device openWindow device/Model.h' >"$work/t/scripts/layers-allowed.txt"
expect fail hook_pointing_down "is not a layer below"

# The real tree.
if bash "$check" "$1"; then
  echo "PASS real_tree"
  passed=$((passed + 1))
else
  echo "FAIL real_tree"
  failures=$((failures + 1))
fi

echo "$passed passed, $failures failed"
[ $failures -eq 0 ]
