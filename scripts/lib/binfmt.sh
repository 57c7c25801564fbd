# shellcheck shell=bash disable=SC2034 # sin_binfmt is read by scripts/lib/cruzada.sh
# binfmt.sh -- the kernel's binfmt_misc entries that hand a foreign program to qemu, shared by
# the runs that use them at the same time: registrar ARCH... and desregistrar, each run under
# cerrado, the machine's lock; sin_binfmt then says why there are none. Sourced by scripts/lib/cruzada.sh.

# qemu's name for each architecture's processor, which names its binfmt entry too.
declare -A procesador=([arm64]=aarch64 [armhf]=arm [s390x]=s390x)

# The tests that start the built game as a child process need the kernel to hand a foreign
# program to qemu itself: binfmt_misc, with qemu-user-static's entries. Entries already there
# are used and left alone. Those registered here are listed in /tmp/vorma-binfmt, with every run
# that uses them, and the last run to end removes them again.
binfmt=/proc/sys/fs/binfmt_misc
estado=/tmp/vorma-binfmt

sin_binfmt=""
registrar() {
    mkdir -p "$estado"
    echo "$BASHPID" >>"$estado/usuarios"
    if [ ! -e "$binfmt/register" ]; then
        if ! mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null; then
            sin_binfmt="binfmt_misc cannot be mounted on this machine"
            return
        fi
        touch "$estado/montado"
    fi
    local arquitectura
    for arquitectura in "$@"; do
        local entrada=qemu-${procesador[$arquitectura]}
        [ -e "$binfmt/$entrada" ] && continue
        if ! cat "/usr/lib/binfmt.d/$entrada.conf" >"$binfmt/register" 2>/dev/null; then
            sin_binfmt="the kernel refused the binfmt_misc entry $entrada"
            return
        fi
        echo "$entrada" >>"$estado/registradas"
    done
}
desregistrar() {
    [ -f "$estado/usuarios" ] || return 0
    local pid quedan=()
    while read -r pid; do
        [ "$pid" = "$BASHPID" ] || ! kill -0 "$pid" 2>/dev/null || quedan+=("$pid")
    done <"$estado/usuarios"
    if [ ${#quedan[@]} -gt 0 ]; then
        printf '%s\n' "${quedan[@]}" >"$estado/usuarios"
        return
    fi
    local entrada
    while read -r entrada; do
        echo -1 >"$binfmt/$entrada" || true
    done < <(cat "$estado/registradas" 2>/dev/null)
    [ ! -f "$estado/montado" ] || umount "$binfmt" || true
    rm -rf "$estado"
}
# Under the machine's lock, shared with whatever else changes the machine as a whole.
cerrado() {
    exec 9>/tmp/vorma-system.lock
    flock 9
    "$@"
    flock -u 9
    exec 9>&-
}
