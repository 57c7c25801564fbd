# shellcheck shell=bash
# etapas.sh -- the one scheduler of the scripts' parallel jobs, their stages: each in the
# background with its output in build-etapas/NAME.log (its spaces as dashes), started once the
# stages it needs have passed, fewer than etapas_max run and fewer than its group's limit, and at
# the end a table of when each started, how long it took and the CPU time it used.
# Sourced after scripts/lib/comun.sh by scripts/test, scripts/cross and scripts/lib/check-web.

etapas_carpeta=$PWD/build-etapas
etapas_max=4
etapas_inicio=$SECONDS
etapas_orden=()
declare -A etapas_que etapas_tras etapas_funcion etapas_pid etapas_desde etapas_estado \
    etapas_duracion etapas_cpu etapas_grupo etapas_limite

# etapa_poner NAME "NEEDS" "FUNCTION [ARGUMENT...]" "WHAT IT DOES" [GROUP]: a stage to run, once
# every stage named in NEEDS (space-separated) has passed; of a GROUP, no more side by side than
# etapas_limite[GROUP] (1 unless set).
etapa_poner() {
    etapas_orden+=("$1")
    etapas_tras[$1]=$2
    etapas_funcion[$1]=$3
    etapas_que[$1]=$4
    etapas_grupo[$1]=${5:-}
    etapas_estado[$1]=waiting
}

# etapas_todas: every stage put so far, for a stage that needs them all.
etapas_todas() {
    echo "${etapas_orden[*]}"
}

# One stage in a process group of its own (job control is on), so that a failure elsewhere can
# stop the whole of it; what it did and its time go to NAME.fin when it ends.
etapa_lanzar() {
    local nombre=$1 archivo=$etapas_carpeta/${1// /-}
    etapas_desde[$nombre]=$((SECONDS - etapas_inicio))
    etapas_estado[$nombre]=running
    echo "== $nombre -- ${etapas_que[$nombre]}"
    echo "   started at $((SECONDS - etapas_inicio)) s; its output: ${archivo#"$PWD"/}.log"
    (
        desde=$SECONDS
        set +e
        # shellcheck disable=SC2086 # the function's words are its name and its arguments
        (set -e; ${etapas_funcion[$nombre]}) >"$archivo.log" 2>&1 </dev/null
        estado=$?
        # The CPU time of all the stage ran: the second line of times, its children's. Run in
        # this shell, not in a pipe's, whose children are none.
        times >"$archivo.times"
        echo "$estado $((SECONDS - desde)) $(tail -n 1 "$archivo.times" |
            awk '{ s = 0; for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] }
                   printf "%.0f", s }')" >"$archivo.fin"
    ) &
    etapas_pid[$nombre]=$!
}

# Stops every stage still running, with all it started.
etapas_parar() {
    local nombre
    for nombre in "${etapas_orden[@]}"; do
        if [ "${etapas_estado[$nombre]}" = running ]; then
            kill -TERM -- "-${etapas_pid[$nombre]}" 2>/dev/null || true
            etapas_estado[$nombre]=stopped
        fi
    done
    wait 2>/dev/null || true
}

# etapas_correr: runs every stage put, and fails at the first stage that fails, after showing
# the end of its log and stopping the rest.
etapas_correr() {
    rm -rf "$etapas_carpeta"
    mkdir -p "$etapas_carpeta"
    set -m
    trap 'etapas_parar' EXIT
    local nombre archivo otra listas corriendo pendientes estado duracion cpu fallo=""
    local -A del_grupo
    while :; do
        corriendo=0 pendientes=0 del_grupo=()
        for nombre in "${etapas_orden[@]}"; do
            archivo=$etapas_carpeta/${nombre// /-}
            if [ "${etapas_estado[$nombre]}" = running ] && [ -f "$archivo.fin" ]; then
                wait "${etapas_pid[$nombre]}" 2>/dev/null || true
                read -r estado duracion cpu <"$archivo.fin"
                etapas_duracion[$nombre]=$duracion
                etapas_cpu[$nombre]=$cpu
                if [ "$estado" -eq 0 ]; then
                    etapas_estado[$nombre]=passed
                    echo "   $nombre: passed in $duracion s ($cpu s of CPU)"
                else
                    etapas_estado[$nombre]=FAILED
                    tail -n 80 "$archivo.log"
                    echo "   $nombre: FAILED after $duracion s; its whole log is" \
                        "${archivo#"$PWD"/}.log"
                    fallo=$nombre
                fi
            fi
            case ${etapas_estado[$nombre]} in
            running)
                corriendo=$((corriendo + 1))
                otra=${etapas_grupo[$nombre]}
                [ -z "$otra" ] || del_grupo[$otra]=$((${del_grupo[$otra]:-0} + 1))
                ;;
            waiting) pendientes=$((pendientes + 1)) ;;
            esac
        done
        [ -z "$fallo" ] || break
        [ $((corriendo + pendientes)) -gt 0 ] || break
        for nombre in "${etapas_orden[@]}"; do
            local grupo=${etapas_grupo[$nombre]}
            if [ "${etapas_estado[$nombre]}" != waiting ] ||
               [ "$corriendo" -ge "$etapas_max" ] ||
               { [ -n "$grupo" ] && [ "${del_grupo[$grupo]:-0}" -ge "${etapas_limite[$grupo]:-1}" ]; }
            then
                continue
            fi
            listas=1
            for otra in ${etapas_tras[$nombre]}; do
                [ "${etapas_estado[$otra]}" = passed ] || listas=0
            done
            if [ "$listas" -eq 1 ]; then
                etapa_lanzar "$nombre"
                corriendo=$((corriendo + 1))
                [ -z "$grupo" ] || del_grupo[$grupo]=$((${del_grupo[$grupo]:-0} + 1))
            fi
        done
        sleep 1
    done
    etapas_parar
    trap - EXIT
    set +m
    etapas_tabla "${fallo:+FAILED}"
    [ -z "$fallo" ]
}

# etapas_tabla [RESULT]: the table of the stages, in the order they were put, and the whole.
etapas_tabla() {
    local nombre
    echo
    printf '   %-22s %8s %6s %8s  %s\n' stage "started" took "CPU" result
    for nombre in "${etapas_orden[@]}"; do
        printf '   %-22s %8s %6s %8s  %s\n' "$nombre" "${etapas_desde[$nombre]:--}" \
            "${etapas_duracion[$nombre]:--}" "${etapas_cpu[$nombre]:--}" "${etapas_estado[$nombre]}"
    done
    printf '   %-22s %8s %6s %8s  %s\n' "the whole" 0 "$((SECONDS - etapas_inicio))" "" \
        "${1:-passed}"
    echo "   (seconds; CPU is the time on all cores of all a stage ran)"
    # The same figures for bench/comando.py, one stage a line.
    for nombre in "${etapas_orden[@]}"; do
        printf '%s\t%s\t%s\t%s\t%s\n' "$nombre" "${etapas_desde[$nombre]:--}" \
            "${etapas_duracion[$nombre]:--}" "${etapas_cpu[$nombre]:--}" "${etapas_estado[$nombre]}"
    done >"$etapas_carpeta/tiempos.tsv"
    printf 'the whole\t0\t%s\t-\t%s\n' "$((SECONDS - etapas_inicio))" "${1:-passed}" \
        >>"$etapas_carpeta/tiempos.tsv"
}
