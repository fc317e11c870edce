#!/usr/bin/env bash
# Runs formc (the command given as arguments) on the sample description: compiling, dumping and
# compiling the dump again give the same bytes; the layout lists the components' rectangles; the
# stored items list their files and levels; items taken apart leave the rest as it was, each part
# with the store's figures of its own items; bad input fails with status 1 and a message.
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
# Takes the items named *@2x out of NAME.txt compiled, and compares the parts with NAME-kept.txt
# and NAME-apart.txt compiled.
check_apart() {
  local name=$1
  shift
  "$@" compile "$work/$name.txt" "$work/$name.bin" || fail "compiling the $name"
  "$@" apart "$work/$name.bin" @2x "$work/$name-kept.bin" "$work/$name-apart.bin" ||
    fail "taking the items of the $name apart"
  for part in kept apart; do
    "$@" compile "$work/$name-$part.txt" "$work/$name-$part-expected.bin" ||
      fail "compiling the $name's $part text"
    cmp -s "$work/$name-$part.bin" "$work/$name-$part-expected.bin" ||
      fail "the $name's $part part is: $("$@" dump "$work/$name-$part.bin" | tr '\n' ' ')"
  done
}
store menu menu@2x min0 min0@2x >"$work/store.txt"
store menu min0 >"$work/store-kept.txt"
printf 'object Store: TStore\n  Items = <\n    item\n      Name = %s\n    end\n    item\n      Name = %s\n    end>\nend\n' \
  "'menu@2x'" "'min0@2x'" >"$work/store-apart.txt"
check_apart store "$@"

# A store's figures: each part carries those of its own items, as the store computes them (the
# sums of the items' FileSize and of the bytes that their data hold, after the payload's count,
# and the ratio of the two), whatever the whole one said.
figures() {
  printf '    OriginalSize = %s\n    Ratio = %s\n    Size = %s\n    Items = <' "$1" "'$2'" "$3"
  shift 3
  for item in "$@"; do
    IFS=: read -r name size payload <<<"$item"
    printf '\n      item\n        Name = %s\n        FileSize = %s\n        StoredItem = { %s }\n      end' \
      "'$name'" "$size" "$payload"
  done
  printf '>\n'
}
in_form() { printf 'object Main: TForm\n  object Store: TStore\n%s\n    Left = 1\n  end\nend\n' "$1"; }
menu=menu:100:050000000102030405
menu2x=menu@2x:400:0A00000000010203040506070809
min0=min0:50:03000000AABBCC
min02x=min0@2x:200:06000000010203040506
in_form "$(figures 1 x 1 "$menu" "$menu2x" "$min0" "$min02x")" >"$work/figured.txt"
in_form "$(figures 150 5,33% 8 "$menu" "$min0")" >"$work/figured-kept.txt"
printf 'object Store: TStore\n%s\nend\n' "$(figures 600 2,67% 16 "$menu2x" "$min02x")" \
  >"$work/figured-apart.txt"
check_apart figured "$@"
in_form "$(figures 1 x 1 menu:1:05000000AA "menu@2x:1:01000000BB")" >"$work/short.txt"
"$@" compile "$work/short.txt" "$work/short.bin" || fail "compiling the store of a short payload"
"$@" apart "$work/short.bin" @2x "$work/kept.bin" "$work/apart.bin" 2>"$work/message"
[ $? -eq 1 ] && grep -q "a StoredItem payload shorter than its count" "$work/message" ||
  fail "no message for a payload shorter than its count: $(cat "$work/message")"
"$@" apart "$work/store.bin" @3x "$work/kept.bin" "$work/apart.bin" 2>"$work/message"
[ $? -eq 1 ] && grep -q "no items named \*@3x" "$work/message" ||
  fail "no message for nothing to take apart: $(cat "$work/message")"
"$@" apart "$work/store.bin" @2x "$work/kept.bin" 2>/dev/null
[ $? -eq 2 ] || fail "apart without its fourth argument did not give status 2"

# The stored items of a text, wherever its store lies: each item's bitmap, level (the store's
# default where it names none) and payload file, none of them read; other collections are not
# stored items. An item without its files, or with a level the store has not, is refused.
stored() {
  printf 'object Main: TForm\n  object Panel: TPanel\n    object Store: TDane\n'
  printf '      StoredItems = <%s>\n    end\n  end\n' "$1"
  printf '  object Other: TSampleControl\n    Items = <\n      item\n        Tag = 1\n      end>\n'
  printf '  end\nend\n'
}
item() { printf '\n        item%s\n        end' "$(printf '\n          %s' "$@")"; }
items() {
  "$@" items "$work/items.txt" >"$work/items" 2>"$work/message" || echo "status $?"
  tr -d '\r' <"$work/items" | paste -sd ' '
}
stored "$(item 'Compression = clMax' "FileName = 'a.bmp'" "StoredItem = file 'a.payload'")$(
  item "Name = 'b'" "FileName = 'b b.bmp'" "StoredItem = file 'b.payload'")" >"$work/items.txt"
expected="a.bmp|clMax|a.payload b b.bmp|clDefault|b.payload"
[ "$(items "$@")" = "$expected" ] || fail "the items are '$(items "$@")', not '$expected'"
while IFS=: read -r message first second third; do
  stored "$(item "$first" "$second" ${third:+"$third"})" >"$work/items.txt"
  "$@" items "$work/items.txt" >/dev/null 2>"$work/message"
  [ $? -eq 1 ] && grep -q "items.txt: $message" "$work/message" ||
    fail "no message '$message' for '$first' '$second': $(cat "$work/message")"
done <<'CASES'
an item without its FileName or StoredItem file:Name = 'a':StoredItem = file 'a.payload'
an item without its FileName or StoredItem file:FileName = 'a.bmp':Tag = 1
an item without its FileName or StoredItem file:FileName = 'a.bmp':StoredItem = { 00 }
Invalid property value:Compression = clHuge:FileName = 'a.bmp':StoredItem = file 'a.payload'
CASES
"$@" items "$sample/sample.txt" 2>"$work/message" >/dev/null
[ $? -eq 1 ] && grep -q "sample.txt: no stored items" "$work/message" ||
  fail "no message for a text without stored items: $(cat "$work/message")"
"$@" items "$sample/sample.txt" extra 2>/dev/null
[ $? -eq 2 ] || fail "items with a second argument did not give status 2"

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
