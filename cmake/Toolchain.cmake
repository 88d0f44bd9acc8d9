set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# What every target is compiled with. Fused multiply-adds are off because two machines must round alike.
add_library(plimbo_warnings INTERFACE)
target_compile_options(plimbo_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
    "$<$<NOT:$<BOOL:${PLIMBO_FUZZ}>>:-Werror>" -ffp-contract=off
    # g++ 12 reports overlaps and overruns that do not exist inside std::string and std::vector.
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-stringop-overflow;-Wno-array-bounds;-Wno-maybe-uninitialized>")

# The same, plus the sanitizers when they are on. The baking tools do without them.
add_library(plimbo_options INTERFACE)
target_link_libraries(plimbo_options INTERFACE plimbo_warnings)
if(PLIMBO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(plimbo_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(plimbo_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(plimbo_options INTERFACE ${sanitizers})
endif()

# Coverage for libFuzzer and the sanitizers that turn a quiet fault into a finding. Another compiler's warnings are
# reported without stopping the build.
if(PLIMBO_FUZZ)
    set(fuzzing -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    target_compile_options(plimbo_options INTERFACE ${fuzzing} -fno-omit-frame-pointer)
    target_link_options(plimbo_options INTERFACE -fsanitize=address,undefined)
endif()
