#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the layout, the
# link bin/debt that must still find the program folder, both programs' --version,
# debtplan on the installed sample plans, and the desktop entry and AppStream file checked
# by their validators.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
debt_pid=
cleanup() {
  if [ -n "$debt_pid" ]; then kill -TERM "$debt_pid" 2>/dev/null || true; wait "$debt_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install test: $*" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=0

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# The program folder and what reaches it.
id=com.quorvale.debt
for f in lib/debt/debt lib/debt/sweepel lib/debt/debt-prefs-location bin/debtplan; do
  [ -f "$prefix/$f" ] && [ -x "$prefix/$f" ] || fail "$f is missing or not executable"
done
for f in lib/debt/Debts4SampleData.dat lib/debt/help/Contents.htm \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/man/man1/debt.1 share/man/man1/debtplan.1; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
[ -L "$prefix/bin/debt" ] || fail "bin/debt is not a link"
[ "$(readlink "$prefix/bin/debt")" = ../lib/debt/debt ] || fail "bin/debt does not lead to lib/debt/debt by a relative link"

# Command lines.
[ "$("$prefix/bin/debt" --version)" = "debt $version" ] || fail "debt --version"
[ "$("$prefix/bin/debtplan" --version)" = "debt $version" ] || fail "debtplan --version"
plans=$("$prefix/bin/debtplan" list "$prefix/lib/debt/Debts4SampleData.dat") || fail "debtplan list failed"
[[ $plans == 0$'\t'* ]] || fail "debtplan list printed: $plans"

# The desktop files pass their validators.
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log" >&2; fail "AppStream file"; }
exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = "Exec=debt" ] || fail "desktop entry starts $exec_line"

# Started through bin/debt, the program finds its program folder: a new user's data file is
# the sample file copied from there.
home=$work/home
mkdir -p "$home" "$work/run" "$work/xdg"
chmod 700 "$work/run"
(
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_DOCUMENTS_DIR XDG_DESKTOP_DIR
  export HOME=$home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_DIRS=$work/xdg QT_QPA_PLATFORM=offscreen
  exec "$prefix/bin/debt" >"$work/debt.log" 2>&1
) &
debt_pid=$!
data=$home/.local/share/Quorvale/Debts4.dat
for _ in $(seq 600); do
  [ -f "$data" ] && [ -e "$work/run/QX1wGuXt-M" ] && break
  kill -0 "$debt_pid" 2>/dev/null || { cat "$work/debt.log" >&2; fail "debt ended on its own"; }
  sleep 0.1
done
[ -f "$data" ] || { cat "$work/debt.log" >&2; fail "no data file: the program did not find the sample beside it"; }
cmp -s "$data" "$prefix/lib/debt/Debts4SampleData.dat" || fail "the data file is not the sample file"
kill -TERM "$debt_pid"
status=0
wait "$debt_pid" || status=$?
debt_pid=
[ "$status" -eq 0 ] || { cat "$work/debt.log" >&2; fail "debt ended with status $status after SIGTERM"; }
echo "install test: the installed tree works"
