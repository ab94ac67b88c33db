find_program(FFMPEG_PROGRAM ffmpeg REQUIRED)

# Has ffmpeg make `file` for the test program `target`, which finds it in the folder FIXTURES. The rest are its options.
function(add_fixture target file)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${folder}/${file} COMMAND ${FFMPEG_PROGRAM} -v error -y ${ARGN} ${folder}/${file} VERBATIM)
    target_sources(${target} PRIVATE ${folder}/${file})
    target_compile_definitions(${target} PRIVATE FIXTURES="${folder}")
endfunction()
