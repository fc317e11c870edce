#!/usr/bin/env bash
# Signs a release with a certificate authority and a code-signing certificate made here with
# openssl and checks it: osslsigncode accepts Liczmanek.exe (from the zip), the setup program and
# the two Windows Installer packages against that authority, and refuses each against another one,
# with one byte changed, or signed by another authority; the setup program and the packages carry
# the signed programs, and the setup program a signed uninstaller; the signed release made twice is the
# same bytes, and signing one file twice at one time too (with the key encrypted as well), at
# another time not; the signed program still runs under Wine (the smoke test), and the signed
# setup program installs it (the installer's test): Wine accepts any signature, so these show only
# that signing changed nothing. Without --sign the release is unsigned and says so.
set -u
source "$(dirname "$0")/../scripts/check.sh"
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# An authority NAME-ca.pem and a code-signing certificate NAME.pem with its key NAME.key.
make_signer() {
  local name=$1
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$name authority" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign \
    -keyout "$work/$name-ca.key" -out "$work/$name-ca.pem" 2>/dev/null &&
    openssl req -newkey rsa:2048 -nodes -subj "/CN=$name signer" \
      -keyout "$work/$name.key" -out "$work/$name.csr" 2>/dev/null &&
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
      >"$work/$name.ext" &&
    openssl x509 -req -in "$work/$name.csr" -CA "$work/$name-ca.pem" -CAkey "$work/$name-ca.key" \
      -CAcreateserial -days 2 -extfile "$work/$name.ext" -out "$work/$name.pem" 2>/dev/null
}
make_signer ours && make_signer other || { fail "openssl could not make the certificates"; finish signing; exit; }

# verify AUTHORITY FILE: osslsigncode's status.
verify() { osslsigncode verify -CAfile "$1" -in "$2" >/dev/null 2>&1; }
# A copy of FILE with the byte in its middle changed.
changed_copy() {
  python3 -c 'import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[len(data) // 2] ^= 0xFF
open(sys.argv[2], "wb").write(data)' "$1" "$2"
}

made=$(SIGN_CA=$work/ours-ca.pem "$root/scripts/release" --sign "$work/ours.pem" "$work/ours.key" \
  "$work/signed" 2>"$work/signed.log") || { fail "the signed release failed: $(cat "$work/signed.log")"; finish signing; exit; }
mapfile -t files <<<"$made"
zip=${files[0]} setup=${files[1]}
said="scripts/release: both Liczmanek.exe, the setup program and the two Windows Installer packages"
grep -qF "$said signed with $work/ours.pem" "$work/signed.log" ||
  fail "the signed release did not say so: $(cat "$work/signed.log")"
program=$work/Liczmanek.exe
unzip -p "$zip" Liczmanek.exe >"$program"

# The setup program carries the signed program and the uninstaller, signed too, beside NSIS's
# plug-ins, which are not.
mkdir "$work/carried"
python3 "$root/tests/release/setup-programs.py" "$setup" "$work/carried" || fail "the setup program cannot be read"
carried_signed=0 carries_program=false
for carried in "$work/carried"/*.exe; do
  ! verify "$work/ours-ca.pem" "$carried" || carried_signed=$((carried_signed + 1))
  ! cmp -s "$carried" "$program" || carries_program=true
done
$carries_program || fail "the setup program does not carry the signed Liczmanek.exe"
[ "$carried_signed" = 2 ] || fail "the setup program carries $carried_signed signed programs, not 2 (Liczmanek.exe, the uninstaller)"

# Each Windows Installer package carries its build's program signed at the release's time.
msi_x86=${files[3]} msi_x64=${files[4]}
for pair in "win32 $msi_x86" "win64 $msi_x64"; do
  read -r build package <<<"$pair"
  rm -rf "$work/extracted" && mkdir "$work/extracted"
  SIGN_CA=$work/ours-ca.pem "$root/scripts/sign" "$work/ours.pem" "$work/ours.key" \
    "$root/build/$build/platform/win32/Liczmanek.exe" "$work/expected.exe"
  msiextract -C "$work/extracted" "$package" >/dev/null 2>&1
  extracted=$(find "$work/extracted" -name Liczmanek.exe)
  cmp -s "$work/expected.exe" "${extracted:-/dev/null}" ||
    fail "$(basename "$package") does not carry the $build build's Liczmanek.exe signed"
done

# The byte changed is in the middle: in the program's code, and in the packages' compressed files,
# which take most of their bytes.
for file in "$program" "$setup" "$msi_x86" "$msi_x64"; do
  name=$(basename "$file")
  verify "$work/ours-ca.pem" "$file" || fail "$name does not verify against its authority"
  ! verify "$work/other-ca.pem" "$file" || fail "$name verifies against another authority"
  changed_copy "$file" "$work/changed"
  ! verify "$work/ours-ca.pem" "$work/changed" || fail "$name verifies with a byte changed"
  SIGN_CA=$work/other-ca.pem "$root/scripts/sign" "$work/other.pem" "$work/other.key" "$file" "$work/theirs" ||
    fail "$name could not be signed by another authority"
  ! verify "$work/ours-ca.pem" "$work/theirs" || fail "$name signed by another authority verifies against ours"
done

# Made again, the signed release is the same bytes (the setup program is made in a new folder).
made_again=$(SIGN_CA=$work/ours-ca.pem "$root/scripts/release" --sign "$work/ours.pem" "$work/ours.key" \
  "$work/again" 2>/dev/null) || fail "the signed release failed the second time"
mapfile -t again <<<"$made_again"
for index in 0 1 3 4; do
  cmp -s "${files[$index]}" "${again[$index]:-}" || fail "$(basename "${files[$index]}") signed again differs"
done

# scripts/sign checks what it signed: against another authority it fails and leaves no file.
status=0
SIGN_CA=$work/other-ca.pem "$root/scripts/sign" "$work/ours.pem" "$work/ours.key" "$program" \
  "$work/unchecked" >/dev/null 2>"$work/unchecked.log" || status=$?
[ "$status" = 1 ] && grep -qF "does not verify against '$work/other-ca.pem'" "$work/unchecked.log" &&
  [ ! -e "$work/unchecked" ] || fail "signing checked against another authority ended with status $status"

# The zip's program is the build's, signed at the release's time: the same bytes twice.
build_program=$root/build/win32/platform/win32/Liczmanek.exe
for copy in once twice; do
  SIGN_CA=$work/ours-ca.pem "$root/scripts/sign" "$work/ours.pem" "$work/ours.key" "$build_program" "$work/$copy"
done
cmp -s "$work/once" "$work/twice" || fail "signing twice at one time gave other bytes"
# The same key encrypted, its password read from a file: the same signature.
echo tajne >"$work/password"
openssl pkey -in "$work/ours.key" -aes256 -passout file:"$work/password" -out "$work/encrypted.key"
SIGN_PASSWORD_FILE=$work/password SIGN_CA=$work/ours-ca.pem \
  "$root/scripts/sign" "$work/ours.pem" "$work/encrypted.key" "$build_program" "$work/encrypted"
cmp -s "$work/once" "$work/encrypted" || fail "the encrypted key with its password gave another signature"
cmp -s "$work/once" "$program" || fail "the zip's program is not the build's signed at the release's time"
SOURCE_DATE_EPOCH=$((SOURCE_DATE_EPOCH + 1)) SIGN_CA=$work/ours-ca.pem \
  "$root/scripts/sign" "$work/ours.pem" "$work/ours.key" "$build_program" "$work/later"
! cmp -s "$work/once" "$work/later" || fail "signing at another time gave the same bytes"

made=$("$root/scripts/release" "$work/unsigned" 2>"$work/unsigned.log") || fail "the unsigned release failed"
grep -qF "scripts/release: unsigned (no --sign CERT KEY given)" "$work/unsigned.log" ||
  fail "the unsigned release did not say so: $(cat "$work/unsigned.log")"
mapfile -t files <<<"$made"
unzip -p "${files[0]}" Liczmanek.exe | cmp -s - "$build_program" || fail "the unsigned release's program is not the build's"
for index in 1 3 4; do
  ! verify "$work/ours-ca.pem" "${files[$index]}" || fail "the unsigned release's $(basename "${files[$index]}") is signed"
done

bash "$root/tests/win32/smoke-test.sh" "$program" "$root/build/win32/tests/win32/e2e-driver.exe" ||
  fail "the signed program did not pass the smoke test"
# The signed setup program installs the signed program, runs it and uninstalls, as the build's does.
version=$(sed -n 's/^project(Rachmistrzyk VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
maker=$(sed -n 's/^MAKER_NAME:STRING=//p' "$root/build/win32/CMakeCache.txt")
bash "$root/tests/installer/installer-test.sh" "$setup" "$root/build/win32/tests/installer/installer-probe.exe" \
  "$program" "$root/build/win32/resources/CZYTAJ.TXT" "$version" "$maker" ||
  fail "the signed setup program did not pass the installer's test"
finish signing
