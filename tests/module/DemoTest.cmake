# Runs the demo as scripts/run does. Needs DEMO and BUNDLE.

set(folder "${CMAKE_CURRENT_BINARY_DIR}/demo")
file(REMOVE_RECURSE "${folder}")
unset(ENV{DISPLAY})

execute_process(COMMAND "${DEMO}" "${BUNDLE}" "${folder}" COMMAND_ERROR_IS_FATAL ANY)

# Four seconds of stereo at 48 kHz and 24 bits.
file(SIZE "${folder}/sweep.wav" size)
if(size LESS 1152000)
    message(SEND_ERROR "sweep.wav has only ${size} bytes")
endif()

file(READ "${folder}/window.png" dimensions OFFSET 16 LIMIT 8 HEX)
if(NOT dimensions STREQUAL "000002f8000001e0")
    message(SEND_ERROR "window.png is not 760 x 480")
endif()

function(expect_refusal bundle reason)
    execute_process(COMMAND "${DEMO}" "${bundle}" "${folder}" RESULT_VARIABLE result ERROR_VARIABLE errors)

    if(NOT result EQUAL 1 OR NOT errors MATCHES "${reason}")
        message(SEND_ERROR "${bundle} gave the result ${result} and the message: ${errors}")
    endif()
endfunction()

expect_refusal("${folder}/Missing.vst3" "There is no module at")

# A bundle whose description is intact and whose code is not.
file(COPY "${BUNDLE}" DESTINATION "${folder}")
file(GLOB_RECURSE binaries "${folder}/Quorvel.vst3/Contents/*/Quorvel.*")
file(WRITE "${binaries}" "damaged")
expect_refusal("${folder}/Quorvel.vst3" "does not load")
