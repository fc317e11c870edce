#!/usr/bin/env bash
# Checks that a program file, skin included, stays under a size. Arguments: the file, the limit
# in bytes.
set -u
size=$(stat -c %s "$1")
echo "$(basename "$1"): $size bytes, limit $2"
[ "$size" -lt "$2" ]
