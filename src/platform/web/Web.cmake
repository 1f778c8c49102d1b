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

# -O2, not -Os: with clang 14 the -Os page plays every stored replay differently from the native
# build from its eighth second (a summoning circle at the wrong place, a score popup made anew
# where the native run reuses one), though a native -Os build of clang 14 plays them alike. -O2
# plays all of them alike, at a quarter more to download gzipped; -O3 would add size for nothing,
# the page's time going to the canvas calls.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# A sequence hands over to the next with a tail call (symmetric transfer), which clang 14 emits
# for WebAssembly only with the tail-call feature; libc++ 14 has only the experimental coroutines.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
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
  # The native replays' summaries come from scripts/web-test.sh.
  add_test(NAME web.StoredReplaysPlayBackAsNatively
           COMMAND ${QB_NODE} ${PROJECT_SOURCE_DIR}/tests/web/replay.mjs ${CMAKE_BINARY_DIR}/src/app/web
                   ${PROJECT_SOURCE_DIR}/tests/app/replays ${CMAKE_BINARY_DIR}/replays-native ${CMAKE_BINARY_DIR})
endif()
