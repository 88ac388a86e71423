# Food files built from the CSV sources in data/src/ by the project's own tool:
# NAME-foods.csv becomes the pantry NAME.flb, NAME-library.csv the library NAME.lib.
# They land in the build tree's data/ beside the text files, and are installed with it.
file(GLOB food_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/*-foods.csv ${CMAKE_CURRENT_SOURCE_DIR}/src/*-library.csv)
set(food_files "")
foreach(source ${food_sources})
  get_filename_component(n ${source} NAME)
  string(REGEX REPLACE "-foods\\.csv$" ".flb" built "${n}")
  string(REGEX REPLACE "-library\\.csv$" ".lib" built "${built}")
  set(built ${MENUTROVE_BUILD_DATA_DIR}/${built})
  add_custom_command(OUTPUT ${built}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MENUTROVE_BUILD_DATA_DIR}
    COMMAND $<TARGET_FILE:menutrove-foods> build ${source} ${built}
    DEPENDS menutrove-foods ${source}
    COMMENT "Building ${built} from ${n}"
    VERBATIM)
  list(APPEND food_files ${built})
endforeach()
add_custom_target(shipped_foods ALL DEPENDS ${food_files})
add_dependencies(menutrove shipped_foods)
