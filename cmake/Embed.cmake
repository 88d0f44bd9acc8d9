# plimbo_embed(<target> FUNCTION <namespace::name> BASE <folder> FILES <file>... [DEPENDS <file>...])
# Compiles files into a target, behind `std::span<const zintar::util::EmbeddedFile> namespace::name()`.
# Each file is named by its path below BASE. DEPENDS, where given, is watched in place of the files.
function(plimbo_embed target)
    cmake_parse_arguments(arg "" "FUNCTION;BASE" "FILES;DEPENDS" ${ARGN})
    if(NOT arg_DEPENDS)
        set(arg_DEPENDS ${arg_FILES})
    endif()
    string(REPLACE "::" "_" stem "${arg_FUNCTION}")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteEmbedded.cmake")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${output}" "-DFUNCTION=${arg_FUNCTION}" "-DBASE=${arg_BASE}"
                "-DFILES=${arg_FILES}" -P "${script}"
        DEPENDS ${arg_DEPENDS} "${script}"
        COMMENT "Embedding the files of ${arg_FUNCTION}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
    set_source_files_properties("${output}" PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()

# plimbo_embed_assets(<target> <namespace::name> <path below assets/>...): the same for baked files.
function(plimbo_embed_assets target function)
    set(assets "${PROJECT_BINARY_DIR}/assets")
    list(TRANSFORM ARGN PREPEND "${assets}/" OUTPUT_VARIABLE files)
    plimbo_embed(${target} FUNCTION ${function} BASE "${assets}" FILES ${files} DEPENDS "${assets}/.stamp")
    add_dependencies(${target} plimbo_assets)
endfunction()
