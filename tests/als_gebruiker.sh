#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test again as an unprivileged user (nobody), for the cases about
# permissions that root passes by right:
#   als_gebruiker.sh <setpriv> <folder>... -- <test> [<arguments>...]
# Skipped (exit 77), with the reason, when this is not root (the first run was
# unprivileged already), or when that user cannot reach one of the folders: a
# checkout inside a folder closed to others (a home folder of mode 0700 or
# 0750, a folder from mktemp -d). setpriv itself may still start the test there,
# but not the helper programs the test starts, nor the files it reads.
set -u
if [ "$(id -u)" != 0 ]; then
  echo "skipped: not root, so the first run already ran unprivileged"
  exit 77
fi
setpriv=$1
shift
als() {
  "$setpriv" --reuid=65534 --regid=65534 --clear-groups "$@"
}
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  # Through sh: its own test runs without the rights setpriv started it with.
  if ! als sh -c '[ -r "$0" ] && [ -x "$0" ]' "$1"; then
    echo "skipped: the unprivileged user (uid 65534) cannot reach $1 (a folder above it is closed to others)"
    exit 77
  fi
  shift
done
shift
exec "$setpriv" --reuid=65534 --regid=65534 --clear-groups "$@"
