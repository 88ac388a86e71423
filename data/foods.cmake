# Food files built from the sources in data/src/ by the project's own tool:
# NAME-foods.csv becomes the pantry NAME.flb, NAME-library.csv the library NAME.lib, and
# the USDA files the food table usdasr26.tbl.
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
# The food table: every food of the USDA table, for the library picker's search, made
# from the four USDA files and the libraries, whose foods it holds as they are. The
# program reads it on the first search, never at start-up.
file(GLOB usda_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/usda-sr26/*.txt)
file(GLOB library_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*-library.csv)
# Names chosen by hand where the naming rules cannot tell foods apart in 25 characters.
file(GLOB chosen_names CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/usda-sr26-chosen-names/*.txt)
set(food_table ${MENUTROVE_BUILD_DATA_DIR}/usdasr26.tbl)
add_custom_command(OUTPUT ${food_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MENUTROVE_BUILD_DATA_DIR}
  COMMAND $<TARGET_FILE:menutrove-foods> table ${CMAKE_CURRENT_SOURCE_DIR}/src/usda-sr26
          ${food_table} ${library_sources} ${chosen_names}
  DEPENDS menutrove-foods ${usda_files} ${library_sources} ${chosen_names}
  COMMENT "Building the food table ${food_table}"
  VERBATIM)
list(APPEND food_files ${food_table})
add_custom_target(shipped_foods ALL DEPENDS ${food_files})
add_dependencies(menutrove shipped_foods)
