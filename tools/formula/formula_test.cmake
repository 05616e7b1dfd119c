# SPDX-FileCopyrightText: The Descriptive Geometry authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DFORMULA=path/to/formula -P formula_test.cmake
if(NOT FORMULA)
  message(FATAL_ERROR "FORMULA is not set")
endif()

set(failures 0)

# check(EXIT OUTPUT ARG...): runs the checker with ARG... and compares.
function(check expected_exit expected_output)
  execute_process(COMMAND ${FORMULA} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE exit_code
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT exit_code STREQUAL expected_exit OR NOT output STREQUAL expected_output)
    message(SEND_ERROR "formula ${ARGN}: got exit ${exit_code} '${output}' ${errors}"
                       "expected exit ${expected_exit} '${expected_output}'")
  endif()
endfunction()

check(0 "0.36787944117144233" "exp(-x^2-y^2)" x=1 y=0)
check(0 "2.8337275761113956" "sin(r)*(4+2*cos(s))" R=0.5 s=0.3)
check(0 "64" "2^3^2")
check(0 "9.9999999999999995e-21" " ")
check(0 "-0.5" "-x/2" x=1)
check(0 "9" "n^2" n=-3)
# The panels' number rule: the whole number of the digits read before a misfit.
check(0 "1" "x" "x=1,5")
check(0 "15" "x" "x=1.5z")
# Accented capitals of Windows-1250 are the code bytes: Č sine, Ç unary minus, Ó factorial.
check(0 "0" "Č(x)" x=0)
check(0 "-2" "Çx" x=2)
check(0 "120" "Ó(5)")
check(1 "error: Záporný argument logaritmu" "ln(x)" x=0)
check(1 "error: Záporný základ neceločíselné mocniny" "x^1.5" x=-1)
check(1 "fault: Floating point division by zero" "0^(-0.5)")
check(0 "0" "(x^2+y^2)^0.5" x=0 y=0)
check(1 "error: Funkci chybí argument" "S*R")
check(1 "error: Nepřípustný znak ve vzorci" "x∑y")
check(1 "fault: Floating point division by zero" "0^(-1)")
check(1 "fault: Floating point overflow" "exp(1000)")
check(2 "")
check(2 "" "x" q=1)
check(2 "" "x" x)
check(2 "" "n" n=2.5)
