cmake_minimum_required(VERSION 3.25)
# The layers of the program's folders, read from their includes:
# - the model and the number text (core/) include nothing of what the windows
#   show (core/window/);
# - the core includes no front end, and no toolkit's or platform's header: in
#   angle brackets only the C++ standard library's headers and those of the two
#   libraries it is built with, fast_float and {fmt};
# - a front end (qt/, win32/, web/) includes no other front end;
# - every quoted include is rooted at one of these folders ("core/...",
#   "qt/..."), never relative to the including file ("../x.h", "./x.h", "x.h").
# Run as: cmake -DSOURCE_DIR=<project> -P layers_check.cmake
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "run as: cmake -DSOURCE_DIR=<project> -P layers_check.cmake")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(front_ends qt win32 web)
file(GLOB model ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.in)
file(GLOB_RECURSE core ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.in)
list(LENGTH model count)
if(count LESS 10)
    message(FATAL_ERROR "the core's files were not found under ${SOURCE_DIR}/core")
endif()
set(files ${core})
foreach(front_end IN LISTS front_ends)
    file(GLOB_RECURSE ${front_end} ${SOURCE_DIR}/${front_end}/*.h ${SOURCE_DIR}/${front_end}/*.cpp)
    if(NOT ${front_end})
        message(FATAL_ERROR "the front end's files were not found under ${SOURCE_DIR}/${front_end}")
    endif()
    list(APPEND files ${${front_end}})
endforeach()
list(JOIN front_ends "|" front_end_pattern)

set(faults "")
foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    string(REGEX MATCH "^[^/]+" folder "${name}")
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" target "${line}")
        set(reason "")
        if(target MATCHES "^\"")
            if(NOT target MATCHES "^\"(core|${front_end_pattern})/" OR target MATCHES "(^\"|/)\\.\\.?/")
                set(reason "a relative include")
            elseif(folder STREQUAL "core" AND target MATCHES "^\"(${front_end_pattern})/")
                set(reason "the core including a front end")
            elseif(file IN_LIST model AND target MATCHES "^\"core/window/")
                set(reason "the model including the window's layer")
            elseif(NOT folder STREQUAL "core" AND target MATCHES "^\"(${front_end_pattern})/"
                   AND NOT target MATCHES "^\"${folder}/")
                set(reason "a front end including another")
            endif()
        elseif(folder STREQUAL "core" AND NOT target MATCHES "^<([a-z_]+|fast_float/[a-z_/]+\\.h|fmt/[a-z_/]+\\.h)>")
            set(reason "a header in the core other than a C++ standard one, fast_float's or {fmt}'s")
        endif()
        if(reason)
            string(APPEND faults "\n  ${name}: ${line} (${reason})")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "includes against the layers:${faults}")
endif()
