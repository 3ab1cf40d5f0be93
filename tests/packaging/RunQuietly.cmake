# SPDX-License-Identifier: MIT
# cmake -DCOMMAND=prog|arg|... -P RunQuietly.cmake: fails when the command fails or prints anything.
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${command}\nexit status ${status}\n${out}${err}")
endif()
