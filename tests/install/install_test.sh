#!/usr/bin/env bash
# Installs the programs into a temporary prefix, checks what a desktop needs of them, then
# starts the installed clinic program with an empty home on a virtual display and uses it as
# a user would: it creates its database, opens the record window and makes a backup.
# ctest skips it (77) where a tool is missing; scripts/setup installs them all.
# Arguments: the build folder, and the release's time (SOURCE_DATE_EPOCH) it was configured with.
set -euo pipefail
build=$(cd "$1" && pwd)
release_epoch=$2
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli Xvfb xdotool unzip lintian man file readelf dpkg-parsechangelog; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/quorval bin/gradix \
    share/quorval/TELAINICIAL.JPG share/quorval/BMP/LogotipoMenorFt.bmp share/quorval/kzn/ficha.kzn \
    share/applications/org.quorval.Quorval.desktop share/applications/org.quorval.Gradix.desktop \
    share/metainfo/org.quorval.Quorval.metainfo.xml share/metainfo/org.quorval.Gradix.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.quorval.Quorval.svg \
    share/icons/hicolor/scalable/apps/org.quorval.Gradix.svg \
    share/man/man1/quorval.1.gz share/man/man1/gradix.1.gz \
    share/doc/quorval/copyright share/doc/quorval/changelog.Debian.gz; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -z "$(find "$prefix/share/quorval" -name '.*')" ] || fail "hidden files among the resources"
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
for size in 48 64 128 256; do
  for id in org.quorval.Quorval org.quorval.Gradix; do
    icon=share/icons/hicolor/${size}x$size/apps/$id.png
    file "$prefix/$icon" | grep -q "PNG image data, $size x $size," || fail "$icon: $(file -b "$prefix/$icon")"
  done
done
# Compressed without a name or a time, so that they depend on their text alone.
for file in share/man/man1/quorval.1.gz share/man/man1/gradix.1.gz share/doc/quorval/changelog.Debian.gz; do
  [ "$(od -An -tu4 -j4 -N4 "$prefix/$file" | tr -d ' ')" = 0 ] || fail "$file carries a time"
done
for program in quorval gradix; do
  page=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$program.1.gz" 2>"$work/man.err")
  [ ! -s "$work/man.err" ] || fail "$program(1): $(cat "$work/man.err")"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT QUORVAL_DRIVE_ QUORVAL_PRINT_PDF XDG_DATA_HOME; do
    grep -q "$section" <<<"$page" || fail "$program(1) does not tell $section"
  done
done
grep -Eq "code +is +59417" <<<"$(MANWIDTH=200 man -l "$prefix/share/man/man1/quorval.1.gz" 2>/dev/null)" ||
  fail "quorval(1) does not tell the default access code"
head -n1 "$prefix/share/doc/quorval/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable form"

# The Debian package and what it needs at run time: the libraries with the versions their
# symbols need, and the programs the stand-ins hand documents to.
(cd "$build" && cpack -B "$work/package" >"$work/cpack.log" 2>&1) || fail "cpack: $(cat "$work/cpack.log")"
deb=$(echo "$work"/package/quorval_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in "libc6 (>= " "libstdc++6 (>= " "libqt6widgets6 (>= " "libqt6charts6 (>= " "libsqlite3-0 (>= " \
    "libmdb3 (>= " fonts-liberation2 zip xdg-utils; do
  case ", $depends," in *", $package"*) ;; *) fail "the package does not depend on $package: $depends" ;; esac
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "libreoffice-writer, libreoffice-l10n-pt-br, hunspell-pt-br" ] ||
  fail "no LibreOffice Writer in Portuguese with its dictionary recommended"
dpkg-deb -c "$deb" >"$work/contents"
grep -q ' ./usr/bin/quorval$' "$work/contents" || fail "quorval is not in the package"

# Its changelog names its version; every file carries the release's time, not the checkout's.
zcat "$prefix/share/doc/quorval/changelog.Debian.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -SVersion)" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "the changelog is not at the package's version"
dates=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
[ "$dates" = "$(date -u -d "@$release_epoch" '+%F %T')" ] || fail "files dated otherwise than the release: $dates"

# The programs go stripped, their debug information into the -dbgsym package by build ID.
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
ddeb=$(echo "$work"/package/quorval-dbgsym_*.ddeb)
dpkg-deb -c "$ddeb" >"$work/debug-contents"
for program in quorval gradix; do
  id=$(readelf -n "$work/unpacked/usr/bin/$program" | sed -n 's/.*Build ID: //p')
  [ -n "$id" ] || fail "$program has no build ID"
  grep -q " ./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug$" "$work/debug-contents" ||
    fail "no debug information for $program in $(basename "$ddeb")"
  sections=$(readelf -S "$work/unpacked/usr/bin/$program")
  ! grep -q ' \.\(debug_info\|symtab\|comment\) ' <<<"$sections" || fail "$program is not stripped"
done

# --help and --version answer over a terminal without a display, and tell the release's date
# that the AppStream metadata gives.
release_date=$(date -u -d "@$release_epoch" +%F)
upstream_version=$(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')
for program in quorval gradix; do
  help=$(env -i HOME="$work" PATH=/usr/bin:/bin "$prefix/bin/$program" --help) || fail "$program --help failed"
  grep -q "^Usage: $program " <<<"$help" || fail "$program --help: $help"
  version=$(env -i HOME="$work" PATH=/usr/bin:/bin "$prefix/bin/$program" --version) || fail "$program --version failed"
  [ "$version" = "$program $upstream_version ($release_date)" ] || fail "$program --version: $version"
done
for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
  grep -q "<release version=\"$upstream_version\" date=\"$release_date\"/>" "$metainfo" || fail "$metainfo: not released on $release_date"
done

# What a Debian packager checks: no error, no warning, no hardening missing.
lintian --pedantic --display-info --fail-on error,warning "$deb" "$ddeb" >"$work/lintian" 2>&1 ||
  fail "lintian: $(cat "$work/lintian")"
! grep -E '^I: .*(hardening-|binary-has-unneeded-section)' "$work/lintian" || fail "lintian: $(cat "$work/lintian")"

# The installed program on its own display, with nothing but an empty home.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"
home=$work/home
mkdir -p "$home"
export DISPLAY=$display
env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$display" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
  "$prefix/bin/quorval" >"$work/quorval.log" 2>&1 &
program_pid=$!
program_log=$work/quorval.log
# shellcheck source=../support/desktop_keys.sh
source "$(dirname "$0")/../support/desktop_keys.sh"

program_folder="$home/.local/share/quorval/drives/c/Arquivos de programas/Quorval"
keys "QUORVAL.MDB$" Tab space                        # Não: an empty database
keys "^Quorval$" Return                              # "Criado banco de dados QUORVAL.MDB"
[ -f "$program_folder/QUORVAL.MDB" ] || fail "no database in the program folder"
[ -f "$program_folder/TELAINICIAL.JPG" ] || fail "the program folder was not filled"
type_text "Valor do dólar" "5"
keys "Valor do dólar" Return
keys "cabeçalho para impressos" Tab space            # Não: no letterhead now

# The record window opens on the new database (its caption is checked by test_mainwindow).
keys "^Quorval$" alt+a c c
window "^Clientes$" >/dev/null

# A backup from the maintenance window, into C:\.
keys "^Quorval$" alt+m b
keys "^Manutenção$" alt+b
keys "QuorvalBackup.zip$" ctrl+a
type_text "QuorvalBackup.zip$" 'C:\'
keys "QuorvalBackup.zip$" Return
backup="$home/.local/share/quorval/drives/c/QuorvalBackup.zip"
for _ in $(seq 50); do [ -s "$backup" ] && break; sleep 0.2; done
[ "$(unzip -Z1 "$backup")" = QUORVAL.MDB ] || fail "the backup does not hold QUORVAL.MDB"

[ -z "$(find "$build" "$prefix" -iname 'QUORVAL.MDB' -print -quit)" ] || fail "a database inside the build or the prefix"
echo "ok: $program_folder/QUORVAL.MDB, backed up into C:\\QuorvalBackup.zip"
