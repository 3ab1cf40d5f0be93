# SPDX-License-Identifier: MIT
# Every target in this tree is our own code, built with -Wall -Wextra. Warnings are errors only
# where asked (the Makefile's development targets and CI): a packager's or a newer compiler's
# new warnings must not break a build from source.
option(RELIEF_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(
  $<$<COMPILE_LANGUAGE:C,CXX>:-Wall>
  $<$<COMPILE_LANGUAGE:C,CXX>:-Wextra>)
if(RELIEF_WERROR)
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-Werror>)
endif()
