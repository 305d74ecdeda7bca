# Sourced by test.sh: a small filesystem of its own for the whole-program test of saving the
# presets to a full disk. Mounted only where the machine allows it (root, or the right to
# mount); elsewhere that test skips itself and says why.
SMALL_DISK_DIR=""

mount_small_disk() {
    local dir=$1
    mkdir -p "$dir" || return 1
    if ! mountpoint -q "$dir" && ! mount -t tmpfs -o size=16m tmpfs "$dir" 2>/dev/null; then
        echo "note: no small filesystem could be mounted at $dir; the full-disk test will be skipped" >&2
        return 1
    fi
    SMALL_DISK_DIR=$dir
    export TINTWELL_FULL_DISK_DIR="Z:$dir"
}

unmount_small_disk() {
    if [ -n "$SMALL_DISK_DIR" ]; then
        umount "$SMALL_DISK_DIR" 2>/dev/null || umount -l "$SMALL_DISK_DIR" 2>/dev/null
        SMALL_DISK_DIR=""
    fi
}
