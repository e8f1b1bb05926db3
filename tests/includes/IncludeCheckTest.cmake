# Runs the include check on a source folder of one file with one include, for each case below, and fails unless the
# check refuses exactly the includes that would slip past the rooms' include paths or reach a library from outside
# the platform layer.
set(case 0)
function(expect verdict source include)
    math(EXPR number "${case} + 1")
    set(case ${number} PARENT_SCOPE)
    set(folder ${WORK_DIR}/case-${number})
    file(REMOVE_RECURSE ${folder})
    file(WRITE ${folder}/${source} "${include}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${folder} -DSTAMP=${folder}/checked -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(verdict STREQUAL "refused" AND result EQUAL 0)
        message(SEND_ERROR "${source}: ${include} was let through")
    elseif(verdict STREQUAL "allowed" AND NOT result EQUAL 0)
        message(SEND_ERROR "${source}: ${include} was refused")
    endif()
endfunction()

expect(refused rules/Bonus.cpp [[#include "platform/qt/../../menus/Tween.h"]])
expect(refused rules/Bonus.cpp [[#include <platform/../menus/Tween.h>]])
expect(refused game/Level.cpp [[#include "game/./Level.h"]])
expect(refused game/Level.cpp [[#include "../menus/Tween.h"]])
expect(refused game/Level.cpp [[#include "Level.h"]])
expect(refused game/Level.cpp [[#include <QString>]])
expect(allowed platform/qt/Canvas.cpp [[#include <QString>]])
expect(allowed game/Level.cpp [[#include "game/Level.h"]])
expect(allowed game/Level.cpp [[#include "shared/Constants.h"]])
expect(allowed game/Level.cpp [[#include <vector>]])
