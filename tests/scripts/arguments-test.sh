#!/usr/bin/env bash
# Every command that the README gives, with a command line it cannot take: each ends at once (none
# is left to hang) with the status given and a message that names what was wrong. Needs the native,
# win64 and win32 builds. (calc-keys and formc have tests of their own, on every build.)
set -u
source "$(dirname "$0")/check.sh"
cd "$root"

native=build/native
# One case: the status expected, a text its message must hold, and the command line. No X display:
# a windowed program must be refused, not left waiting for one.
refuses() {
  local status=$1 message=$2 actual=0
  shift 2
  timeout 120 env -u DISPLAY "$@" >"$work/out" 2>&1 </dev/null || actual=$?
  if [ "$actual" = 124 ]; then
    fail "'$*' did not end within 2 minutes"
  elif [ "$actual" != "$status" ] || ! grep -qF -- "$message" "$work/out"; then
    fail "'$*' ended with status $actual, not $status, saying: $(head -c 600 "$work/out")"
  fi
}

refuses 2 "scripts/build: which build?" scripts/build
refuses 2 "scripts/build: unknown build 'foo'" scripts/build foo
refuses 2 "scripts/build: unknown build 'foo'" scripts/build --quiet foo
refuses 2 "scripts/bench: unknown part 'foo'" scripts/bench foo
refuses 2 "scripts/bench: unknown arguments 'numbers web'" scripts/bench numbers web
refuses 2 "scripts/fuzz: SECONDS must be a whole number above 0, not '0'" scripts/fuzz 0
refuses 2 "scripts/fuzz: SECONDS must be a whole number above 0, not 'abc'" scripts/fuzz abc
refuses 2 "scripts/fuzz: unknown arguments '10 20'" scripts/fuzz 10 20
refuses 2 "scripts/soak: EVENTS must be a whole number above 0, not 'abc'" scripts/soak abc
refuses 2 "scripts/soak: SEED must be a whole number, not 'x'" scripts/soak 10 x
refuses 2 "scripts/soak: SEED must be a whole number, not '--x11'" scripts/soak 10 --x11
refuses 2 "scripts/soak: takes one of --x11 and --release, not '--release --x11'" scripts/soak --release --x11
refuses 2 "scripts/soak: takes one of --x11 and --release, not '--x11 --release'" scripts/soak --x11 --release
refuses 2 "scripts/soak: EVENTS must be a whole number above 0, not '0'" scripts/soak --release 0
refuses 2 "scripts/soak: SEED must be a whole number, not '--release'" scripts/soak 10 --release
refuses 2 "scripts/soak: unknown arguments '10 2 3'" scripts/soak --release 10 2 3
refuses 2 "scripts/run: unknown arguments '--frobnicate'" scripts/run --frobnicate
refuses 2 "scripts/run: unknown arguments '--web now'" scripts/run --web now
refuses 2 "scripts/run: unknown arguments '--x11 --web'" scripts/run --x11 --web
refuses 2 "scripts/run: unknown arguments '--release --x11'" scripts/run --release --x11
refuses 2 "scripts/release: unknown arguments 'a b'" scripts/release a b
refuses 2 "scripts/release: --sign takes a certificate and a key" scripts/release --sign README.md
refuses 2 "scripts/release: --sign takes a certificate and a key" scripts/release --sign
refuses 2 "scripts/release: no such certificate file: 'missing.pem'" scripts/release --sign missing.pem README.md
refuses 2 "scripts/release: no such key file: 'missing.key'" scripts/release --sign README.md missing.key
refuses 2 "scripts/release: no such certificate authority file: 'missing.pem'" \
  env SIGN_CA=missing.pem scripts/release --sign README.md README.md
refuses 2 "scripts/release: unknown arguments 'a b'" scripts/release --sign README.md README.md a b
refuses 2 "scripts/release: no such password file: 'missing.txt'" \
  env SIGN_PASSWORD_FILE=missing.txt scripts/release --sign README.md README.md
refuses 2 "scripts/sign: no such password file: 'missing.txt'" \
  env SIGN_PASSWORD_FILE=missing.txt scripts/sign README.md README.md README.md out
refuses 2 "scripts/sign: takes a certificate, a key, the file to sign and the signed file, not 'a b c'" \
  scripts/sign a b c
refuses 2 "scripts/sign: no such certificate file: 'missing.pem'" scripts/sign missing.pem README.md README.md out
refuses 2 "scripts/sign: no such key file: 'missing.key'" scripts/sign README.md missing.key README.md out
refuses 2 "scripts/sign: no such file to sign: 'missing.exe'" scripts/sign README.md README.md missing.exe out
refuses 1 "scripts/sign: osslsigncode could not sign 'README.md'" \
  scripts/sign README.md README.md README.md "$work/out.exe"
for script in test bootstrap check-tree draw-skin update-window-figures source-date \
  debian-source-list; do
  refuses 2 "scripts/$script: takes no arguments, not 'now'" "scripts/$script" now
done

refuses 2 "scripts/wine-run: which program?" scripts/wine-run
refuses 2 "scripts/wine-run: no such file: 'missing.exe'" scripts/wine-run missing.exe
refuses 2 "scripts/wine-run: 'README.md' is not a Windows program" scripts/wine-run README.md
# A Windows program for ARM64: the release's calc-keys.exe with its header's machine changed.
arm64=$work/arm64.exe
cp build/win32/tools/calc-keys/calc-keys.exe "$arm64"
header=$(od -An -t u4 -j 60 -N 4 "$arm64" | tr -d ' ')
printf '\x64\xaa' | dd of="$arm64" bs=1 seek=$((header + 4)) conv=notrunc status=none
refuses 2 "is a Windows program for another processor; only x86 ones run here" scripts/wine-run "$arm64"
refuses 1 "is a windowed program and there is no X display here" \
  scripts/wine-run build/win64/platform/win32/Liczmanek.exe

refuses 2 "usage: liczmanek-headless" "$native/platform/headless/liczmanek-headless" --png
refuses 2 "usage: formc" "$native/tools/formc/formc" compile
refuses 2 "usage: dane-pack" "$native/tools/dane-pack/dane-pack" clMax
refuses 2 "dane-pack: 'abc' is not a size in bytes" "$native/tools/dane-pack/dane-pack" --ratio abc 100
refuses 2 "dane-pack: '-1' is not a size in bytes" "$native/tools/dane-pack/dane-pack" --ratio 5 -1
refuses 2 "dane-pack: unknown compression level 'clHuge'" \
  "$native/tools/dane-pack/dane-pack" clHuge README.md "$work/payload"
refuses 1 "dane-pack: cannot read missing.bmp" \
  "$native/tools/dane-pack/dane-pack" clMax missing.bmp "$work/payload"

# The one script here that the README does not name, run as bootstrap runs it on a new machine.
scripts/debian-source-list >"$work/sources" || fail "scripts/debian-source-list failed"
grep -qx 'Types: deb-src' "$work/sources" || fail "scripts/debian-source-list printed: $(cat "$work/sources")"

finish arguments
