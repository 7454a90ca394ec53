# Runs the demo as scripts/run does. Needs DEMO and BUNDLE.

set(folder "${CMAKE_CURRENT_BINARY_DIR}/demo")
file(REMOVE_RECURSE "${folder}")
unset(ENV{DISPLAY})

execute_process(COMMAND "${DEMO}" "${BUNDLE}" "${folder}" COMMAND_ERROR_IS_FATAL ANY)

# The file ends in four seconds of stereo at 48 kHz and 24 bits. The tone, of amplitude 0.5, has a crest
# 55 frames into each second.
function(expect_level second top_byte)
    file(SIZE "${folder}/sweep.wav" size)
    math(EXPR offset "${size} - ((4 - ${second}) * 48000 - 55) * 6 + 2")
    file(READ "${folder}/sweep.wav" found OFFSET ${offset} LIMIT 1 HEX)

    if(NOT found MATCHES "^(${top_byte})$")
        message(SEND_ERROR "At ${second} s the sweep's level is ${found}, not ${top_byte}")
    endif()
endfunction()

expect_level(0 00)
expect_level(1 "1f|20")
expect_level(2 3f)
expect_level(3 "1f|20")

file(READ "${folder}/window.png" dimensions OFFSET 16 LIMIT 8 HEX)
if(NOT dimensions STREQUAL "000002f8000001e0")
    message(SEND_ERROR "window.png is not 760 x 480")
endif()

# A picture of one colour packs into less than 3 KB.
file(SIZE "${folder}/window.png" size)
if(size LESS 20000)
    message(SEND_ERROR "window.png is blank: it has only ${size} bytes")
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
