# Fails the build if a file outside the platform layer includes a library's header, or if any file includes a header
# by a path that is not rooted at the source folder: a path relative to the including file would slip past the rooms'
# include paths.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"" AND NOT CMAKE_MATCH_1 MATCHES "^(app|art|audio|game|menus|platform|playfield|rules|stages)/[^.]")
            string(APPEND faults "  ${source}: ${line}\n")
        elseif(NOT source MATCHES "^platform/" AND line MATCHES "#[ \t]*include[ \t]*<(AL/|sndfile|Q)")
            string(APPEND faults "  ${source}: ${line} (only the platform layer may use the libraries)\n")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes that the rooms do not allow:\n${faults}")
endif()
file(TOUCH ${STAMP})
