set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The module must load on a machine that has no Visual C++ redistributable.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

find_program(CCACHE_PROGRAM ccache)

if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# A fused multiply-add rounds differently, and a project must sound the same on every machine.
if(MSVC)
    add_compile_options(/fp:precise)
else()
    add_compile_options(-ffp-contract=off)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The VST3 SDK uses four-character constants. And one "unique" symbol would pin the module in memory for good.
    add_compile_options(-Wno-multichar $<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()

if(QUORVEL_SANITIZERS)
    add_compile_options(-fsanitize=${QUORVEL_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVEL_SANITIZERS})
endif()

# Adds sources of our own to a target. JUCE's modules are compiled into the same targets, so the
# warning flags go on the files, not on the target.
function(quorvel_add_sources target)
    set(options "$<TARGET_PROPERTY:juce::juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>")

    if(QUORVEL_WARNINGS_AS_ERRORS)
        list(APPEND options "$<IF:$<BOOL:${MSVC}>,/WX,-Werror>")
    endif()

    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# Links a program to a library that has JUCE compiled into it. The program sees JUCE's headers under
# the library's settings, and does not compile JUCE again.
function(quorvel_link_juce_library target library)
    target_link_libraries(${target} PRIVATE ${library} juce::juce_recommended_config_flags)
    target_include_directories(${target} PRIVATE "$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>")
    target_compile_definitions(${target} PRIVATE "$<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>")
endfunction()
