#!/usr/bin/env bash
# Installs the programs into a temporary prefix, checks what a desktop needs of them, then
# starts the installed clinic program with an empty home on a virtual display and uses it as
# a user would: it creates its database, opens the record window and makes a backup.
# ctest skips it (77) where a tool is missing; scripts/setup installs them all.
set -euo pipefail
build=$(cd "$1" && pwd)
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

for tool in desktop-file-validate appstreamcli Xvfb xdotool unzip; do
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
    share/doc/quorval/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -z "$(find "$prefix/share/quorval" -name '.*')" ] || fail "hidden files among the resources"
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

# The Debian package and what it needs at run time.
(cd "$build" && cpack -B "$work/package" >/dev/null)
depends=$(dpkg-deb -f "$work"/package/quorval_*.deb Depends)
for package in libqt6widgets6 libqt6charts6 libsqlite3-0 libmdb3 fonts-liberation2 zip xdg-utils; do
  case ", $depends," in *", $package"[\ ,]*) ;; *) fail "the package does not depend on $package: $depends" ;; esac
done
[ "$(dpkg-deb -f "$work"/package/quorval_*.deb Recommends)" = "libreoffice-writer, libreoffice-l10n-pt-br, hunspell-pt-br" ] ||
  fail "no LibreOffice Writer in Portuguese with its dictionary recommended"
dpkg-deb -c "$work"/package/quorval_*.deb >"$work/contents"
grep -q ' ./usr/bin/quorval$' "$work/contents" || fail "quorval is not in the package"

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

# The first visible window whose title matches, waited for.
window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return; fi
    kill -0 "$program_pid" 2>/dev/null || fail "quorval ended while waiting for '$1': $(cat "$work/quorval.log")"
    sleep 0.2
  done
  fail "no window '$1'"
}
# Keys typed into the window whose title matches.
keys() {
  local id
  id=$(window "$1")
  shift
  xdotool windowfocus --sync "$id"
  sleep 0.3
  xdotool key --delay 80 "$@"
}
type_text() {
  local id
  id=$(window "$1")
  xdotool windowfocus --sync "$id"
  sleep 0.3
  xdotool type --delay 50 "$2"
}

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
