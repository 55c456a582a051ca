#!/usr/bin/env bash
# Fails when a language the program offers is not whole: every text of the sources
# (framework, corvane and bellwick, as lupdate finds them) needs a finished translation
# in one of the language's files product/language/<code>/*_<code>.ts, and no file of
# the language may hold an unfinished entry or one that loses a placeholder (%1) of its
# source. English is the language of the sources and needs no translation; the files
# of Qt's own texts (qt_<code>.ts) are left out.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
if [ ! -x "$lupdate" ]; then
  echo "translations: $lupdate not found (Debian package qt6-l10n-tools)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$top"
# The folders the sources name their includes from, so that lupdate finds each class's
# declaration (a Q_DECLARE_TR_FUNCTIONS there names the class's context).
includes=(-I "$top/corvane" -I "$top/framework/core" -I "$top/framework/ui")
"$lupdate" -silent -locations none -no-obsolete "${includes[@]}" framework corvane bellwick -ts "$work/sources.ts" >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}

status=0
for dir in product/language/*/; do
  code="$(basename "$dir")"
  [ "$code" = "en" ] && continue
  mapfile -t files < <(find "$dir" -maxdepth 1 -name "*_${code}.ts" ! -name "qt_${code}.ts" | sort)
  python3 - "$code" "$work/sources.ts" "${files[@]}" <<'EOF' || status=1
import re
import sys
import xml.etree.ElementTree as ET

code, sources, files = sys.argv[1], sys.argv[2], sys.argv[3:]
placeholder = re.compile(r"%(\d+|n)")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            yield (name, source, comment), message


def translations(message):
    element = message.find("translation")
    if element is None:
        return None
    if message.get("numerus") == "yes":
        return [form.text or "" for form in element.iter("numerusform")]
    return [element.text or ""]


def describe(key):
    name, source, comment = key
    text = source.replace("\n", "\\n")
    return f"{name}: \"{text}\"" + (f" ({comment})" if comment else "")


finished = set()
reported = set()
faults = []
for path in files:
    for key, message in messages(path):
        element = message.find("translation")
        kind = element.get("type") if element is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            continue
        texts = translations(message)
        if kind == "unfinished" or not texts or not all(t.strip() for t in texts):
            faults.append(f"{path}: unfinished: {describe(key)}")
            reported.add(key)
            continue
        wanted = set(placeholder.findall(key[1]))
        if any(set(placeholder.findall(t)) != wanted for t in texts):
            faults.append(f"{path}: placeholders differ from the source: {describe(key)}")
            reported.add(key)
            continue
        finished.add(key)

missing = [key for key, _ in messages(sources) if key not in finished and key not in reported]
for key in missing:
    faults.append(f"no translation in product/language/{code}/: {describe(key)}")
if faults:
    print(f"translations: language {code} is not whole ({len(faults)} faults):")
    for fault in faults:
        print("  " + fault)
    print(f"Add the texts to your area's product/language/{code}/<area>_{code}.ts and translate every entry:")
    print(f"  /usr/lib/qt6/bin/lupdate -locations none -no-obsolete -I \"$PWD/corvane\" -I \"$PWD/framework/core\" "
          f"-I \"$PWD/framework/ui\" <folders> -ts product/language/{code}/<area>_{code}.ts")
    sys.exit(1)
print(f"translations: language {code} translates all {len(set(k for k, _ in messages(sources)))} texts")
EOF
done
exit "$status"
