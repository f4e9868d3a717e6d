# The sanitizer build (make test): every hand-written source is compiled with
# AddressSanitizer and UndefinedBehaviorSanitizer at the build type's level
# (Debug: unoptimised). Two kinds of source are compiled otherwise, because a
# measurement of make test showed what they cost there:
#   - generated sources (toolchain_generated_sources): tables and
#     straight-line calls, megabytes of them, whose instrumentation more
#     than doubles their compile time; the shapes and the reducer they call
#     stay instrumented, and the every-rule test and the C programs on the
#     simulator still run every generated action through them;
#   - hot sources (toolchain_hot_sources): the few hand-written loops that
#     the test run spends most of its time in, optimised a little and still
#     instrumented.
# The fuzz build keeps every source instrumented as it is.
if(TOOLCHAIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()

# toolchain_generated_sources(<files...>): in the sanitizer build the files
# compile without the sanitizers' instrumentation and unoptimised, the
# cheapest level to compile; run time does not change measurably (the tests
# that run the selector spend their time elsewhere). Call it in the
# directory whose target compiles the files.
function(toolchain_generated_sources)
  if(TOOLCHAIN_SANITIZE AND NOT TOOLCHAIN_FUZZ)
    set_source_files_properties(${ARGN} PROPERTIES
      COMPILE_OPTIONS "-fno-sanitize=address,undefined;-O0")
  endif()
endfunction()

# toolchain_hot_sources(DIRECTORY <dir> FILES <files...>): in the Debug
# sanitizer build the files, relative to <dir> (a source folder already
# added), compile at -O1 with their instrumentation kept.
function(toolchain_hot_sources)
  cmake_parse_arguments(ARG "" "DIRECTORY" "FILES" ${ARGN})
  if(TOOLCHAIN_SANITIZE AND NOT TOOLCHAIN_FUZZ)
    get_filename_component(dir ${ARG_DIRECTORY} ABSOLUTE)
    list(TRANSFORM ARG_FILES PREPEND ${dir}/)
    set_source_files_properties(${ARG_FILES} DIRECTORY ${dir} PROPERTIES
      COMPILE_OPTIONS "$<$<CONFIG:Debug>:-O1>")
  endif()
endfunction()
