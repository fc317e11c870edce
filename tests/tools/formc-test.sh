#!/usr/bin/env bash
# Runs formc (the command given as arguments) on the sample description: compiling, dumping and
# compiling the dump again give the same bytes; the layout lists the components' rectangles; items
# taken apart leave the rest as it was; bad input fails with status 1 and a message.
set -u
sample=$(dirname "$0")/formc-sample
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

"$@" compile "$sample/sample.txt" "$work/first.bin" || fail "compiling the sample"
"$@" dump "$work/first.bin" "$work/dump.txt" || fail "dumping the compiled sample"
"$@" compile "$work/dump.txt" "$work/second.bin" || fail "compiling the dump"
cmp -s "$work/first.bin" "$work/second.bin" || fail "the dump compiles to other bytes"
grep -q "Payload = {" "$work/dump.txt" || fail "the dump has no payload"
head -c 4 "$work/first.bin" | grep -q '^RWD1$' || fail "no signature"

# The layout of the text and of its binary form: the children's rectangles, and a key's token
# beside a key's; files not needed. (A Windows console ends its lines with CR LF.)
layout() { "$@" layout "$file" | tr -d '\r' | paste -sd '|'; }
expected="Panel 12 0 0 0|PkZnak 3 4 5 6 +-"
file=$sample/sample.txt
[ "$(layout "$@")" = "$expected" ] || fail "the text's layout is '$(layout "$@")', not '$expected'"
file=$work/first.bin
[ "$(layout "$@")" = "$expected" ] || fail "the binary's layout is '$(layout "$@")', not '$expected'"
sed 's/payload.bin/missing.bin/' "$sample/sample.txt" >"$work/no-file.txt"
"$@" layout "$work/no-file.txt" >/dev/null || fail "the layout of a text whose file is missing"

# Items taken apart: the description without them, and their component with them alone.
store() {
  printf 'object Main: TForm\n  Caption = %s\n  object Store: TStore\n    Left = 1\n    Items = <' "'x'"
  for name in "$@"; do printf '\n      item\n        Name = %s\n      end' "'$name'"; done
  printf '>\n  end\nend\n'
}
store menu menu@2x min0 min0@2x >"$work/store.txt"
store menu min0 >"$work/kept.txt"
printf 'object Store: TStore\n  Items = <\n    item\n      Name = %s\n    end\n    item\n      Name = %s\n    end>\nend\n' \
  "'menu@2x'" "'min0@2x'" >"$work/apart.txt"
"$@" compile "$work/store.txt" "$work/store.bin" || fail "compiling the store"
"$@" apart "$work/store.bin" @2x "$work/kept.bin" "$work/apart.bin" || fail "taking the items apart"
for part in kept apart; do
  "$@" compile "$work/$part.txt" "$work/$part-expected.bin" || fail "compiling the $part text"
  cmp -s "$work/$part.bin" "$work/$part-expected.bin" ||
    fail "the $part part is: $("$@" dump "$work/$part.bin" | tr '\n' ' ')"
done
"$@" apart "$work/store.bin" @3x "$work/kept.bin" "$work/apart.bin" 2>"$work/message"
[ $? -eq 1 ] && grep -q "no items named \*@3x" "$work/message" ||
  fail "no message for nothing to take apart: $(cat "$work/message")"
"$@" apart "$work/store.bin" @2x "$work/kept.bin" 2>/dev/null
[ $? -eq 2 ] || fail "apart without its fourth argument did not give status 2"

printf 'object T\n  P = [a b]\nend\n' >"$work/bad.txt"
"$@" compile "$work/bad.txt" "$work/bad.bin" 2>"$work/message"
[ $? -eq 1 ] || fail "bad text did not give status 1"
grep -q "line 2: ',' expected" "$work/message" || fail "no message for bad text: $(cat "$work/message")"
printf 'RWD1\001T' >"$work/short.bin"
"$@" dump "$work/short.bin" 2>"$work/message" >/dev/null
[ $? -eq 1 ] || fail "a cut-short binary did not give status 1"
# Where it ends and what was to come there, as a line number says it for the text.
grep -q "short.bin: byte 6 of 6: Stream read error: the name of an object of class T expected" \
  "$work/message" || fail "the message for a cut-short binary: $(cat "$work/message")"
"$@" frobnicate 2>/dev/null
[ $? -eq 2 ] || fail "a bad command did not give status 2"

echo "formc: $failures failed"
[ "$failures" -eq 0 ]
