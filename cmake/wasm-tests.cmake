# The core's tests in WebAssembly, run by Node. Included by tests/ when the
# compiler is emscripten's.

# GoogleTest from Debian's sources, built with the core's exception model
# (-fwasm-exceptions): a throw crossing a test must unwind the same way.
if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources not found in /usr/src/googletest: install the package googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # the tests are built without threads
add_compile_options(-fwasm-exceptions)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Each test program is one .js file with the module inside (Node would try to
# fetch a separate .wasm by its path), reads tests/data through the host's
# files, and exits with its result.
add_link_options(-fwasm-exceptions -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1
                 -sALLOW_MEMORY_GROWTH=1)

# The toolchain's own emulator passes --experimental-wasm-threads, which Node
# 20 refuses; the tests run under Node as it is.
find_program(RESONAUT_NODE NAMES node nodejs)
if(NOT RESONAUT_NODE)
    message(FATAL_ERROR "node not found: install the package nodejs to run the WebAssembly tests")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${RESONAUT_NODE})

# An optimised link runs emscripten's acorn-optimizer under Node, which finds
# Debian's acorn modules only through NODE_PATH: the link sets it itself.
set_property(DIRECTORY PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
