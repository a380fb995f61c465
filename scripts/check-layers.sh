#!/usr/bin/env bash
# Checks that the source folders include one another only downwards.
# The table below is the one statement of the layers (docs/architecture.md draws it):
# each folder, the folders it may include besides itself, and whether it may use Qt.
# A file belongs to the longest folder of the table that starts its path; a folder
# missing from the table is an error, so a new folder must be placed here first.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder             qt   may include
table=$(cat <<'TABLE'
platform             std  -
platform/qt          qt   platform
app/common           std  platform
plan                 std  platform app/common
calc                 std  platform app/common plan
settings/report_fonts std -
settings             std  platform app/common plan settings/report_fonts
reports/engine       std  platform app/common
reports/generate     std  platform app/common plan calc settings/report_fonts reports/engine
app/widgets          qt   platform platform/qt app/common plan calc settings
app/help             qt   platform platform/qt app/common app/widgets
reports/render       qt   platform platform/qt app/common reports/engine app/widgets
reports/preview      qt   platform platform/qt app/common settings reports/engine reports/render app/widgets app/help
reports/status       qt   platform platform/qt app/common plan calc settings reports/engine reports/generate reports/render reports/preview app/widgets app/help
reports/config       qt   platform platform/qt app/common plan calc settings reports/engine reports/generate reports/render reports/preview reports/status app/widgets app/help
reports/select       qt   platform platform/qt app/common plan calc settings reports/engine reports/generate reports/render reports/preview reports/status app/widgets app/help reports/config
ui/forms             qt   platform platform/qt app/common plan calc settings app/widgets app/help
ui/debt_entry        qt   platform platform/qt app/common plan calc settings app/widgets app/help ui/forms
ui/open_save         qt   platform platform/qt app/common plan calc settings app/widgets app/help ui/forms
ui/budget            qt   platform platform/qt app/common plan calc settings app/widgets app/help ui/forms
ui/extra_payments    qt   platform platform/qt app/common plan calc settings app/widgets app/help ui/forms
ui/what_if           qt   platform platform/qt app/common plan calc settings reports/engine reports/render app/widgets app/help ui/forms
ui/compare_methods   qt   platform platform/qt app/common plan calc settings app/widgets app/help ui/forms
ui/backup            qt   platform platform/qt app/common plan app/widgets
ui/password          qt   platform platform/qt app/common plan calc settings app/widgets app/help ui/forms
ui/prefs             qt   platform platform/qt app/common plan calc settings settings/report_fonts app/widgets app/help ui/forms
ui/splash            qt   platform platform/qt app/common app/widgets
ui/about             qt   platform platform/qt app/common app/widgets
ui/monitor           qt   platform platform/qt app/common plan settings app/widgets
ui                   qt   platform platform/qt app/common plan calc settings reports/engine reports/generate app/widgets app/help ui/forms ui/debt_entry ui/open_save ui/budget ui/extra_payments ui/compare_methods
app/crash            qt   platform platform/qt app/common
app/debtplan         qt   platform platform/qt app/common plan calc settings reports/engine reports/generate reports/render
app                  qt   platform platform/qt app/common plan calc settings reports/engine reports/generate reports/render reports/preview reports/status reports/config reports/select app/widgets app/help app/debtplan ui ui/forms ui/debt_entry ui/open_save ui/budget ui/extra_payments ui/what_if ui/compare_methods ui/backup ui/password ui/prefs ui/splash ui/about ui/monitor app/crash
prefs_location       qt   platform platform/qt app/common settings app/widgets
uninstall            qt   platform platform/qt
TABLE
)

declare -A kind allowed
folders=()
while read -r folder qt rest; do
  [ -n "$folder" ] || continue
  kind[$folder]=$qt
  allowed[$folder]=" $folder ${rest//-/} "
  folders+=("$folder")
done <<<"$table"

# The longest folder of the table that starts the given path (relative to src/).
owner() {
  local path=$1 best="" f
  for f in "${folders[@]}"; do
    if [[ $path == "$f"/* ]] && [ ${#f} -gt ${#best} ]; then best=$f; fi
  done
  printf '%s' "$best"
}

failures=0
fail() { echo "check-layers: $*" >&2; failures=$((failures + 1)); }

while IFS= read -r file; do
  rel=${file#src/}
  from=$(owner "$rel")
  if [ -z "$from" ]; then
    fail "$file: its folder is not in the layer table of scripts/check-layers.sh"
    continue
  fi
  while IFS=: read -r line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      [[ $target == */* ]] || continue   # a header beside the file
      to=$(owner "$target")
      if [ -z "$to" ]; then
        [ -e "src/$target" ] && fail "$file:$line: includes $target, whose folder is not in the table"
        continue
      fi
      [[ ${allowed[$from]} == *" $to "* ]] ||
        fail "$file:$line: $from may not include $target ($to is not below it)"
    elif [[ ${kind[$from]} == std && $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z/]*)[.h]*\> ]]; then
      fail "$file:$line: $from uses the standard library only, but includes <${BASH_REMATCH[1]}>"
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures include(s) against the layers" >&2
  exit 1
fi
echo "check-layers: every include runs downwards"
