#!/usr/bin/env bash
# Makes the .deb with cpack and looks inside as dpkg would: its name, the dependencies
# (libraries found by dpkg-shlibdeps, the report fonts named), the files at their places
# under /usr, and debtplan from the unpacked package reading the sample plans.
#   package_test.sh BUILD_DIR VERSION
# Ends with 77 (skipped) where cpack or the dpkg tools are missing.
set -euo pipefail
build=$1
version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "package test: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }
export ASAN_OPTIONS=detect_leaks=0

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/debt_"$version"_*.deb)
[ -f "${debs[0]}" ] || { ls "$work/out" >&2; fail "no debt_${version}_<arch>.deb"; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = debt ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for need in libc6 libqt6widgets6 libqt6gui6 libqt6printsupport6 fonts-wine fonts-liberation; do
  [[ $depends == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
# No maintainer scripts: dpkg's own triggers update the menu, icon and manual caches.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/control/$script" ] || fail "unexpected maintainer script $script"
done

dpkg-deb -c "$deb" >"$work/contents"
grep -q ' ./usr/bin/debt -> \.\./lib/debt/debt$' "$work/contents" || fail "no link /usr/bin/debt"
for f in usr/bin/debtplan usr/lib/debt/debt usr/lib/debt/sweepel usr/lib/debt/debt-prefs-location \
         usr/lib/debt/Debts4SampleData.dat \
         usr/lib/debt/help/Contents.htm usr/share/applications/com.quorvale.debt.desktop \
         usr/share/metainfo/com.quorvale.debt.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/com.quorvale.debt.svg usr/share/man/man1/debtplan.1; do
  grep -q " \./$f\$" "$work/contents" || fail "the package lacks /$f"
done

dpkg-deb -x "$deb" "$work/root"
plans=$("$work/root/usr/bin/debtplan" list "$work/root/usr/lib/debt/Debts4SampleData.dat") ||
  fail "debtplan from the package failed"
[[ $plans == 0$'\t'* ]] || fail "debtplan list printed: $plans"
echo "package test: $(basename "$deb") is complete"
