#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Corvane and runs the whole test suite;
# then builds it a second time with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer and runs the suite again. Any report fails the run.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup-debian.sh"
"$top/scripts/check-format.sh"
"$top/scripts/check-translations.sh"
"$top/scripts/check-layers.sh"
"$top/scripts/build.sh"
build="${CORVANE_BUILD_DIR:-$top/build}"
export QT_QPA_PLATFORM=offscreen
unset QT_MEDIA_BACKEND
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"

# The sanitizer run: its own build folder, built as in/by build.sh with the same
# parallel build.
asan="${CORVANE_ASAN_BUILD_DIR:-$top/build-asan}"
cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON >/dev/null
cmake --build "$asan" --parallel "$(nproc)"
# Every report stops the program that made it with a failing exit code; leaks are
# reported when a program ends. The suppressions cover leaks inside third-party
# libraries only (each is explained in the file).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$top/scripts/sanitizer-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$top/scripts/sanitizer-undefined.supp"
# Cases whose verdict is a speed race rather than a memory check name this keyword in
# a BLACKLIST file beside their test, with the reason; they still run here.
export QTEST_ENVIRONMENT=sanitizer
# Left out here, and only here: the two tests that run QtWebEngine pages. Chromium
# inside libQt6WebEngineCore deletes objects through mismatched operators and leaves
# its own allocations at exit (reported from the library's frames, none of ours),
# and the pop-up program's page runs in QtWebEngine's own helper processes, which
# are not built with the sanitizers.
skip='^(tst_PopupWindow|tst_BellwickProcess)$'
# The tests that bring up Qt Multimedia (GStreamer, PulseAudio, ALSA, OpenAL) run here
# with the address and undefined-behaviour checks but without the leak check: at exit
# LeakSanitizer's tracer crashes while it stops that back end's threads, and those
# libraries leave allocations of their own (from GLib's start-up, GStreamer's device
# providers and libpulse; the fast unwinder cannot follow their frames to name them).
# The device tree pane holds the media preview, so its tests bring up the back end too, as
# do the message, ringtone, repair review and item editor previews (the item editor starts
# its preview when it opens, so the conversion page, its sources and dialog tests meet
# it too).
audio='^(tst_ApplicationSession|tst_QFFPreviewWrapper|tst_MainWindow|tst_MainWindowMenus|tst_GermanMainWindow|tst_MediaPreviewPane|tst_MediaPreviewOnDevice|tst_PreviewPlayback|tst_MediaPreviewPlayback|tst_DevicecapacityForm|tst_DeviceTreeForm|tst_DeviceTreeOnDevices|tst_SmsPlayHelper|tst_RingtoneEditorForm|tst_RepairReview|tst_EditDialogPreview|tst_Watermark|tst_ConversionDialogs|tst_FfVideoForm|tst_ConversionListSources|tst_ConversionPageToDevice)$'
cd "$asan"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -E "$skip|$audio" "$@"
ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -R "$audio" "$@"
