# Every source file of the current folder, in `variable`.
macro(folder_sources variable)
    file(GLOB ${variable} CONFIGURE_DEPENDS *.cpp *.h)
endmacro()

# Makes the current folder a library. What follows the name goes to target_link_libraries and is all that it may use.
function(add_layer name)
    folder_sources(sources)
    add_library(${name} STATIC ${sources} CMakeLists.txt)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    target_include_directories(${name} PUBLIC ${parent})
    target_link_libraries(${name} ${ARGN})
endfunction()

# Makes the .cpp files of the current folder a test program that links what follows the name.
function(add_tests name)
    folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
endfunction()
