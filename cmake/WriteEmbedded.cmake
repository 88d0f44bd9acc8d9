# The build step behind plimbo_embed: writes FILES into the source OUTPUT as string literals.
string(REGEX MATCH "^(.+)::([^:]+)$" whole "${FUNCTION}")
set(namespace "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")

set(entries "")
foreach(file IN LISTS FILES)
    file(RELATIVE_PATH path "${BASE}" "${file}")
    file(SIZE "${file}" size)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(APPEND entries "        {\"${path}\", {\"${escaped}\", ${size}}},\n")
endforeach()

file(WRITE "${OUTPUT}.new" "#include \"foundation/util/EmbeddedFile.h\"

namespace ${namespace} {

std::span<const zintar::util::EmbeddedFile> ${name}() {
    static constexpr zintar::util::EmbeddedFile FILES[] = {
${entries}    };
    return FILES;
}

}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
