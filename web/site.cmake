# The site: every file the page loads, gathered in ${PROJECT_BINARY_DIR}/site
# and served from there as it stands (index.html at its root), with the service
# worker that keeps them all for a visit with no network.
#
# Included at the end of web/CMakeLists.txt, it adds the target resonaut_site.
# Run as a script (cmake -DSTEP=... -P site.cmake) it does the build's steps:
#   STEP=pages   the page's title and the manifest's name and colours, from the
#                window's description (through the program resonaut_site_facts)
#                and the desktop entry's name and comment; the loader's list
#                of the catalogues the site holds;
#   STEP=worker  the service worker with the list of the site's files and a
#                store named after their content, and nothing else left in the
#                site's folder.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
    # Text for a JSON string.
    function(resonaut_json_text out text)
        string(REPLACE "\\" "\\\\" text "${text}")
        string(REPLACE "\"" "\\\"" text "${text}")
        set(${out} "${text}" PARENT_SCOPE)
    endfunction()

    if(STEP STREQUAL "pages")
        string(REPLACE " " ";" catalogues "${CATALOGUES}")
        execute_process(COMMAND ${NODE} ${FACTS_PROGRAM} ${catalogues} OUTPUT_VARIABLE facts RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${FACTS_PROGRAM} failed: ${failed}")
        endif()
        string(REGEX MATCH "TITLE=([^\n]*)" _ "${facts}")
        set(title "${CMAKE_MATCH_1}")
        # The title in the page, already HTML.
        string(REGEX MATCH "TITLE_HTML=([^\n]*)" _ "${facts}")
        set(RESONAUT_TITLE "${CMAKE_MATCH_1}")
        string(REGEX MATCH "BACKGROUND_COLOR=(#[0-9a-f]+)" _ "${facts}")
        set(RESONAUT_BACKGROUND_COLOR "${CMAKE_MATCH_1}")
        if(title STREQUAL "" OR RESONAUT_TITLE STREQUAL "" OR RESONAUT_BACKGROUND_COLOR STREQUAL "")
            message(FATAL_ERROR "${FACTS_PROGRAM} wrote no title or colour:\n${facts}")
        endif()
        # The sentences for a calculator that cannot start, already HTML.
        foreach(sentence UNSUPPORTED FAILED NO_SCRIPT)
            string(REGEX MATCH "${sentence}=([^\n]*)" _ "${facts}")
            if(CMAKE_MATCH_1 STREQUAL "")
                message(FATAL_ERROR "${FACTS_PROGRAM} wrote no ${sentence} sentence:\n${facts}")
            endif()
            set(RESONAUT_${sentence} "${CMAKE_MATCH_1}")
        endforeach()
        # The bar above an installed page wears the window's own ground.
        set(RESONAUT_THEME_COLOR "${RESONAUT_BACKGROUND_COLOR}")
        file(STRINGS ${DESKTOP_ENTRY} name REGEX "^Name=" LIMIT_COUNT 1)
        file(STRINGS ${DESKTOP_ENTRY} comment REGEX "^Comment=" LIMIT_COUNT 1)
        string(REGEX REPLACE "^Name=" "" name "${name}")
        string(REGEX REPLACE "^Comment=" "" comment "${comment}")
        resonaut_json_text(RESONAUT_TITLE_JSON "${title}")
        resonaut_json_text(RESONAUT_SHORT_NAME_JSON "${name}")
        resonaut_json_text(RESONAUT_DESCRIPTION_JSON "${comment}")
        configure_file(${SOURCE_DIR}/index.html ${SITE}/index.html @ONLY)
        configure_file(${SOURCE_DIR}/manifest.webmanifest ${SITE}/manifest.webmanifest @ONLY)
        # The loader asks only for the catalogues the site holds.
        set(RESONAUT_SITE_CATALOGUES "")
        string(REPLACE " " ";" languages "${LANGUAGES}")
        foreach(language IN LISTS languages)
            if(NOT RESONAUT_SITE_CATALOGUES STREQUAL "")
                string(APPEND RESONAUT_SITE_CATALOGUES ", ")
            endif()
            string(APPEND RESONAUT_SITE_CATALOGUES "\"${language}\"")
        endforeach()
        configure_file(${SOURCE_DIR}/loader.js ${SITE}/loader.js @ONLY)
        # Newer than what they are made from even where their text is the same.
        file(TOUCH ${SITE}/index.html ${SITE}/manifest.webmanifest ${SITE}/loader.js)
    elseif(STEP STREQUAL "worker")
        file(STRINGS ${FILE_LIST} files)
        # Whatever an earlier build left that this one does not make goes, so
        # that the folder holds the site and nothing else.
        file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
        foreach(file IN LISTS present)
            if(NOT file IN_LIST files AND NOT file STREQUAL "service_worker.js")
                file(REMOVE ${SITE}/${file})
            endif()
        endforeach()
        set(listing "")
        set(entries "\"./\"")
        foreach(file IN LISTS files)
            if(NOT EXISTS ${SITE}/${file})
                message(FATAL_ERROR "The site lacks ${file}")
            endif()
            file(SHA256 ${SITE}/${file} digest)
            string(APPEND listing "${digest}  ${file}\n")
            string(APPEND entries ", \"${file}\"")
        endforeach()
        string(SHA256 hash "${listing}")
        string(SUBSTRING "${hash}" 0 16 RESONAUT_SITE_HASH)
        set(RESONAUT_SITE_FILES "${entries}")
        configure_file(${SOURCE_DIR}/service_worker.js ${SITE}/service_worker.js @ONLY)
        file(TOUCH ${SITE}/service_worker.js)
    else()
        message(FATAL_ERROR "site.cmake: unknown STEP '${STEP}'")
    endif()
    return()
endif()

if(NOT TARGET resonaut_web)
    message(STATUS "The page's program (resonaut_web) is not built: no site")
    return()
endif()

set(resonaut_site ${PROJECT_BINARY_DIR}/site)
set(resonaut_web_sources ${CMAKE_CURRENT_LIST_DIR})
set(resonaut_icons ${PROJECT_SOURCE_DIR}/packaging/icons)
set(resonaut_desktop_entry ${PROJECT_SOURCE_DIR}/packaging/desktop/io.resonaut.Resonaut.desktop)

# The page's icons are drawn from the program's own SVG.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: install the package librsvg2-bin")
endif()
# The program that reads the window's description runs under Node.js.
if(NODE_JS_EXECUTABLE)
    set(RESONAUT_NODE ${NODE_JS_EXECUTABLE})
else()
    find_program(RESONAUT_NODE NAMES node nodejs)
endif()
if(NOT RESONAUT_NODE)
    message(FATAL_ERROR "Node.js not found: install the package nodejs")
endif()

foreach(source style.css events.js loader.js index.html manifest.webmanifest service_worker.js)
    if(NOT EXISTS ${resonaut_web_sources}/${source})
        message(FATAL_ERROR "The site's file web/${source} is missing")
    endif()
endforeach()

# The window's title and colours for the static files, from the description
# itself, and the page's sentences from the catalogues. Linked without
# optimisation: it runs once, and as one file it runs under Node.js without
# fetching its WebAssembly, reading the catalogues from the build's files.
add_executable(resonaut_site_facts ${resonaut_web_sources}/site_facts.cpp)
target_link_libraries(resonaut_site_facts PRIVATE resonaut_core)
target_link_options(resonaut_site_facts PRIVATE -O0 -sSINGLE_FILE=1 -sENVIRONMENT=node -sNODERAWFS=1)

set(resonaut_site_files)
set(resonaut_site_outputs)

# Files copied as they stand: name in the site, then its source.
set(resonaut_copies
    style.css ${resonaut_web_sources}/style.css
    events.js ${resonaut_web_sources}/events.js
    resonaut.js $<TARGET_FILE:resonaut_web>
    resonaut.wasm $<TARGET_FILE_DIR:resonaut_web>/$<TARGET_FILE_BASE_NAME:resonaut_web>.wasm
    icons/resonaut.svg ${resonaut_icons}/resonaut.svg)
set(resonaut_languages)
set(resonaut_language_catalogues)
foreach(catalogue IN LISTS RESONAUT_CATALOGUES)
    file(RELATIVE_PATH name ${PROJECT_BINARY_DIR} ${catalogue})
    list(APPEND resonaut_copies ${name} ${catalogue})
    string(REGEX REPLACE "^locale/([^/]+)/.*" "\\1" language ${name})
    list(APPEND resonaut_languages ${language})
    list(APPEND resonaut_language_catalogues ${language}=${catalogue})
endforeach()
string(REPLACE ";" " " resonaut_languages "${resonaut_languages}")
string(REPLACE ";" " " resonaut_language_catalogues "${resonaut_language_catalogues}")
list(LENGTH resonaut_copies count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET resonaut_copies ${i} name)
    list(GET resonaut_copies ${j} source)
    set(depends ${source})
    if(name MATCHES "^resonaut\\.")
        set(depends resonaut_web)
    endif()
    get_filename_component(folder ${resonaut_site}/${name} DIRECTORY)
    add_custom_command(OUTPUT ${resonaut_site}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${resonaut_site}/${name}
        DEPENDS ${depends} VERBATIM)
    list(APPEND resonaut_site_files ${name})
    list(APPEND resonaut_site_outputs ${resonaut_site}/${name})
endforeach()

# 32 pixels for the tab and the bookmarks, 192 and 512 for an installed page.
foreach(size 32 192 512)
    set(icon ${resonaut_site}/icons/resonaut-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${resonaut_site}/icons
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${resonaut_icons}/resonaut.svg
        DEPENDS ${resonaut_icons}/resonaut.svg VERBATIM)
    list(APPEND resonaut_site_files icons/resonaut-${size}.png)
    list(APPEND resonaut_site_outputs ${icon})
endforeach()

set(resonaut_filled index.html manifest.webmanifest loader.js)
list(TRANSFORM resonaut_filled PREPEND ${resonaut_site}/ OUTPUT_VARIABLE outputs)
list(TRANSFORM resonaut_filled PREPEND ${resonaut_web_sources}/ OUTPUT_VARIABLE sources)
add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DSTEP=pages -DNODE=${RESONAUT_NODE}
        -DFACTS_PROGRAM=$<TARGET_FILE:resonaut_site_facts> -DDESKTOP_ENTRY=${resonaut_desktop_entry}
        -DLANGUAGES=${resonaut_languages} "-DCATALOGUES=${resonaut_language_catalogues}"
        -DSOURCE_DIR=${resonaut_web_sources} -DSITE=${resonaut_site}
        -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS resonaut_site_facts ${sources} ${resonaut_desktop_entry} ${RESONAUT_CATALOGUES} ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
list(APPEND resonaut_site_files ${resonaut_filled})
list(APPEND resonaut_site_outputs ${outputs})

# The worker comes last: its store is named after every other file.
list(SORT resonaut_site_files)
string(REPLACE ";" "\n" listing "${resonaut_site_files}")
set(resonaut_site_list ${CMAKE_CURRENT_BINARY_DIR}/site_files.txt)
file(CONFIGURE OUTPUT ${resonaut_site_list} CONTENT "${listing}\n")
add_custom_command(OUTPUT ${resonaut_site}/service_worker.js
    COMMAND ${CMAKE_COMMAND} -DSTEP=worker -DFILE_LIST=${resonaut_site_list}
        -DSOURCE_DIR=${resonaut_web_sources} -DSITE=${resonaut_site} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${resonaut_site_outputs} ${resonaut_site_list} ${resonaut_web_sources}/service_worker.js
        ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)

add_custom_target(resonaut_site ALL DEPENDS ${resonaut_site}/service_worker.js)
add_dependencies(resonaut_site resonaut_web resonaut_catalogues)
