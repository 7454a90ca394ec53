include(FetchContent)

# To use a copy of JUCE that is already on disk, as the scripts do, set FETCHCONTENT_SOURCE_DIR_JUCE.
# SOURCE_SUBDIR names a folder without a CMakeLists.txt, so that JUCE is only fetched here; adding it
# with EXCLUDE_FROM_ALL keeps its own install rules out of `cmake --install`.
FetchContent_Declare(JUCE
    GIT_REPOSITORY https://github.com/juce-framework/JUCE.git
    GIT_TAG 8.0.13
    GIT_SHALLOW ON
    SOURCE_SUBDIR fetch-only)

FetchContent_MakeAvailable(JUCE)
add_subdirectory("${juce_SOURCE_DIR}" "${juce_BINARY_DIR}" EXCLUDE_FROM_ALL)
