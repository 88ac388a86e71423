# Fails when a source file includes a header of a folder its own folder may not use, or
# an operating-system header outside platform/, or touches files outside platform/ by
# the standard library's own means (<fstream>, the <cstdio> file calls). The table is the layering that
# docs/ARCHITECTURE.md draws; change both together.
#
#   cmake -DSOURCE_DIR=<checkout> -P check_includes.cmake

# folder: the folders it may include, besides itself
set(uses_core "")
set(uses_platform core)
set(uses_console platform core)
set(uses_records platform core)
set(uses_search records platform core)
set(uses_diet console platform core)
set(uses_person records console platform core)
set(uses_builder diet console platform core)
# The examine screen shows a library food with the diet's own analysis screens.
set(uses_pantry diet search records console platform core)
set(uses_app builder pantry person diet search records console platform core)
set(uses_tools search records platform core)
set(folders core platform console records search diet person builder pantry app tools)

# Headers that reach the operating system or the terminal: platform/ only.
set(system_headers
  "curses\\.h" "ncurses" "ncursesw/" "term\\.h" "termios\\.h" "unistd\\.h" "signal\\.h"
  "csignal" "sys/" "dirent\\.h" "fcntl\\.h" "filesystem" "poll\\.h" "pwd\\.h")
list(JOIN system_headers "|" system_pattern)

# Files are opened, read and written through platform/files.h alone: the stream headers
# and the <cstdio> calls on files are platform/'s. Writing to the standard output and
# error (printf, fprintf(stderr), std::cout) is not touching a file and stays allowed.
set(file_headers "fstream" "stdio\\.h")
list(JOIN file_headers "|" file_header_pattern)
set(file_calls
  fopen freopen fdopen popen tmpfile tmpnam fclose fflush fread fwrite fgetc getc fgets
  fputc fputs fscanf fseek ftell fgetpos fsetpos rewind remove rename)
list(JOIN file_calls "|" file_call_pattern)
set(file_use_pattern
  "(^|[^A-Za-z0-9_.>])(std::)?(${file_call_pattern})[ \t]*\\(|(^|[^A-Za-z0-9_])FILE[ \t]*\\*")

set(faults "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  set(allowed ${folder} ${uses_${folder}})
  foreach(source ${sources})
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"/]+)/")
        set(used ${CMAKE_MATCH_1})
        list(FIND allowed ${used} at)
        list(FIND folders ${used} known)
        if(at EQUAL -1 AND NOT known EQUAL -1)
          list(APPEND faults "${shown}: ${folder}/ may not use ${used}/: ${line}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(${system_pattern})" AND
             NOT folder STREQUAL "platform")
        list(APPEND faults "${shown}: only platform/ includes system headers: ${line}")
      elseif(line MATCHES "#[ \t]*include[ \t]*<(${file_header_pattern})" AND
             NOT folder STREQUAL "platform")
        list(APPEND faults "${shown}: only platform/ opens files: ${line}")
      endif()
    endforeach()
    if(NOT folder STREQUAL "platform")
      file(STRINGS "${source}" lines)
      foreach(line ${lines})
        string(REGEX REPLACE "//.*" "" code "${line}")
        if(code MATCHES "${file_use_pattern}")
          list(APPEND faults "${shown}: only platform/ opens files: ${line}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Includes across the layers:\n${report}")
endif()
list(LENGTH folders count)
message(STATUS "includes of ${count} folders follow the layers")
