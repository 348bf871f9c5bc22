# One benchmark's smoke run, as a test: cmake -DNAME=<name> -DBENCH=<program> -P benchsmoke.cmake,
# with PABX_BENCH_SMOKE set. It passes when the benchmark ends by itself, with 0, and prints its
# figure line (or one line for each of its parts, named <name>/<part>). The figure's value is not
# judged here: scripts/bench.sh compares it with its target.
execute_process(COMMAND ${BENCH} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message("${out}${err}")
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${NAME} did not end well: ${result}")
endif()
if(NOT out MATCHES "(^|\n)BENCH ${NAME}(/[^ \n]+)? [0-9]+(\\.[0-9]+)? [^ \n]+ target [<>]=? [0-9.]+\n")
    message(FATAL_ERROR "${NAME} printed no figure line (BENCH ${NAME} <figure> <unit> target <op> <value>)")
endif()
