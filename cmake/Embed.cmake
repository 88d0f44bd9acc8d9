# plimbo_embed(<target> FUNCTION <namespace::name> BASE <folder> FILES <file>...)
# Compiles files into a target, behind `std::span<const zintar::util::EmbeddedFile> namespace::name()`.
# Each file is named by its path below BASE. The files may be outputs of the build.
function(plimbo_embed target)
    cmake_parse_arguments(arg "" "FUNCTION;BASE" "FILES" ${ARGN})
    string(REPLACE "::" "_" stem "${arg_FUNCTION}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteEmbedded.cmake")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DFUNCTION=${arg_FUNCTION}" "-DBASE=${arg_BASE}"
                "-DFILES=${arg_FILES}" -P "${script}"
        DEPENDS ${arg_FILES} "${script}"
        COMMENT "Embedding the files of ${arg_FUNCTION}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
    set_source_files_properties("${output}" PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
