# Sourced by the scripts that run the Windows build (build-windows/) under Wine: a Wine prefix of
# their own, made once, and one Wine server kept running for all the programs of a script, so
# that starting a Windows process is about as cheap as starting a Linux one.
#   start_wine_session     makes the prefix on the first run and starts the server
#   stop_wine_session      ends the server and waits until it is gone
#   wine_run PROGRAM ARGS  runs a Windows program, its standard input closed
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wine-prefix}
export WINEDEBUG=-all
# No Mono or Gecko: the programs need neither, and asking for them would stall the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_folder=/usr/lib/wine

start_wine_session() {
    mkdir -p "$WINEPREFIX"
    # One already running for the prefix serves as well.
    "$wine_folder/wineserver" -p 2>/dev/null || true
    # The first program of a Wine server also starts Wine's own services, which keep the standard
    # streams they inherit open: started here with none, so that no later program's output pipe
    # stays open after the program.
    "$wine_folder/wine64" wineboot --init </dev/null >/dev/null 2>&1
}

stop_wine_session() {
    "$wine_folder/wineserver" -k || true
    "$wine_folder/wineserver" -w || true
}

wine_run() {
    "$wine_folder/wine64" "$@" </dev/null
}
