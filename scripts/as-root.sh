# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
# shellcheck shell=bash
# Sourced by the scripts that change the machine (packages, apt's sources).

# Whether this script can act as root: it is root, or sudo is there.
can_act_as_root() { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; }

# as_root COMMAND...: runs COMMAND as root, through sudo unless this is root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "zorvick: this needs root, and there is no sudo: $*" >&2
    return 1
  fi
}

# apt_get ARGUMENTS...: apt-get as root, without questions. Another install (an
# unattended upgrade, a second clone's set-up) holds the package manager's lock
# for a while: it waits for it, up to 15 minutes, and says so, rather than fail.
apt_get() {
  if command -v fuser >/dev/null && fuser /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock >/dev/null 2>&1; then
    echo "Waiting for another package install to finish (the lock of dpkg and apt)" >&2
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
