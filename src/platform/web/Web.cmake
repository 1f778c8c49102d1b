# The browser build (emcmake cmake -S . -B build-web -DQB_WEB=ON, or scripts/web.sh): the game
# alone, with the backend in src/platform/web and SQLite compiled from its amalgamation.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "QB_WEB builds with Emscripten: emcmake cmake -S . -B build-web -DQB_WEB=ON")
endif()
set(QB_TESTS OFF)
set(QB_BENCH OFF)
set(QB_FUZZ OFF)

set(QB_SQLITE_DIR "" CACHE PATH "The folder with SQLite's amalgamation, sqlite3.c and sqlite3.h (scripts/web.sh fetches it)")
if(NOT EXISTS "${QB_SQLITE_DIR}/sqlite3.c" OR NOT EXISTS "${QB_SQLITE_DIR}/sqlite3.h")
  message(FATAL_ERROR "QB_SQLITE_DIR='${QB_SQLITE_DIR}' holds no sqlite3.c and sqlite3.h; scripts/web.sh fetches them")
endif()
add_library(qb_sqlite STATIC "${QB_SQLITE_DIR}/sqlite3.c")
target_include_directories(qb_sqlite SYSTEM PUBLIC "${QB_SQLITE_DIR}")
# One thread, no extensions to load: what the page can do anyway.
target_compile_definitions(qb_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)
target_compile_options(qb_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS qb_sqlite)

# At -Os: a quarter less to download gzipped than -O2; -O3 would add size for nothing, the page's
# time going to the canvas calls.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# A sequence hands over to the next with a tail call (symmetric transfer), which clang 14 emits
# for WebAssembly only with the tail-call feature; libc++ 14 has only the experimental coroutines.
# Only those: clang 14 makes an ordinary call that passes a struct by value (a Vec3) into a tail
# call after copying the struct into its own stack frame, which it pops before the jump, and the
# callee's frame overwrites the copy (a summoning circle placed at the origin). Sequences' hand-overs
# are mandatory tail calls and stay (tests/web/TailCallByValue.cpp).
add_compile_options(-mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
# Debian's emscripten finds its JavaScript parser (node-acorn) where Debian's nodejs looks; a
# node from elsewhere needs to be told.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The page played in headless Chromium (tests/web; scripts/web-test.sh installs its driver).
if(QB_WEB_TESTS)
  enable_testing()
  find_program(QB_NODE node REQUIRED)
  add_test(NAME web.PlaysARunByTouch
           COMMAND ${QB_NODE} ${PROJECT_SOURCE_DIR}/tests/web/play.mjs ${CMAKE_BINARY_DIR}/src/app/web ${CMAKE_BINARY_DIR})
  # Built with the page's flags, run by node: fails when those flags let a tail call lose a
  # struct passed by value.
  add_executable(web_tail_call_by_value ${PROJECT_SOURCE_DIR}/tests/web/TailCallByValue.cpp)
  target_link_options(web_tail_call_by_value PRIVATE -sWASM_ASYNC_COMPILATION=0)
  add_test(NAME web.TailCallKeepsValueArguments COMMAND ${QB_NODE} $<TARGET_FILE:web_tail_call_by_value>)
  # The native replays' summaries come from scripts/web-test.sh.
  add_test(NAME web.StoredReplaysPlayBackAsNatively
           COMMAND ${QB_NODE} ${PROJECT_SOURCE_DIR}/tests/web/replay.mjs ${CMAKE_BINARY_DIR}/src/app/web
                   ${PROJECT_SOURCE_DIR}/tests/app/replays ${CMAKE_BINARY_DIR}/replays-native ${CMAKE_BINARY_DIR})
endif()
